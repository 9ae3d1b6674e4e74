#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIButtons.h"

namespace Game {

class MiniGameConfig;

struct MiniGameSelectionFields {
    engine::Ref<engine::Transform> _itemRoot;
    engine::Ref<engine::Template> _itemPrefab;  // carries a MiniGameSelectionItem
};

/// The home screen's tiles, filtered by the remote list of enabled mini-games.
class MiniGameSelection final : public engine::Component, private MiniGameSelectionFields {
public:
    using Fields = MiniGameSelectionFields;
    MiniGameSelection() = default;
    explicit MiniGameSelection(Fields fields) : MiniGameSelectionFields(std::move(fields)) {}

    void Start() override;
    [[nodiscard]] static std::vector<MiniGameConfig*> GetConfigs();
    /// The filter itself: the configs that `list` names, each entry used once, in catalogue order;
    /// all of them when the list is blank or names none.
    [[nodiscard]] static std::vector<MiniGameConfig*> Filter(const std::vector<MiniGameConfig*>& configs,
                                                             const std::optional<std::string>& list);
};

struct MiniGameSelectionItemFields {
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Image> _imgThumbnail;
    engine::Ref<engine::Text> _txtOnline;
    engine::Ref<engine::GameObject> _objMostPlayed;
    engine::Ref<engine::GameObject> _objComingSoon;
    engine::Ref<engine::GameObject> _objStatus;
};

/// One tile: its picture, a made-up online count, and the tap that opens its mini-game.
class MiniGameSelectionItem final : public LFramework::UIButtonBase, private MiniGameSelectionItemFields {
public:
    using Fields = MiniGameSelectionItemFields;
    static constexpr const char* kComingSoonMessage = "This game is coming soon!";

    MiniGameSelectionItem() = default;
    explicit MiniGameSelectionItem(Fields fields) : MiniGameSelectionItemFields(std::move(fields)) {}

    void Construct(MiniGameConfig& config);
    /// Fills the tile's badge from its mini-game's saves.
    void ConstructProgress();
    void Button_OnClick() override;
    [[nodiscard]] MiniGameConfig* config() const { return _config.Get(); }
    /// Coming soon as authored, or because its scene is not in this build yet.
    [[nodiscard]] static bool IsComingSoon(const MiniGameConfig& config);

private:
    engine::Ref<MiniGameConfig> _config;
};

}  // namespace Game
