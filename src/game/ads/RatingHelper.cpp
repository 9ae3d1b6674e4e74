/*
 * Decides whether to push the rating view, counts each push, and handles the view's two buttons.
 * The view marks the rating done when it starts, which makes CanShow false from then on.
 */
#include "game/ads/RatingHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/modules/AppStore.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/data/DataMaster.h"
#include "game/data/FactoryPrefab.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {

bool RatingHelper::CanShow() {
    // Counts 0 and 1 pass, 2 does not. The limit matters for pushes whose view never started,
    // since a started one has set ratingDone.
    return Quoril::RemoteConfig::CONFIG()->ratingEnabled && !DataMaster::ratingDone() &&
           DataMaster::ratingShowCount() < 2;
}

bool RatingHelper::Show() {
    const bool can = CanShow();
    if (can) {
        DataMaster::SetRatingShowCount(DataMaster::ratingShowCount() + 1);
        LFramework::ViewHelper::PushAsync(FactoryPrefab::ratingView());  // not awaited
    }
    return can;
}

void Rating::Start() {
    _view = gameObjectCached().Get<LFramework::View>();
    if (_btnRateGood) _btnRateGood->onClick.Add(this, &Rating::BtnRateGood_OnClick);
    if (_btnRateBad) _btnRateBad->onClick.Add(this, &Rating::BtnRateBad_OnClick);
    DataMaster::SetRatingDone(true);
    LFramework::AppStore::Init();
}

void Rating::BtnRateGood_OnClick() {
    LFramework::AppStore::Review();
    if (_view) _view->Close();
}

void Rating::BtnRateBad_OnClick() {
    if (_view) _view->Close();
}

}  // namespace Game
