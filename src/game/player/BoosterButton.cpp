/*
 * Runs a booster button through its cycle: ad badge, rewarded ad, countdown, badge again. The
 * badge's active state doubles as the button's state, so there is no separate flag. Start and end
 * of a booster are announced on the event bus, which each button also hears, and that is how the
 * others hide and come back.
 */
#include "game/player/BoosterButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/patterns/StaticBus.h"
#include "game/ads/AdsHelper.h"
#include "game/character/BoosterConfig.h"
#include "game/character/CharacterEvents.h"

namespace Game {

using Booster = LFramework::StaticBus<Event_Booster>;

void BoosterButton::Awake() {
    UIButtonBase::Awake();
    Booster::Subscribe(this, &BoosterButton::OnBooster);
}

void BoosterButton::OnDestroy() {
    Booster::Unsubscribe(this, &BoosterButton::OnBooster);
    // The completion callback holds a plain this, so the countdown must not outlive the button.
    _tween.Kill();
}

bool BoosterButton::running() const { return _objAds && !_objAds->activeSelf(); }

void BoosterButton::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (!_objAds || !_objAds->activeSelf()) return;  // a countdown is running
    // The answer may come after this button has gone: it then has nothing left to do.
    engine::Ref<BoosterButton> self = this;
    AdsHelper::ShowRewarded(
        [self](bool rewarded) {
            if (!rewarded || !self) return;
            // Posted before the countdown starts; the button receives its own event too and stays
            // visible, because the config matches.
            Booster::Post(Event_Booster(self->_config.Get(), true));
            self->StartCountdown();
        },
        _adsPlacement);
}

void BoosterButton::ResetLook() {
    if (_objAds) _objAds->SetActive(true);
    if (_imgFill) _imgFill->gameObject().SetActive(false);
}

void BoosterButton::StartCountdown() {
    if (_objAds) _objAds->SetActive(false);
    engine::Image& fill = *_imgFill;
    fill.gameObject().SetActive(true);
    _tween.Kill();
    fill.SetFillAmount(1.0f);
    // The tween holds a handle rather than the reference, so an image that goes away first is
    // skipped.
    engine::Ref<engine::Image> image = &fill;
    _tween = engine::Tweens::To([image] { return image ? image->fillAmount() : 0.0f; },
                                [image](float amount) {
                                    if (image) image->SetFillAmount(amount);
                                },
                                0.0f, _config->duration())
                 .SetTarget(*this)
                 .OnComplete([this] {
                     // The badge returns first, so the button can be pressed again by the time
                     // listeners hear that the booster ended.
                     ResetLook();
                     Booster::Post(Event_Booster(_config.Get(), false));
                 });
}

void BoosterButton::OnBooster(Event_Booster* event) {
    if (event && event->isActive()) {
        // Compares config objects, not booster types: only buttons sharing the running config
        // stay.
        gameObject().SetActive(event->config() == _config.Get());
    } else {
        gameObject().SetActive(true);
    }
}

}  // namespace Game
