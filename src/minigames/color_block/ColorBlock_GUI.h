#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class Announcement;
class ColorBlock_ColorConfig;

struct ColorBlock_ColorNotifyFields {
    engine::Ref<engine::Text> _txtColorName;
    engine::Ref<engine::Text> _txtCountdown;
    engine::Ref<engine::Image> _imgColor;   // the colour swatch
    engine::Ref<engine::Image> _imgSymbol;  // the colour's shape, for eyes that mix hues up
};

/// The colour panel: the round's colour, its name and the seconds left.
class ColorBlock_ColorNotify final : public LFramework::MonoCached, private ColorBlock_ColorNotifyFields {
public:
    using Fields = ColorBlock_ColorNotifyFields;
    explicit ColorBlock_ColorNotify(Fields fields = {}) : ColorBlock_ColorNotifyFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;

    /// Shows the colour and counts `duration` down in tenths, then hides the panel. A new
    /// countdown ends the one before, so a round replayed at once after a revive keeps its panel.
    engine::Task<> Countdown(ColorBlock_ColorConfig* config, float duration);
    void UpdateCountdown(float timeRemain);

private:
    static engine::Task<> Run(engine::CancellationToken token, ColorBlock_ColorNotify& self, float duration);

    engine::CancellationSource _cts;
};

/// Formats the start announcement: "Game start in 3 seconds", "... in 1 second".
[[nodiscard]] std::string ColorBlock_StartMessage(float time);

struct ColorBlock_GUIFields {
    engine::Ref<Announcement> _announcement;
    engine::Ref<ColorBlock_ColorNotify> _colorNotify;
};

/// The colour game's HUD view.
class ColorBlock_GUI final : public engine::Component, private ColorBlock_GUIFields {
public:
    using Fields = ColorBlock_GUIFields;
    explicit ColorBlock_GUI(Fields fields = {}) : ColorBlock_GUIFields(std::move(fields)) {}

    [[nodiscard]] Announcement* announcement() const noexcept { return _announcement.Get(); }
    [[nodiscard]] ColorBlock_ColorNotify* colorNotify() const noexcept { return _colorNotify.Get(); }
};

}  // namespace Game
