#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/IAdsManager.h"
#include "sdk/log/LogValue.h"

namespace Quoril {

/// The one door through which the game shows ads: the adapter plus the publisher's rules (remove
/// ads, interstitial pacing, app-open rules, banner and MREC delays, the ad-free test switch, the
/// ads-break overlay and the ads logs). Its state belongs to the launch.
class QuorilAdsSdk {
public:
    using Params = std::vector<LogValue>;
    using Placement = std::optional<std::string>;
    /// An interstitial's caller hears once whether the ad was seen: false when it was refused,
    /// skipped by the ad-free switch or failed as it opened.
    using Closed = std::function<void(bool shown)>;

    static void InitAds();
    /// Puts in an adapter of the caller's (tests); `InitAds` makes the mediation one.
    static void SetAdsManager(std::unique_ptr<IAdsManager> manager);
    [[nodiscard]] static IAdsManager* adsManager();

    static void SetRemoveAds(bool removeAds);
    [[nodiscard]] static bool IsRemoveAds();
    [[nodiscard]] static float lastTimeShowInter();
    [[nodiscard]] static std::optional<std::string>& placementTemp();

    [[nodiscard]] static bool CheckShowInterstitialAble(const Placement& placement);
    static bool ShowInterstitial(const Placement& placement, Closed onClosed, Params parameters);
    static bool ShowInterstitial(Closed onClosed, const Placement& placement, Params parameters);
    static void StartShowInterstitial(Closed onClosed, const Placement& placement, Params parameters);
    [[nodiscard]] static bool IsInterstitialOKToShow(const Placement& placement);
    [[nodiscard]] static bool IsBlockInterstitial(const Placement& placement);
    [[nodiscard]] static bool IsInterstitialReady();
    [[nodiscard]] static bool IsRewardedReady();
    static void ShowRewarded(std::function<void(bool)> onReward, const Placement& placement, Params parameters);
    static void ShowAppOpen(std::function<void()> actionComplete);
    static void ShowBanner();
    static void HideBanner();
    static void ReloadBanner();
    [[nodiscard]] static bool IsBannerOKToShow();
    static bool ShowMREC(const Placement& placement, AdsViewPosition position);
    static void HideMREC();
    [[nodiscard]] static bool IsMRECOKToShow();

    static constexpr const char* kPrefRemoveAds = "RemoveAds";

private:
    [[nodiscard]] static float SecondsSinceFirstOpen();
    [[nodiscard]] static bool FreeAds();
    static void StampGameTime();
};

}  // namespace Quoril
