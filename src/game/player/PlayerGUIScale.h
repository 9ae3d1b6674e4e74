#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class GameObject;
class Slider;
class Transform;
}  // namespace engine

namespace Game {

struct PlayerGUIScaleFields {
    engine::Ref<engine::Slider> _slider{};
    engine::Ref<engine::Transform> _sliderKnob{};
    engine::Ref<engine::GameObject> _objTutorialDown{};  // hint arrows
    engine::Ref<engine::GameObject> _objTutorialUp{};
};

/// The size slider of the growing course: its range is the character's sizes, and its knob grows
/// with the value.
class PlayerGUIScale final : public LFramework::MonoCached, private PlayerGUIScaleFields {
public:
    using Fields = PlayerGUIScaleFields;
    explicit PlayerGUIScale(Fields fields = {}) : PlayerGUIScaleFields(std::move(fields)) {}

    void Awake() override;

    void SetEnabled(bool enabled);
    void SetTutorial(bool isUp, bool isEnabled);
    void SetValue(float value);
    [[nodiscard]] float value() const;
    [[nodiscard]] engine::Slider* slider() const noexcept { return _slider.Get(); }

    engine::Event<float> eventValueChanged;

private:
    void OnSliderChanged(float value);
};

}  // namespace Game
