/*
 * Eases an object's scale towards a target that the button's press event switches; the update only
 * chases that target.
 */
#include "engine/ui/PressScale.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

void PressScale::Awake() {
    _target = _restScale;
    // Without a button the target simply stays at rest.
    if (Button* button = gameObject().Get<Button>()) {
        button->pressedChanged.Add(*this, [this](bool down) { _target = down ? _pressedScale : _restScale; });
    }
}

void PressScale::Update() {
    const float now = transform().localScale().x;
    if (now == _target) return;
    // Stepping from the current scale lets a release halfway through a press turn back without a
    // jump.
    const float next = MoveTowards(now, _target, _speed * GetTime().unscaledDeltaTime());
    transform().SetLocalScale(Vector3(next, next, transform().localScale().z));
}

void PressScale::OnDisable() {
    // A widget switched off mid-press comes back at rest.
    _target = _restScale;
    transform().SetLocalScale(Vector3(_restScale, _restScale, transform().localScale().z));
}

}  // namespace engine
