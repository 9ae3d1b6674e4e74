#pragma once

#include <functional>

namespace Quoril {

enum class AdsViewPosition : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

/// The ad adapter behind the facade; a phone build would drive its mediation library here.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    /// `onClosed(shown)` once the ad has closed, or with false when it failed as it opened.
    virtual void ShowInterstitial(std::function<void(bool)> onClosed) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    virtual void ShowRewarded(std::function<void(bool)> onRewarded) = 0;
    [[nodiscard]] virtual bool IsRewardedReady() = 0;
    virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ReloadBanner() = 0;
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Quoril
