/*
 * Turns a finger's position into a stick deflection of length at most 1, falling back to keys
 * while no finger holds it. A press may first move the ring, then it and every drag go through the
 * same deflection step. Lifting the finger or disabling the component resets input, knob and ring
 * together.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::Awake() {
    // Remembered before any press can move the ring, so that a release can put it back.
    if (_background) _restPosition = _background->anchoredPosition();
}

void Joystick::OnDisable() { Release(); }

Vector2 Joystick::direction() const { return _held || !_keyboard ? _input : KeyDirection(); }

Vector2 Joystick::KeyDirection() const {
    const Input& in = Input::Get();
    const auto axis = [&](Key neg1, Key neg2, Key pos1, Key pos2) {
        return (in.GetKey(pos1) || in.GetKey(pos2) ? 1.0f : 0.0f) - (in.GetKey(neg1) || in.GetKey(neg2) ? 1.0f : 0.0f);
    };
    const Vector2 v(axis(Key::A, Key::Left, Key::D, Key::Right), axis(Key::S, Key::Down, Key::W, Key::Up));
    // Two keys at once give (1, 1), length 1.41; normalizing keeps diagonals no faster than
    // straight moves.
    return glm::length(v) > 1.0f ? glm::normalize(v) : v;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    _held = true;
    if (_floating && _background) {
        // The ring's anchored position is in its parent's space: the area this component sits on.
        auto* area = dynamic_cast<RectTransform*>(_background->parent());
        if (area) {
            const Vector3 local = area->InverseTransformPoint({e.position, 0});
            // The difference between the two positions is the anchor's place in the parent, so
            // adding it to a local point yields an anchored position.
            const Vector2 anchorPoint = _background->anchoredPosition() - Vector2(_background->localPosition());
            _background->SetAnchoredPosition(Vector2(local) + anchorPoint);
        }
    }
    // Must follow the ring's move, because the deflection is measured from the ring's current
    // centre.
    Deflect(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) { Deflect(e.position); }
void Joystick::OnPointerUp(const PointerEventData&) { Release(); }

Vector2 Joystick::screenCentre() const {
    const RectTransform* ring = _background.Get();
    return ring ? Vector2(ring->position()) : Vector2(transform().position());
}

float Joystick::screenRange() const {
    const RectTransform* ring = _background.Get();
    const float pixelsPerUnit = ring ? ring->lossyScale().x : transform().lossyScale().x;
    // The floor keeps the division in Deflect finite when the scale or range is zero.
    return std::max(1e-3f, _handleRange * pixelsPerUnit);
}

void Joystick::Deflect(Vector2 windowPoint) {
    Vector2 v = (windowPoint - screenCentre()) / screenRange();
    if (glm::length(v) > 1.0f) v = glm::normalize(v);
    _input = glm::length(v) < _deadZone ? Vector2(0.0f) : v;
    // Uses the value before the dead zone: at 0.05 of a 100 range the input reads 0, yet the knob
    // shifts 5.
    if (_knob) _knob->SetAnchoredPosition(v * _handleRange);
}

void Joystick::Release() {
    _held = false;
    _input = Vector2(0.0f);
    if (_knob) _knob->SetAnchoredPosition(Vector2(0.0f));
    if (_background) _background->SetAnchoredPosition(_restPosition);
}

}  // namespace engine
