/*
 * Runs the base button's click handling first, then requests the interstitial for its placement.
 */
#include "game/ads/UIButtonAdsInterstitial.h"

#include "game/ads/AdsHelper.h"

namespace Game {

void UIButtonAdsInterstitial::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    AdsHelper::ShowInterstitial(_placement);
}

}  // namespace Game
