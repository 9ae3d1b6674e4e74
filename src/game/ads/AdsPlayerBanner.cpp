/*
 * Applies the saved banner switch once at Start and again on each change, from Awake until
 * OnDestroy removes the listener.
 */
#include "game/ads/AdsPlayerBanner.h"

#include "game/ads/AdsHelper.h"
#include "game/data/DataAds.h"
#include "sdk/ads/QuorilAdsSdk.h"

namespace Game {

void AdsPlayerBanner::Awake() {
    _listener = DataAds::bannerEnabled().eventValueChanged.Add(*this, [this](bool on) { Apply(on); });
}

void AdsPlayerBanner::Start() { Apply(DataAds::bannerEnabled().value()); }

void AdsPlayerBanner::OnDestroy() { DataAds::bannerEnabled().eventValueChanged.Remove(_listener); }

void AdsPlayerBanner::Apply(bool bannerEnabled) {
    // With _isShow false, turning the saved switch on still leads to a hide.
    if (_isShow && bannerEnabled) {
        AdsHelper::ShowBanner();
    } else {
        Quoril::QuorilAdsSdk::HideBanner();
    }
}

}  // namespace Game
