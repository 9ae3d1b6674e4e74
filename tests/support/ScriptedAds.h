#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "sdk/ads/IAdsManager.h"

namespace testing_support {

/// What a test's ad network does and did: which ads are ready, whether a rewarded ad pays at once
/// or waits for the test to answer through `pending`, and how many of each it showed.
struct AdsScript {
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool holdRewarded = false;
    int interstitials = 0;
    int rewarded = 0;
    std::function<void(bool)> pending;
};

/// An ad network played from an `AdsScript` the test keeps: ads close at once; banners do nothing.
class ScriptedAds final : public Quoril::IAdsManager {
public:
    explicit ScriptedAds(std::shared_ptr<AdsScript> script = std::make_shared<AdsScript>())
        : _script(std::move(script)) {}

    void ShowInterstitial(std::function<void(bool)> onClosed) override {
        ++_script->interstitials;
        if (onClosed) onClosed(true);
    }
    bool IsInterstitialReady() override { return _script->interstitialReady; }
    void ShowRewarded(std::function<void(bool)> onRewarded) override {
        ++_script->rewarded;
        if (_script->holdRewarded)
            _script->pending = std::move(onRewarded);
        else if (onRewarded)
            onRewarded(true);
    }
    bool IsRewardedReady() override { return _script->rewardedReady; }
    void ShowAppOpen(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ReloadBanner() override {}
    void ShowMREC(Quoril::AdsViewPosition) override {}
    void HideMREC() override {}

private:
    std::shared_ptr<AdsScript> _script;
};

}  // namespace testing_support
