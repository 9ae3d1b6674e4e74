#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "sdk/ads/IAdsManager.h"

namespace services {
struct PaidAd;
}

namespace Quoril {

/// The ad adapter over the mediation service: keeps one ad of each full-screen format loaded,
/// reloads after every show, backs off after failed loads, and routes paid impressions to the
/// revenue report. A format whose unit id is empty is never set up.
class AdsMax final : public IAdsManager {
public:
    AdsMax();
    ~AdsMax() override;
    AdsMax(const AdsMax&) = delete;
    AdsMax& operator=(const AdsMax&) = delete;

    void ShowInterstitial(std::function<void(bool)> onClosed) override;
    [[nodiscard]] bool IsInterstitialReady() override;
    void ShowRewarded(std::function<void(bool)> onRewarded) override;
    [[nodiscard]] bool IsRewardedReady() override;
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ReloadBanner() override {}
    void ShowMREC(AdsViewPosition position) override;
    void HideMREC() override;

    /// "INTERSTITIAL", "REWARDED", "BANNER", "OPEN_ADS", "MREC" or "UNKNOWN".
    [[nodiscard]] static std::string GetAdsType(const std::string& unitId);
    /// Seconds before the next load after `attempt` failures in a row: 2, 4, ... 64.
    [[nodiscard]] static float BackOffSeconds(int attempt);
    static void MaxSDK_OnAdRevenuePaidEvent(const services::PaidAd& adInfo);
    /// The adapter's own log lines, "AdsMAX: " and the message.
    static void Log(const std::string& msg);
    static void LogWarning(const std::string& msg);

    [[nodiscard]] int interstitialRetryAttempt() const noexcept { return _interstitialRetryAttempt; }
    [[nodiscard]] int rewardedRetryAttempt() const noexcept { return _rewardedRetryAttempt; }
    /// Raised when the banner has loaded.
    [[nodiscard]] engine::Event<>& eventBannerLoaded() noexcept { return _eventBannerLoaded; }
    /// The closes of the full-screen ad now showing: the interstitial's with whether it was seen,
    /// the rewarded ad's with whether the reward was earned. Their handlers hear that close once;
    /// a show puts its own caller's handler in place of whatever was added before.
    [[nodiscard]] engine::Event<bool>& eventInterstitialClosed() noexcept { return _eventInterstitialClosed; }
    [[nodiscard]] engine::Event<bool>& eventRewarded() noexcept { return _eventRewarded; }
    [[nodiscard]] engine::Event<>& eventAppOpenClosed() noexcept { return _eventAppOpenClosed; }

private:
    void OnInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    void SetUpMrec();
    void RetryLoad(int& attempt, engine::Tween& pending, const std::string& unit);
    template <class... Args>
    static void Replace(engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
        event.Clear();
        if (handler) event.Add(std::move(handler));
    }
    /// Taken out first: a handler told once is not told again by a later event of the same show.
    template <class... Args>
    static void RaiseOnce(engine::Event<Args...>& event, std::type_identity_t<Args>... args) {
        std::exchange(event, {}).Raise(args...);
    }
    /// A handler for the mediation service, which outlives this adapter: it reaches the adapter
    /// while it lives and does nothing once it is gone.
    template <class F>
    [[nodiscard]] std::function<void()> Bound(F handler) {
        return [alive = std::weak_ptr<AdsMax*>(_self), handler] {
            if (const auto self = alive.lock()) handler(**self);
        };
    }

    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    bool _isRewarded = false;
    bool _isBannerLoaded = false;
    engine::Tween _tweenInterstitial;
    engine::Tween _tweenRewardedVideo;
    engine::Event<bool> _eventInterstitialClosed;
    engine::Event<bool> _eventRewarded;
    engine::Event<> _eventBannerLoaded;
    engine::Event<> _eventAppOpenClosed;
    std::string _interstitial, _rewarded, _banner, _appOpen, _mrec;
    std::shared_ptr<AdsMax*> _self = std::make_shared<AdsMax*>(this);
};

}  // namespace Quoril
