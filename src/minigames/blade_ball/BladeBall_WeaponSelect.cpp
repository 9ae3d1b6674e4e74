/*
 * Offers two different random swords before the match and starts the game once a choice is
 * settled. Awake draws the swords and binds the buttons, and OnEnable finds the manager and pops
 * the buttons in. An option goes through a rewarded ad to Choose, while a refusal skips the ad and
 * starts directly. Both paths set _chosen, which blocks later presses, and end in PopOut, which
 * hides the panel.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsHelper.h"
#include "game/player/UIPointerRelays.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/BladeBall_UI.h"

namespace Game {
namespace {

void ShowSword(UIPointerClick* button, const std::vector<engine::Sprite>& sprites, int id) {
    // The picture is the button's second child, so a button with fewer children is left as it is.
    if (button == nullptr || button->transform().childCount() < 2) return;
    auto* picture = button->transform().GetChild(1).gameObject().Get<engine::Image>();
    // A sword id beyond the sprite list keeps the picture already there.
    if (picture != nullptr && id < static_cast<int>(sprites.size()))
        picture->SetSprite(sprites[static_cast<std::size_t>(id)]);
}

}  // namespace

void BladeBall_WeaponSelect::Awake() {
    auto& random = engine::GetRandom();
    _a = random.Range(kFirstOffered, kOfferedEnd);
    // Redraws until the two differ. Ids run from 1 to 7, so there is always another to find.
    do {
        _b = random.Range(kFirstOffered, kOfferedEnd);
    } while (_b == _a);
    ShowSword(_btn_option1.Get(), sprites, _a);
    ShowSword(_btn_option2.Get(), sprites, _b);
    if (_btn_option1) _btn_option1->eventDown.Add(this, &BladeBall_WeaponSelect::SelectOption1);
    if (_btn_option2) _btn_option2->eventDown.Add(this, &BladeBall_WeaponSelect::SelectOption2);
    if (_btn_nothanks) _btn_nothanks->eventDown.Add(this, &BladeBall_WeaponSelect::NoThankClick);
}

void BladeBall_WeaponSelect::OnEnable() {
    // Looked up when shown, not when built: the panel may be built before the conductor.
    if (!_manager) _manager = engine::World::current->FindObjectOfType<BladeBall_Manager>();
    Pop(_btn_option1.Get(), kOptionsDelay);
    Pop(_btn_option2.Get(), kOptionsDelay);
    Pop(_btn_nothanks.Get(), kNoThanksDelay);  // refusing takes a moment to become possible
}

void BladeBall_WeaponSelect::OnDestroy() {
    // Tweens act on the buttons' transforms and must not run on after the panel is gone.
    for (auto& tween : _tweens) tween.Kill();
}

void BladeBall_WeaponSelect::Pop(UIPointerClick* button, float delay) {
    if (button == nullptr) return;
    button->transform().SetLocalScale(engine::Vector3(0.0f));  // invisible and out of reach
    _tweens.push_back(engine::Tweens::Scale(button->transform(), 1.0f, kPopDuration)
                          .SetDelay(delay)
                          .SetEase(engine::Ease::OutBack)
                          .SetUpdate(true)
                          .SetTarget(*button));
}

void BladeBall_WeaponSelect::SelectOption1() { Select(_a); }
void BladeBall_WeaponSelect::SelectOption2() { Select(_b); }

void BladeBall_WeaponSelect::Select(int id) {
    // _asking blocks a second press while an ad is showing; _chosen blocks all presses once the
    // offer is settled.
    if (_chosen || _asking) return;
    _asking = true;
    // The ad can finish after this panel is destroyed, so the callback checks a reference before
    // touching it.
    engine::Ref<BladeBall_WeaponSelect> self = this;
    AdsHelper::ShowRewarded(
        [self, id](bool paid) {
            if (!self) return;
            // Cleared whether or not the ad was paid; otherwise an unpaid one would leave all
            // three buttons dead.
            self->_asking = false;
            if (paid) self->Choose(id);  // an unpaid ad leaves the offer open
        },
        _adsPlacement);
}

void BladeBall_WeaponSelect::Choose(int id) {
    if (_chosen) return;
    _chosen = true;
    // Posted before StartGame, so the sword is announced before the match is told to begin.
    LFramework::StaticBus<Event_BladeBall_SelectWeapon>::Post(Event_BladeBall_SelectWeapon(id));
    if (_manager) _manager->StartGame();
    PopOut();
}

void BladeBall_WeaponSelect::NoThankClick() {
    if (_chosen || _asking) return;
    // No weapon event is posted on this path, so the sword id stays as it was.
    _chosen = true;
    PopOut();
    if (_manager) _manager->StartGame();
    AdsHelper::ShowInterstitial(AdsPlacement::BladeBall_Select_Weapon_Cancel);
}

void BladeBall_WeaponSelect::PopOut() {
    // Pop-ins may still be waiting, such as the refusal button's 3 s delay, and would scale a
    // button back up after it had shrunk.
    for (auto& tween : _tweens) tween.Kill();
    _tweens.clear();
    engine::Ref<engine::GameObject> panel = &gameObject();
    for (UIPointerClick* button : {_btn_nothanks.Get(), _btn_option1.Get(), _btn_option2.Get()}) {
        if (button == nullptr) continue;
        auto tween = engine::Tweens::Scale(button->transform(), 0.0f, kPopDuration)
                         .SetEase(engine::Ease::InBack)
                         .SetUpdate(true)
                         .SetTarget(*button);
        // The three tweens share one duration, so the last one started can switch the panel off
        // for all of them.
        if (button == _btn_option2.Get())
            tween.OnComplete([panel] {
                if (panel) panel->SetActive(false);
            });
        _tweens.push_back(tween);
    }
}

}  // namespace Game
