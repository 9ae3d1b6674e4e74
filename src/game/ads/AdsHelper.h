#pragma once

#include <functional>
#include <string>

#include "game/ads/AdsPlacement.h"

namespace Game {

/// The game's one way to show ads: placement names, the game's switches and its feedback (a toast
/// when no rewarded ad is ready, a short break popup before some interstitials).
struct AdsHelper {
    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial(AdsPlacement placement);
    static void ShowInterstitial(const std::string& placement);
    [[nodiscard]] static bool IsInterstitialOKToShow(AdsPlacement placement);
    [[nodiscard]] static bool IsInterstitialOKToShow(const std::string& placement);
    /// `onReward` hears true once the reward is earned, false when it is not (no ad ready: at once,
    /// after the toast). The answer may come after the asking view has gone, so it must not need it.
    static void ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement);
    /// The break popup for two seconds of game time, then the interstitial. Fire and forget.
    static void ShowInterstitialBreak(AdsPlacement placement);

    static constexpr const char* kNoAdsMessage = "No ads available at the moment, try again later!";
};

}  // namespace Game
