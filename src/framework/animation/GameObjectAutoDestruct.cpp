/*
 * Each enabling starts a delayed call on game time that switches the object off or destroys it;
 * disabling raises the event and cancels the call.
 */
#include "framework/animation/GameObjectAutoDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace LFramework {

void GameObjectAutoDestruct::OnEnable() {
    _tween.Kill();
    // The call captures a Ref, which tests false once the component is gone, rather than a bare
    // `this`.
    engine::Ref<GameObjectAutoDestruct> self = this;
    _tween = engine::Tweens::DelayedCall(
                 _delay,
                 [self] {
                     if (!self) return;
                     if (self->_deactiveOnly) {
                         self->gameObject().SetActive(false);
                     } else {
                         engine::Destroy(self->gameObject());
                     }
                 },
                 false)
                 .SetTarget(*this);
}

void GameObjectAutoDestruct::OnDisable() {
    eventDestruct.Raise(&gameObject());
    _tween.Kill();
}

void GameObjectAutoDestruct::OnDestroy() { _tween.Kill(); }

}  // namespace LFramework
