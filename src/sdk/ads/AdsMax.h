#pragma once

#include <functional>
#include <memory>
#include <string>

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

private:
    void OnInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    void SetUpMrec();
    void RetryLoad(int& attempt, engine::Tween& pending, const std::string& unit);
    void CallInterstitialClosed(bool shown);
    void CallRewarded(bool earned);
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
    std::function<void(bool)> _eventInterstitialClosed;
    std::function<void(bool)> _eventRewarded;
    std::function<void()> _eventAppOpenClosed;
    engine::Event<> _eventBannerLoaded;
    std::string _interstitial, _rewarded, _banner, _appOpen, _mrec;
    std::shared_ptr<AdsMax*> _self = std::make_shared<AdsMax*>(this);
};

}  // namespace Quoril
