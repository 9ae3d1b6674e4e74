/*
 * Wires the buttons of the win, lose and revive views to ads and to what follows them. Construct
 * supplies the ad placements and callbacks, so it has to run before a button is pressed; Start
 * joins the buttons and shows the skin. Interstitials are shown without waiting for an answer,
 * while a revive depends on the rewarded ad's result.
 */
#include "game/results/ResultViews.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "game/data/GameConstants.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {
namespace {

/// Every result view shows the skin worn when it starts, one unlocked during the run included.
void ShowCurrentSkin(engine::Image* image) {
    // An unassigned image, or no current skin, leaves the view as it was laid out.
    if (image == nullptr) return;
    if (const CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent()) image->SetSprite(skin->thumbnail());
}

void GoHome(AdsPlacement placement) {
    // The scene load is requested right after the ad call, with no callback between them, so going
    // home does not depend on an ad being shown.
    AdsHelper::ShowInterstitial(placement);
    LFramework::SceneLoaderHelper::Load(GameConstants::sceneHome);
}

}  // namespace

void ResultWin::Construct(AdsPlacement adsPlacementContinue, AdsPlacement adsPlacementHome,
                          std::function<void()> onContinue) {
    _adsPlacementContinue = adsPlacementContinue;
    _adsPlacementHome = adsPlacementHome;
    _onContinue = std::move(onContinue);
}

void ResultWin::Start() {
    if (_btnContinue) _btnContinue->onClick.Add(this, &ResultWin::BtnContinue_OnClick);
    if (_btnHome) _btnHome->onClick.Add(this, &ResultWin::BtnHome_OnClick);
    ShowCurrentSkin(_imgCharacter.Get());
}

void ResultWin::BtnContinue_OnClick() {
    AdsHelper::ShowInterstitial(_adsPlacementContinue);
    // The win view neither closes itself nor loads a scene here; moving on is left to the
    // callback.
    if (_onContinue) _onContinue();
}

void ResultWin::BtnHome_OnClick() { GoHome(_adsPlacementHome); }

void ResultLose::Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome) {
    _adsPlacementRetry = adsPlacementRetry;
    _adsPlacementHome = adsPlacementHome;
}

void ResultLose::Start() {
    _view = gameObject().Get<LFramework::View>();
    if (_btnRetry) _btnRetry->onClick.Add(this, &ResultLose::BtnRetry_OnClick);
    if (_btnHome) _btnHome->onClick.Add(this, &ResultLose::BtnHome_OnClick);
    ShowCurrentSkin(_imgCharacter.Get());
}

void ResultLose::BtnRetry_OnClick() {
    AdsHelper::ShowInterstitial(_adsPlacementRetry);
    // A retry starts the current scene afresh, so the run's scene state is not carried over.
    LFramework::SceneLoaderHelper::Reload();
}

void ResultLose::BtnHome_OnClick() { GoHome(_adsPlacementHome); }

void ResultRevive::Construct(AdsPlacement adsPlacementRevive, AdsPlacement adsPlacementCancel,
                             std::function<void(bool)> onRevive) {
    _adsPlacementRevive = adsPlacementRevive;
    _adsPlacementCancel = adsPlacementCancel;
    _onRevive = std::move(onRevive);
}

void ResultRevive::Start() {
    // Cached for the two handlers below, which close the view through it.
    _view = gameObject().Get<LFramework::View>();
    if (_btnRevive) _btnRevive->onClick.Add(this, &ResultRevive::BtnRevive_OnClick);
    if (_btnCancel) _btnCancel->onClick.Add(this, &ResultRevive::BtnCancel_OnClick);
    ShowCurrentSkin(_imgCharacter.Get());
}

void ResultRevive::BtnRevive_OnClick() {
    // The answer may come after the view is gone (a scene change); it then reaches only the
    // mini-game's callback, which the view hands over by value.
    engine::Ref<LFramework::View> view = _view;
    auto onRevive = _onRevive;
    AdsHelper::ShowRewarded(
        [view, onRevive](bool earned) {
            if (!earned) return;  // the offer stays: press again or cancel
            // The mini-game hears of the revival before the view closes. The callback is tested on
            // its own, so a view constructed without one still closes.
            if (onRevive) onRevive(true);
            if (view) view->Close();
        },
        _adsPlacementRevive);
}

void ResultRevive::BtnCancel_OnClick() {
    // Cancelling reports false first, then shows the ad and closes. Unlike reviving, it waits for
    // no ad result, so the mini-game gets its answer at once.
    if (_onRevive) _onRevive(false);
    AdsHelper::ShowInterstitial(_adsPlacementCancel);
    if (_view) _view->Close();
}

}  // namespace Game
