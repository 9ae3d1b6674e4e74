#include "home/Home.h"

#include "engine/core/Application.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RatingHelper.h"
#include "game/data/DataMaster.h"

namespace Game {
namespace {

/// Per launch: a new launch starts with its first home start and no home interstitial asked for.
struct HomeLaunch {
    bool s_firstTime = true;
    bool s_interstitialRequested = false;
};

}  // namespace

void Home::Start() {
    ShowViews();
    engine::AppStore<HomeLaunch>().s_firstTime = false;
}

void Home::ShowViews() {
    HomeLaunch& launch = engine::AppStore<HomeLaunch>();
    if (launch.s_firstTime && DataMaster::openGameCount() < 2) return;
    if (RatingHelper::Show()) return;
    if (launch.s_interstitialRequested) return;
    AdsHelper::ShowInterstitial(AdsPlacement::Home);
    launch.s_interstitialRequested = true;
}

}  // namespace Game
