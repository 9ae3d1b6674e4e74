/*
 * Holds the game still while a revive is offered and turns the outcome into one yes or no. The
 * countdown, the cancel button and a paid ad each close the view, and the end of that close raises
 * eventRevive with _isRevive. Only the paid ad sets that flag, so the other two count as a
 * refusal. The answer must therefore be settled before the close begins.
 */
#include "minigames/tower_of_hell/TowerOfHell_Revive.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"

namespace Game {

void TowerOfHell_Revive_Countdown::Start() {
    _view = gameObject().Get<LFramework::View>();
    Stop();
    if (engine::Image* image = _imgCountdown.Get()) image->SetFillAmount(1.0f);
    if (engine::Text* text = _txtCountdown.Get()) text->SetText(std::to_string(_duration));
    engine::Ref<TowerOfHell_Revive_Countdown> self(this);
    const auto seconds = static_cast<float>(_duration);
    // Shared, because the getter and setter run long after Start has returned and must work on the
    // same value.
    auto left = std::make_shared<float>(seconds);
    engine::Tween count =
        engine::Tweens::To([left] { return *left; },
                           [self, left, seconds](float value) {
                               *left = value;
                               // Rounded up, so 4.2 shows 5 and 0.3 still shows 1; 0 appears only
                               // at the very end. The fill moves smoothly instead: 2.5 of 5
                               // seconds left gives 0.5.
                               if (auto* me = self.Get(); me && me->_txtCountdown)
                                   me->_txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(value))));
                               if (auto* me = self.Get(); me && me->_imgCountdown)
                                   me->_imgCountdown->SetFillAmount(value / seconds);
                           },
                           0.0f, seconds);
    count.SetEase(engine::Ease::Linear);
    // With the defaults the view closes 5.5 seconds after this point: 0.5 of waiting, then 5 of
    // counting.
    _tween = engine::Tweens::NewSequence()
                 .AppendInterval(_delay)
                 .Append(count)
                 .AppendCallback([self] {
                     if (auto* me = self.Get(); me && me->_view) me->_view->Close();
                 })
                 .SetUpdate(true)  // unscaled: the offer holds the game at time scale 0
                 .SetTarget(*this);
}

void TowerOfHell_Revive::Start() {
    _view = gameObject().Get<LFramework::View>();
    if (LFramework::View* view = _view.Get()) view->onCloseEnd().Add(this, &TowerOfHell_Revive::View_OnCloseEnd);
    _countdown = gameObject().Get<TowerOfHell_Revive_Countdown>();
    if (engine::Button* revive = _btnRevive.Get()) revive->onClick.Add(this, &TowerOfHell_Revive::BtnRevive_OnClick);
    if (engine::Button* cancel = _btnCancel.Get()) cancel->onClick.Add(this, &TowerOfHell_Revive::BtnCancel_OnClick);
    engine::GetTime().SetTimeScale(0.0f);
}

// Goes back to 1, not to whatever scale was set before the offer.
void TowerOfHell_Revive::OnDestroy() { engine::GetTime().SetTimeScale(1.0f); }

void TowerOfHell_Revive::BtnRevive_OnClick() {
    // Stopped before the ad is asked for, otherwise the count could close the offer while the ad
    // plays.
    if (TowerOfHell_Revive_Countdown* countdown = _countdown.Get()) countdown->Stop();
    engine::Ref<TowerOfHell_Revive> self(this);
    // Unpaid, the offer stays open without its clock; only the cancel button is left to use.
    AdsHelper::ShowRewarded(
        [self](bool paid) {
            // The result may arrive after the offer is destroyed, so the Ref is resolved again
            // here.
            TowerOfHell_Revive* me = self.Get();
            if (me == nullptr || !paid) return;
            // Must be set before Close, since View_OnCloseEnd reports this flag.
            me->_isRevive = true;
            me->Close();
        },
        AdsPlacement::TowerOfHell_Revive_OK);
}

void TowerOfHell_Revive::BtnCancel_OnClick() {
    // The close does not wait for this ad, and _isRevive stays false.
    AdsHelper::ShowInterstitial(AdsPlacement::TowerOfHell_Revive_Cancel);
    Close();
}

void TowerOfHell_Revive::Close() {
    // A second tap during the closing does not start another close.
    if (LFramework::View* view = _view.Get(); view && !view->isClosing()) view->Close();
}

void TowerOfHell_Revive::View_OnCloseEnd() { eventRevive.Raise(_isRevive); }

}  // namespace Game
