/*
 * Runs one showing of the skin-earning popup. Start picks the skin, adds this showing's progress
 * to the stored total and plays the bar from the old value to the new one, with all buttons hidden
 * until the sequence ends. From there the player either watches a rewarded ad, which unlocks and
 * wears the skin, or closes the view past an interstitial. Tween and ad callbacks can arrive after
 * the view has gone, so they hold a checked reference instead of a bare this.
 */
#include "game/shop/CharacterSkinUnlockView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/patterns/StaticBus.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "game/character/CharacterEvents.h"
#include "game/skins/DataCharacterSkin.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {
namespace {

/// The skin being earned, picking a new one when there is none or it is complete; null when every
/// skin is unlocked.
CharacterSkinConfig* ChooseSkin() {
    CharacterSkinConfig* skin = FactoryCharacter::GetSkin(DataCharacterSkin::unlocking());
    // Progress 95 keeps the same skin; 100 falls through to a new pick, so a completed skin is not
    // offered again from here.
    if (skin != nullptr && DataCharacterSkin::unlockingProgress() < 100) return skin;
    skin = FactoryCharacter::GetRandomSkinNotUnlocked();
    if (skin == nullptr) return nullptr;
    // Name and progress change together. Without the reset the new skin would inherit the old
    // one's 100 and be replaced at the next showing.
    DataCharacterSkin::SetUnlocking(skin->name());
    DataCharacterSkin::SetUnlockingProgress(0);
    return skin;
}

void SetShown(engine::Button* button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

}  // namespace

void CharacterSkinUnlockView::Start() {
    // Both unlock buttons share one handler; Animate later reveals just one of them.
    if (_btnUnlock) _btnUnlock->onClick.Add(this, &CharacterSkinUnlockView::BtnUnlock_OnClick);
    if (_btnUnlockNow) _btnUnlockNow->onClick.Add(this, &CharacterSkinUnlockView::BtnUnlock_OnClick);
    if (_btnClose) _btnClose->onClick.Add(this, &CharacterSkinUnlockView::BtnClose_OnClick);
    // Hidden first, so nothing can be pressed until the sequence reveals the buttons.
    SetShown(_btnUnlock.Get(), false);
    SetShown(_btnUnlockNow.Get(), false);
    SetShown(_btnClose.Get(), false);

    CharacterSkinConfig* skin = ChooseSkin();
    if (skin == nullptr) {  // nothing left to offer
        CloseView();
        return;
    }
    if (_imgSkinBackground) _imgSkinBackground->SetSprite(skin->thumbnail());
    if (_imgSkinProgress) _imgSkinProgress->SetSprite(skin->thumbnail());
    // With 35 stored and the default step of 5, end is 40 and the bar runs from 35 to 40. The
    // total is set before the animation, so closing or destroying the view midway loses no
    // progress.
    const int end = DataCharacterSkin::unlockingProgress() + _unlockProgress;
    DataCharacterSkin::SetUnlockingProgress(end);  // saved with the block's next save
    Animate(end - _unlockProgress, end);
}

void CharacterSkinUnlockView::ShowProgress(int percent) {
    if (_imgSkinProgress) _imgSkinProgress->SetFillAmount(static_cast<float>(percent) / 100.0f);
    if (_txtProgress) _txtProgress->SetText(fmt::format("{}%", percent));
}

void CharacterSkinUnlockView::Animate(int start, int end) {
    ShowProgress(start);
    engine::Ref<CharacterSkinUnlockView> self = this;
    // Shared ownership, because the getter and setter outlive this call and must see the same
    // number.
    auto value = std::make_shared<float>(static_cast<float>(start));
    // One value drives both: the fill and the counter share their duration and ease.
    auto counter = engine::Tweens::To([value] { return *value; },
                                      [self, value](float v) {
                                          *value = v;
                                          if (!self) return;
                                          if (self->_imgSkinProgress) self->_imgSkinProgress->SetFillAmount(v / 100.0f);
                                          if (self->_txtProgress)
                                              self->_txtProgress->SetText(fmt::format("{}%", std::lround(v)));
                                      },
                                      static_cast<float>(end), _unlockDuration)
                       .SetEase(_unlockEase);
    // Chosen by the new total: 95 + 5 = 100 gives _btnUnlock, while 90 + 5 = 95 gives
    // _btnUnlockNow.
    engine::Button* unlock = end >= 100 ? _btnUnlock.Get() : _btnUnlockNow.Get();
    engine::Ref<engine::Button> shown = unlock;
    _sequence = engine::Tweens::NewSequence();
    // With the default timings the buttons appear after 1.0 + 0.5 + 0.3 = 1.8 seconds.
    _sequence.AppendInterval(_unlockDelay)
        .Append(counter)
        .AppendInterval(0.3f)
        .AppendCallback([self, shown] {
            if (!self) return;
            if (shown) {
                shown->gameObject().SetActive(true);
                // Set to zero before the tween, which then grows the button to full size with
                // OutBack's slight overshoot.
                shown->transform().SetLocalScale(engine::Vector3(0.0f));
                engine::Tweens::Scale(shown->transform(), 1.0f, 0.3f)
                    .SetEase(engine::Ease::OutBack)
                    .SetUpdate(true)
                    .SetTarget(*shown);
            }
            SetShown(self->_btnClose.Get(), true);
        })
        .SetUpdate(true)
        .SetTarget(gameObject());
}

void CharacterSkinUnlockView::UnlockAndWear(const std::string& skinName) {
    DataCharacterSkin::Get(skinName).Unlock();
    DataCharacterSkin::SetCurrent(skinName);
    // One save after both changes, so the unlock and the worn skin are written together.
    DataCharacterSkin::Save();
}

void CharacterSkinUnlockView::BtnUnlock_OnClick() {
    // Copied before the ad starts: the stored name may have changed by the time the answer comes,
    // and the reward belongs to the skin offered now.
    const std::string skin = DataCharacterSkin::unlocking();
    engine::Ref<CharacterSkinUnlockView> self = this;
    AdsHelper::ShowRewarded(
        [skin, self](bool earned) {
            if (!earned) return;
            DataCharacterSkin::SetUnlockingProgress(100);
            UnlockAndWear(skin);
            if (self) {
                // Stopped before the final value is drawn; a running tween would otherwise
                // overwrite the 100 and could still reveal the buttons.
                self->_sequence.Kill();
                self->ShowProgress(100);
                self->CloseView();
            }
            // Outside the view check, so listeners learn of the new skin even when the popup is
            // already gone.
            LFramework::StaticBus<Event_Player_SkinChanged>::Post(nullptr);
        },
        AdsPlacement::Character_Skin_Unlock_OK);
}

void CharacterSkinUnlockView::BtnClose_OnClick() {
    AdsHelper::ShowInterstitial(AdsPlacement::Character_Skin_Unlock_Cancel);
    CloseView();
}

void CharacterSkinUnlockView::CloseView() {
    if (auto* view = gameObject().Get<LFramework::View>()) view->Close();
}

// Ends the sequence with its view, whether or not it had finished.
void CharacterSkinUnlockView::OnDestroy() { _sequence.Kill(); }

}  // namespace Game
