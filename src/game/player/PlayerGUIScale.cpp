/*
 * Keeps the size slider, its knob and the listeners of eventValueChanged in step, with each change
 * passing through OnSliderChanged.
 */
#include "game/player/PlayerGUIScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

void PlayerGUIScale::Awake() {
    engine::Slider& slider = *_slider;
    slider.onValueChanged.Add(this, &PlayerGUIScale::OnSliderChanged);
    slider.SetRange(FactoryCharacter::scaleMin(), FactoryCharacter::scaleMax());
    // The range comes first, so that 1 is placed within the character's sizes. The silent set is
    // followed by a direct call, which sizes the knob even if the slider already stood at 1.
    slider.SetValueWithoutNotify(1.0f);
    OnSliderChanged(slider.value());
}

void PlayerGUIScale::OnSliderChanged(float value) {
    if (_sliderKnob)
        _sliderKnob->SetLocalScale(engine::Vector3(0.5f + 0.5f * engine::Clamp01(_slider->normalizedValue())));
    eventValueChanged.Raise(value);
}

void PlayerGUIScale::SetEnabled(bool enabled) { _slider->gameObject().SetActive(enabled); }

void PlayerGUIScale::SetTutorial(bool isUp, bool isEnabled) {
    // At most one arrow shows; isEnabled false hides both, whatever isUp says.
    if (_objTutorialUp) _objTutorialUp->SetActive(isEnabled && isUp);
    if (_objTutorialDown) _objTutorialDown->SetActive(isEnabled && !isUp);
}

void PlayerGUIScale::SetValue(float value) { _slider->SetValue(value); }

float PlayerGUIScale::value() const { return _slider->value(); }

}  // namespace Game
