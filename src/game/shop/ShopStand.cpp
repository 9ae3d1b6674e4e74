/*
 * Turns standing on a shop pad into a confirmed purchase. One reusable tween fills the ring:
 * entering plays it forward, leaving plays it backward, and completing it raises eventConfirm, to
 * which the stand subscribes in Awake.
 */
#include "game/shop/ShopStand.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game {

void ShopStandPurchase::Start() {
    if (_imgConfirmProgress) _imgConfirmProgress->SetFillAmount(0.0f);
}

void ShopStandPurchase::EnsureTween() {
    // Built once and then reused, so re-entering continues the same fill instead of starting
    // another tween.
    if (_tween.isActive() || !_imgConfirmProgress) return;
    engine::Ref<engine::Image> image = _imgConfirmProgress;
    engine::Ref<ShopStandPurchase> self = this;
    _tween = engine::Tweens::To([image] { return image ? image->fillAmount() : 0.0f; },
                                [image](float fill) {
                                    if (image) image->SetFillAmount(fill);
                                },
                                1.0f, _confirmDuration)
                 .ChangeStartValue(0.0f)  // empty to full; From would run from 0 to the fill as it is, 0
                 .SetEase(engine::Ease::Linear)
                 .SetAutoKill(false)
                 .OnComplete([self] {
                     if (self) self->eventConfirm.Raise();
                 })
                 .SetTarget(*this);
    // Held still until the caller picks a direction.
    _tween.Pause();
}

void ShopStandPurchase::OnTriggerEnter(Character&) {
    EnsureTween();
    _tween.PlayForward();  // on from where the fill stands
}

void ShopStandPurchase::OnTriggerExit(Character&) {
    EnsureTween();
    // With the default 1.5 seconds, 0.6 seconds on the pad fills 0.4 of the ring, and draining it
    // takes 0.6 seconds again.
    _tween.PlayBackwards();  // drains at the rate it filled
}

void ShopStandPurchase::SetEnabled(bool enabled) { gameObject().SetActive(enabled); }

// Needed because auto-kill is off, so completing does not dispose of the tween.
void ShopStandPurchase::OnDestroy() { _tween.Kill(); }

void ShopStand::Awake() {
    _purchase = gameObject().GetInChildren<ShopStandPurchase>(true);
    if (_purchase) _purchase->eventConfirm.Add(this, &ShopStand::Purchase_OnConfirm);
}

}  // namespace Game
