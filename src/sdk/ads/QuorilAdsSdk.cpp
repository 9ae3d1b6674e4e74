/*
 * Decides whether an ad may show and passes the permitted requests to the adapter. Remote config,
 * the remove-ads flag and the time since the first open feed the rules; a full-screen show is then
 * logged, its placement recorded and the time stamped before the adapter is called, and its close
 * callback finishes the logging. Interstitial, rewarded and app-open shows share one time stamp,
 * so each of them pushes back the next interstitial. The recorded placement is read again by
 * AdsMax when it shows the ad and when it logs the revenue. An adapter must be in place, from
 * InitAds or SetAdsManager, before anything can appear.
 */
#include "sdk/ads/QuorilAdsSdk.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/AdsMax.h"
#include "sdk/ads/QuorilAppOpenManager.h"
#include "sdk/analytics/AnalyticsReports.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/LaunchState.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/remote/RemoteConfig.h"

namespace Quoril {
namespace {

struct AdsState {
    std::unique_ptr<IAdsManager> s_adsManager;
    // Game time of the latest full-screen show or close, rewarded and app-open ads included,
    // despite the name.
    float s_lastTimeShowInter = 0.0f;
    float s_lastTimeShowBannerCollapsible = 0.0f;  // unread: collapsible banners are another network's
    bool s_isRemoveAds = false;
    std::optional<std::string> placementTemp;
};

AdsState& State() { return engine::AppStore<AdsState>(); }
// Default rules apply while no remote config is present. They are static, so the returned
// reference stays valid.
const RemoteConfig& Remote() {
    static const RemoteConfig kDefaults;
    const auto& config = RemoteConfig::CONFIG();
    return config ? *config : kDefaults;
}
float GameTime() { return static_cast<float>(engine::GetTime().time()); }
std::string PlacementText(const std::optional<std::string>& placement) { return placement.value_or(""); }

}  // namespace

void QuorilAdsSdk::InitAds() {
    // Zero makes the spacing rule count from the start of game time: with a 30 second spacing, the
    // first interstitial is refused until the clock reaches 30.
    State().s_lastTimeShowInter = 0.0f;
    State().s_adsManager = std::make_unique<AdsMax>();
    engine::GameObject::Create("QuorilAppOpen").Add<QuorilAppOpenManager>();
    State().s_isRemoveAds = engine::AppStore<engine::Preferences>().GetInt(kPrefRemoveAds, 0) == 1;
}

void QuorilAdsSdk::SetAdsManager(std::unique_ptr<IAdsManager> manager) { State().s_adsManager = std::move(manager); }
IAdsManager* QuorilAdsSdk::adsManager() { return State().s_adsManager.get(); }

// Saves the choice for later launches and updates the flag that the rules read. A banner already
// on screen stays there until HideBanner is called.
void QuorilAdsSdk::SetRemoveAds(bool removeAds) {
    engine::AppStore<engine::Preferences>().SetInt(kPrefRemoveAds, removeAds ? 1 : 0);
    State().s_isRemoveAds = removeAds;
}

bool QuorilAdsSdk::IsRemoveAds() { return State().s_isRemoveAds; }
float QuorilAdsSdk::lastTimeShowInter() { return State().s_lastTimeShowInter; }
std::optional<std::string>& QuorilAdsSdk::placementTemp() { return State().placementTemp; }

// The subtraction comes before the cast to float, which holds large clock values only coarsely.
float QuorilAdsSdk::SecondsSinceFirstOpen() {
    return static_cast<float>(AppUtils::CurrentTimeSeconds() - LaunchState::Current().timeFirstOpen);
}

bool QuorilAdsSdk::FreeAds() {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    return config && config->freeAds;
}

void QuorilAdsSdk::StampGameTime() { State().s_lastTimeShowInter = GameTime(); }

// Blocks only on an explicit entry that is switched off; a missing placement, ads config or entry
// lets the ad through.
bool QuorilAdsSdk::IsBlockInterstitial(const Placement& placement) {
    const auto& adsConfig = Remote().adsConfig;
    if (!placement || !adsConfig) return false;
    const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(placement);
    return entry && !entry->enable;
}

bool QuorilAdsSdk::IsInterstitialOKToShow(const Placement& placement) {
    const RemoteConfig& remote = Remote();
    if (State().s_isRemoveAds || IsBlockInterstitial(placement) || remote.IsUpAppVersion()) return false;
    if (!remote.CheckInterstitialAvaiableInThisSession(placement)) return false;
    if (remote.GetTimeStartToShowInterstitial(placement) > SecondsSinceFirstOpen()) return false;
    // With a spacing of 30 and a stamp at 100, a request at 125 is refused (25 elapsed) and one at
    // 130 passes, since equality is enough.
    const float sinceLast = GameTime() - State().s_lastTimeShowInter;
    if (remote.GetTimeBetweenShowInterstitial(placement) > sinceLast) {
        engine::Log::Info("Interstitial not show: Time diff to last interstitial show time is not enough {}s",
                          sinceLast);
        return false;
    }
    return true;
}

bool QuorilAdsSdk::CheckShowInterstitialAble(const Placement& placement) {
    if (FreeAds() || !IsInterstitialOKToShow(placement) || State().s_isRemoveAds) return false;
    return IsInterstitialReady();
}

bool QuorilAdsSdk::IsInterstitialReady() { return adsManager() && adsManager()->IsInterstitialReady(); }
bool QuorilAdsSdk::IsRewardedReady() { return adsManager() && adsManager()->IsRewardedReady(); }

bool QuorilAdsSdk::ShowInterstitial(const Placement& placement, Closed onClosed, Params parameters) {
    return ShowInterstitial(std::move(onClosed), placement, std::move(parameters));
}

bool QuorilAdsSdk::ShowInterstitial(Closed onClosed, const Placement& placement, Params parameters) {
    // With the ad-free switch on, the return value says the request was dealt with, while the
    // callback says that no ad was seen.
    if (FreeAds()) {
        if (onClosed) onClosed(false);
        return true;
    }
    if (!IsInterstitialOKToShow(placement) || !IsInterstitialReady()) {
        if (onClosed) onClosed(false);
        return false;
    }
    AnalyticsReports::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, PlacementText(placement),
                             parameters);
    State().placementTemp = placement;
    engine::Log::Info("QuorilAdsSdk.placementTemp={}", PlacementText(placement));
    // Stamped before the ad break starts, so a request made during the break is already measured
    // against this show.
    StampGameTime();
    engine::Log::Info("Show Interstitial");
    AdsLoading* overlay = AdsLoading::INSTANCE();
    if (Remote().IsAdsBreakEnable(placement) && overlay) {
        // The action runs after this call has returned, so it holds its own copies of the
        // callback, placement and parameters.
        overlay->Show([onClosed, placement, parameters] { StartShowInterstitial(onClosed, placement, parameters); });
    } else {
        // Without an overlay in the scene the ad still shows, only without the break.
        StartShowInterstitial(std::move(onClosed), placement, std::move(parameters));
    }
    return true;
}

void QuorilAdsSdk::StartShowInterstitial(Closed onClosed, const Placement& placement, Params parameters) {
    // Checked again because the adapter may have been replaced or removed while the overlay was
    // up.
    if (!adsManager()) {
        if (onClosed) onClosed(false);
        return;
    }
    adsManager()->ShowInterstitial([onClosed, placement, parameters](bool shown) {
        if (onClosed) onClosed(shown);
        // An ad that failed as it opened was not seen: no completion, and the show's stamp stands.
        if (!shown) return;
        AnalyticsReports::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::COMPLETE,
                                 PlacementText(placement), parameters);
        // Moves the stamp to the close, so the spacing does not include the ad itself: opened at
        // 100 and closed at 130, a spacing of 60 ends at 190 and not at 160.
        StampGameTime();
    });
}

void QuorilAdsSdk::ShowRewarded(std::function<void(bool)> onReward, const Placement& placement, Params parameters) {
    // The ad-free switch grants the reward without an ad, whereas an interstitial caller hears
    // false.
    if (FreeAds()) {
        if (onReward) onReward(true);
        return;
    }
    // Readiness is the only condition here: the remove-ads flag and the interstitial spacing do
    // not hold back a rewarded ad.
    if (!IsRewardedReady()) {
        if (onReward) onReward(false);
        return;
    }
    AnalyticsReports::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, PlacementText(placement),
                             parameters);
    State().placementTemp = placement;
    StampGameTime();
    engine::Log::Info("Show Rewarded");
    adsManager()->ShowRewarded([onReward, placement, parameters](bool earned) {
        AnalyticsReports::LogAds(GameLoggerAdsType::REWARDED,
                                 earned ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                                 PlacementText(placement), parameters);
        if (onReward) onReward(earned);
        // Stamped whether or not the reward was earned, unlike an interstitial that failed to
        // open.
        StampGameTime();
    });
}

void QuorilAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
    const RemoteConfig& remote = Remote();
    if (State().s_isRemoveAds || remote.GetTimeStartToShowAppOpen() > SecondsSinceFirstOpen() ||
        remote.IsUpAppVersion()) {
        if (actionComplete) actionComplete();
        return;
    }
    if (FreeAds()) return;
    const float last = State().s_lastTimeShowInter;
    const float sinceLast = GameTime() - last;
    // Refuses within 30 seconds of the last stamp, unless that stamp lies in the first 15 seconds
    // of game time. A stamp at 100 refuses a request at 120; a stamp at 10, or the initial 0, does
    // not.
    if (last > 15.0f && sinceLast < 30.0f) {
        engine::Log::Info("AppOpen not show: Time diff to last interstitial show time is not enough {}s", sinceLast);
        if (actionComplete) actionComplete();
        return;
    }
    StampGameTime();
    AnalyticsReports::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, "AppOpen", {});
    State().placementTemp = "AppOpen";
    if (!adsManager()) return;
    adsManager()->ShowAppOpen([actionComplete] {
        AnalyticsReports::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::COMPLETE, "AppOpen", {});
        if (actionComplete) actionComplete();
        StampGameTime();
    });
}

bool QuorilAdsSdk::IsBannerOKToShow() {
    const RemoteConfig& remote = Remote();
    return !State().s_isRemoveAds && !remote.IsUpAppVersion() &&
           remote.GetTimeStartToShowBanner() <= SecondsSinceFirstOpen();
}

void QuorilAdsSdk::ShowBanner() {
    if (IsBannerOKToShow() && adsManager()) adsManager()->ShowBanner();
}
void QuorilAdsSdk::HideBanner() {
    // No rule is checked, so a banner shown earlier can still be taken down after ads are removed.
    if (adsManager()) adsManager()->HideBanner();
}
void QuorilAdsSdk::ReloadBanner() {
    if (adsManager()) adsManager()->ReloadBanner();
}

bool QuorilAdsSdk::IsMRECOKToShow() {
    return !State().s_isRemoveAds && Remote().GetTimeStartToShowMREC() <= SecondsSinceFirstOpen();
}

bool QuorilAdsSdk::ShowMREC(const Placement& /*placement*/, AdsViewPosition position) {
    // True means the adapter was asked; AdsMax ignores the request if it has no MREC id.
    if (FreeAds() || !IsMRECOKToShow() || !adsManager()) return false;
    adsManager()->ShowMREC(position);
    return true;
}

void QuorilAdsSdk::HideMREC() {
    if (adsManager()) adsManager()->HideMREC();
}

}  // namespace Quoril
