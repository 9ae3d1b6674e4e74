#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Button;

struct PressScaleFields {
    float _restScale = 1.0f;
    float _pressedScale = 0.9f;
    float _speed = 1.0f;  // scale units per unscaled second: 0.1 s from 1 to 0.9
};

/// Press feedback: shrinks its object while its button is held with the finger over it, and
/// springs back when released or dragged off. Runs on unscaled time, so it works in a pause.
class PressScale final : public Component, private PressScaleFields {
public:
    using Fields = PressScaleFields;
    PressScale() = default;
    explicit PressScale(Fields fields) : PressScaleFields(fields) {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float _target = 1.0f;
};

}  // namespace engine
