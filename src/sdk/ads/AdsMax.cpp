/*
 * Keeps ads loaded through the mediation service and reports what they earn. The constructor
 * copies the unit ids from the config and starts the service, whose ready callback then sets up
 * each format that has an id. For interstitial and rewarded ads the callbacks keep a cycle going:
 * a close or a failed display tells the stored handler and loads again, while a failed load waits
 * longer each time. Callbacks that touch the adapter go through `Bound`, so one that arrives after
 * destruction does nothing. Paid impressions take a separate static path to analytics, attribution
 * and, slightly later, the revenue log.
 */
#include "sdk/ads/AdsMax.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/ads/QuorilAppOpenManager.h"
#include "sdk/analytics/AnalyticsReports.h"
#include "sdk/core/QuorilConfig.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"

namespace Quoril {
namespace {

services::AdMediation& Mediation() { return engine::AppStore<services::AdMediation>(); }

constexpr float kRevenueDelaySeconds = 0.1f;

// Only the two failure modes have a case; a mode added to AdsMode later gets normal fill until it
// has one here.
services::AdFill FillOf(AdsMode mode) {
    switch (mode) {
        case AdsMode::NoFill:
            return services::AdFill::NoFill;
        case AdsMode::FailDisplay:
            return services::AdFill::FailDisplay;
        default:
            return services::AdFill::Normal;
    }
}

}  // namespace

AdsMax::AdsMax() {
    // Without a config the ids stay empty, so the service still starts but OnInitialized sets up
    // no format.
    if (const QuorilConfig* config = QuorilConfig::CONFIG()) {
        _interstitial = config->maxInterstitial;
        _rewarded = config->maxRewarded;
        _banner = config->maxBanner;
        _appOpen = config->maxAppOpen;
        _mrec = config->maxMREC;
        // Set before Initialize, so the first loads, begun in OnInitialized, already meet the
        // chosen fill.
        Mediation().SetFill(FillOf(config->ads));
    }
    Mediation().Initialize(Bound([](AdsMax& self) { self.OnInitialized(); }));
}

AdsMax::~AdsMax() {
    // A waiting retry holds only a copy of its unit id and would still run after the adapter is
    // gone, so it is stopped here.
    _tweenInterstitial.Kill();
    _tweenRewardedVideo.Kill();
}

void AdsMax::OnInitialized() {
    Log("mediation initialized");
    if (!_interstitial.empty()) SetUpInterstitial();
    if (!_rewarded.empty()) SetUpRewarded();
    if (!_banner.empty()) SetUpBanner();
    if (!_appOpen.empty()) SetUpAppOpen();
    if (!_mrec.empty()) SetUpMrec();
    // This handler uses no member of the adapter, so it needs no `Bound` and goes on reporting
    // after the adapter is destroyed.
    Mediation().OnPaid([](const services::PaidAd& adInfo) { MaxSDK_OnAdRevenuePaidEvent(adInfo); });
}

// The exponent stops at 6: attempt 3 gives 2^3 = 8 seconds, and attempt 9 is cut to 6 and gives
// 64.
float AdsMax::BackOffSeconds(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

void AdsMax::RetryLoad(int& attempt, engine::Tween& pending, const std::string& unit) {
    // Counted before the wait is worked out, so the first failure waits 2 seconds and not 1.
    ++attempt;
    // Stops a retry still waiting for this format, so that no more than one is pending.
    pending.Kill();
    // `unit` is a reference to a member, so the delayed call takes its own copy of the string.
    pending = engine::Tweens::DelayedCall(
        BackOffSeconds(attempt), [unit] { Mediation().Load(unit); }, true);
}

void AdsMax::SetUpInterstitial() {
    // The callbacks are registered before the first Load, so that even a load that ends at once
    // finds them. A successful load sets the retry count back to zero, and the next failure starts
    // again from 2 seconds.
    Mediation().SetEvents(_interstitial, services::AdFormat::Interstitial,
                          {.loaded = Bound([](AdsMax& self) { self._interstitialRetryAttempt = 0; }),
                           .loadFailed = Bound([](AdsMax& self) {
                               self.RetryLoad(self._interstitialRetryAttempt, self._tweenInterstitial,
                                              self._interstitial);
                           }),
                           .displayFailed = Bound([](AdsMax& self) {
                               LogWarning("interstitial failed to display");
                               // RaiseOnce empties the event before calling the handler, so a
                               // handler that starts another show can register a new one without
                               // losing it, and a later hidden callback for the same show has
                               // nobody left to tell.
                               RaiseOnce(self._eventInterstitialClosed, false);
                               Mediation().Load(self._interstitial);
                           }),
                           .displayed = {},
                           .hidden = Bound([](AdsMax& self) {
                               RaiseOnce(self._eventInterstitialClosed, true);
                               Mediation().Load(self._interstitial);
                           }),
                           .rewarded = {}});
    Mediation().Load(_interstitial);
}

void AdsMax::SetUpRewarded() {
    Mediation().SetEvents(_rewarded, services::AdFormat::Rewarded,
                          {.loaded = Bound([](AdsMax& self) { self._rewardedRetryAttempt = 0; }),
                           .loadFailed = Bound([](AdsMax& self) {
                               self.RetryLoad(self._rewardedRetryAttempt, self._tweenRewardedVideo, self._rewarded);
                           }),
                           .displayFailed = Bound([](AdsMax& self) {
                               LogWarning("rewarded ad failed to display");
                               RaiseOnce(self._eventRewarded, false);
                               Mediation().Load(self._rewarded);
                           }),
                           .displayed = {},
                           .hidden = Bound([](AdsMax& self) {
                               // Earning the reward and closing the ad arrive as separate
                               // callbacks. The close passes on whatever the flag holds by then:
                               // true if the reward came first, false if the player left early.
                               RaiseOnce(self._eventRewarded, self._isRewarded);
                               Mediation().Load(self._rewarded);
                           }),
                           .rewarded = Bound([](AdsMax& self) { self._isRewarded = true; })});
    Mediation().Load(_rewarded);
}

void AdsMax::SetUpBanner() {
    // The stand-in service has the banner loaded as soon as it is created.
    Mediation().CreateBanner(_banner);
    _isBannerLoaded = true;
    _eventBannerLoaded.Raise();
    // Hidden at once so that nothing appears until ShowBanner is called.
    Mediation().HideBanner(_banner);
}

void AdsMax::SetUpAppOpen() {
    Mediation().SetEvents(_appOpen, services::AdFormat::AppOpen,
                          {.loaded =
                               [] {
                                   // Runs after every app-open load, reloads included; the manager
                                   // itself lets only the first one count. There is no manager
                                   // until InitAds has added it, hence the check.
                                   if (QuorilAppOpenManager* manager = QuorilAppOpenManager::INSTANCE())
                                       manager->CheckShowAppOpenFirst();
                               },
                           .loadFailed = {},
                           .displayFailed = {},
                           .displayed = {},
                           .hidden = Bound([](AdsMax& self) {
                               RaiseOnce(self._eventAppOpenClosed);
                               Mediation().Load(self._appOpen);
                           }),
                           .rewarded = {}});
    Mediation().Load(_appOpen);
}

void AdsMax::SetUpMrec() {
    Mediation().CreateMrec(_mrec);
    Mediation().HideMrec(_mrec);
}

void AdsMax::ShowInterstitial(std::function<void(bool)> onClosed) {
    // The handler is in place before Show, so a close or failure reported from inside that call
    // still reaches it.
    Replace(_eventInterstitialClosed, std::move(onClosed));
    Mediation().Show(_interstitial, QuorilAdsSdk::placementTemp().value_or(""));
}

bool AdsMax::IsInterstitialReady() { return Mediation().IsReady(_interstitial); }

void AdsMax::ShowRewarded(std::function<void(bool)> onRewarded) {
    Replace(_eventRewarded, std::move(onRewarded));
    // Cleared for each show, or a reward earned in the previous one would count for this one too.
    _isRewarded = false;
    Mediation().Show(_rewarded, QuorilAdsSdk::placementTemp().value_or(""));
}

bool AdsMax::IsRewardedReady() { return Mediation().IsReady(_rewarded); }

void AdsMax::ShowAppOpen(std::function<void()> onClosed) {
    if (_appOpen.empty()) {
        if (onClosed) onClosed();
        return;
    }
    if (!Mediation().IsReady(_appOpen)) {
        // App-open loads have no timed retry, so after a failed load a request like this one is
        // what starts the next.
        Mediation().Load(_appOpen);
        return;
    }
    Replace(_eventAppOpenClosed, std::move(onClosed));
    Mediation().Show(_appOpen, "AppOpen");
}

void AdsMax::ShowBanner() { Mediation().ShowBanner(_banner); }
void AdsMax::HideBanner() { Mediation().HideBanner(_banner); }

void AdsMax::ShowMREC(AdsViewPosition position) {
    if (!_mrec.empty()) Mediation().ShowMrec(_mrec, static_cast<int>(position));
}

void AdsMax::HideMREC() {
    if (!_mrec.empty()) Mediation().HideMrec(_mrec);
}

void AdsMax::Log(const std::string& msg) { engine::Log::Info("AdsMAX: {}", msg); }
void AdsMax::LogWarning(const std::string& msg) { engine::Log::Warning("AdsMAX: {}", msg); }

std::string AdsMax::GetAdsType(const std::string& unitId) {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    // An empty id is turned away first, because it would otherwise match a format whose own id is
    // empty in the config.
    if (!config || unitId.empty()) return "UNKNOWN";
    if (unitId == config->maxInterstitial) return "INTERSTITIAL";
    if (unitId == config->maxRewarded) return "REWARDED";
    if (unitId == config->maxBanner) return "BANNER";
    if (unitId == config->maxAppOpen) return "OPEN_ADS";
    if (unitId == config->maxMREC) return "MREC";
    return "UNKNOWN";
}

void AdsMax::MaxSDK_OnAdRevenuePaidEvent(const services::PaidAd& adInfo) {
    engine::AppStore<services::Analytics>().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                                       {"ad_source", adInfo.network},
                                                                       {"ad_unit_name", adInfo.unitId},
                                                                       {"ad_format", adInfo.format},
                                                                       {"value", adInfo.revenue},
                                                                       {"currency", std::string("USD")}});
    engine::AppStore<services::Attribution>().TrackAdRevenue("applovin_max_sdk", adInfo.revenue, "USD", adInfo.network,
                                                             adInfo.unitId, adInfo.placement);
    // The log-server part reads and clears the placement of the last show, a little later.
    engine::Tweens::DelayedCall(
        kRevenueDelaySeconds,
        [adInfo] {
            const std::string type = GetAdsType(adInfo.unitId);
            // Banner revenue carries a fixed placement and returns before the reset below, so a
            // banner impression paid around a full-screen show does not use up that show's
            // placement.
            if (type == "BANNER") {
                AnalyticsReports::LogAdsRevenue(type, adInfo.revenue, "USD", adInfo.network, adInfo.unitId, "Banner");
                return;
            }
            AnalyticsReports::LogAdsRevenue(type, adInfo.revenue, "USD", adInfo.network, adInfo.unitId,
                                            QuorilAdsSdk::placementTemp().value_or(""));
            QuorilAdsSdk::placementTemp().reset();
        },
        true);
}

}  // namespace Quoril
