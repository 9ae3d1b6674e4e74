#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

struct SliderFields {
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    bool _vertical = false;          // bottom to top; otherwise left to right
    Ref<RectTransform> _fillRect{};  // stretched from the start to the value
    Ref<RectTransform> _knobRect{};  // anchored at the value
    float _wheelStep = 0.0f;         // value per wheel notch on a desktop; 0 ignores the wheel
    bool _interactable = true;
};

/// A value picked by dragging along a track (the slider's own rectangle).
class Slider final : public Component, public IPointerDownHandler, public IDragHandler, private SliderFields {
public:
    using Fields = SliderFields;
    Slider() = default;
    explicit Slider(Fields fields) : SliderFields(std::move(fields)) {}

    [[nodiscard]] float value() const noexcept { return _value; }
    /// Clamps (and rounds for whole numbers); raises `onValueChanged` only for a new value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float normalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetRange(float min, float max);

    Event<float> onValueChanged;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    [[nodiscard]] bool usesDragThreshold() const override { return false; }

private:
    [[nodiscard]] float Clean(float value) const;
    void FollowPointer(Vector2 windowPoint);
    void UpdateVisuals();
    ListenerId _wheel = 0;
};

}  // namespace engine
