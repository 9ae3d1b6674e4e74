/*
 * Keeps a number within a range and shows it through the anchors of a fill and a knob. Pointer and
 * wheel input both go through SetValue, which cleans the number, updates the visuals and then
 * raises the event. Awake cleans the starting value without raising it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Slider::Awake() {
    _value = Clean(_value);
    UpdateVisuals();
}

void Slider::OnEnable() {
    if (_wheelStep == 0.0f) return;
    _wheel = Input::Get().wheelMoved.Add(*this, [this](float notches) {
        if (_interactable && UiSystem::Interactable(transform())) SetValue(_value + notches * _wheelStep);
    });
}

void Slider::OnDisable() {
    if (_wheel != 0) Input::Get().wheelMoved.Remove(_wheel);
    _wheel = 0;
}

float Slider::Clean(float value) const {
    // Ordering the bounds lets a range run backwards, such as 10 to 0, where the start of the
    // track means 10.
    value = Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clean(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float clean = Clean(value);
    // Compared after cleaning, so dragging between two whole numbers raises nothing.
    if (clean == _value) return;
    SetValueWithoutNotify(clean);
    onValueChanged.Raise(_value);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& e) { FollowPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { FollowPointer(e.position); }

void Slider::FollowPointer(Vector2 windowPoint) {
    if (!_interactable) return;
    auto* track = dynamic_cast<RectTransform*>(&transform());
    if (track == nullptr) return;
    const Vector3 local = track->InverseTransformPoint({windowPoint, 0});
    const Rect r = track->rect();
    const float t = _vertical ? InverseLerp(r.y, r.yMax(), local.y) : InverseLerp(r.x, r.xMax(), local.x);
    // On a track from -100 to 100, a pointer at 50 gives t = 0.75, which is 7.5 in a range of 0 to
    // 10. SetValue clamps a pointer beyond the ends.
    SetValue(LerpUnclamped(_minValue, _maxValue, t));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = _vertical ? 1 : 0;
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 max(1.0f);
        max[axis] = t;
        fill->SetAnchors(Vector2(0.0f), max);
    }
    if (RectTransform* handle = _knobRect.Get()) {
        Vector2 at(0.5f);
        at[axis] = t;
        // Both anchors meet at one point, so the knob moves along the track and keeps its size.
        handle->SetAnchors(at, at);
    }
}

}  // namespace engine
