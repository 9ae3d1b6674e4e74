#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/data/MiniGameType.h"

namespace Game {

struct MiniGameConfigFields {
    MiniGameType _type = MiniGameType::EasyObby;
    std::string _title;
    engine::Sprite _thumbnail{};
    bool _isMostPlayed = false;  // the most-played badge and a larger online count
    std::string _sceneName;      // the scene its tile loads; also names the tile's interstitial
    bool _isComingSoon = false;  // the tile only answers with a toast
};

/// One tile of the home screen: which mini-game it opens and how it looks.
class MiniGameConfig final : public engine::Object, private MiniGameConfigFields {
public:
    using Fields = MiniGameConfigFields;
    MiniGameConfig() = default;
    explicit MiniGameConfig(Fields fields) : MiniGameConfigFields(std::move(fields)) {}

    [[nodiscard]] MiniGameType Type() const noexcept { return _type; }
    [[nodiscard]] const std::string& Title() const noexcept { return _title; }
    [[nodiscard]] const engine::Sprite& Thumbnail() const noexcept { return _thumbnail; }
    [[nodiscard]] bool IsMostPlayed() const noexcept { return _isMostPlayed; }
    [[nodiscard]] const std::string& SceneName() const noexcept { return _sceneName; }
    [[nodiscard]] bool IsComingSoon() const noexcept { return _isComingSoon; }
};

/// The mini-game being played: set by a tile just before its scene loads, cleared when the home
/// list starts again. Null on the home screen.
struct MiniGameStatic {
    [[nodiscard]] static MiniGameConfig* current();
    static void SetCurrent(MiniGameConfig* config);
};

}  // namespace Game
