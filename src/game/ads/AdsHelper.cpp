/*
 * Turns a placement into an SDK request once the game's own switches and the SDK's readiness
 * checks have passed. The enum overloads only translate to strings, and the string overloads do
 * the work. A break request checks availability, pushes a popup, waits, closes it and then takes
 * the ordinary interstitial path. A rewarded request with no ad ready answers its callback itself.
 */
#include "game/ads/AdsHelper.h"

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/data/DataAds.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/MiniGameConfig.h"
#include "game/hud/UINotificationText.h"
#include "game/log/LogHelper.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {
namespace {

constexpr float kBreakSeconds = 2.0f;  // game time the break popup stays before the ad

std::string CurrentTitle() {
    MiniGameConfig* current = MiniGameStatic::current();
    return current ? std::string(ToString(current->Type())) : std::string("home");
}

engine::Task<> RunBreak(AdsPlacement placement) {
    const std::string name = InterstitialName(placement);
    // Checked before the popup so that no break opens without an ad to follow; ShowInterstitial
    // asks again because availability can change during the wait.
    if (!Quoril::QuorilAdsSdk::CheckShowInterstitialAble(name)) co_return;
    if (Quoril::RemoteConfig::CONFIG()->adsBreakEnable) {
        // The break is optional: a stack busy with another push gets no popup, only the ad.
        engine::Ref<LFramework::View> popup =
            co_await LFramework::ViewHelper::PushAsync(FactoryPrefab::adsBreakPopup());
        if (popup) {
            co_await engine::Delay(kBreakSeconds);
            // A scene change may have closed and destroyed the popup meanwhile.
            if (popup && !popup->isClosing()) popup->Close();
        }
    }
    AdsHelper::ShowInterstitial(placement);
}

}  // namespace

void AdsHelper::ShowBanner() {
    // Both the remote switch and the saved one must be on; hiding asks neither, so it goes through
    // whatever they say.
    if (Quoril::RemoteConfig::CONFIG()->adsBannerEnable && DataAds::bannerEnabled().value())
        Quoril::QuorilAdsSdk::ShowBanner();
}

void AdsHelper::HideBanner() { Quoril::QuorilAdsSdk::HideBanner(); }

void AdsHelper::ShowInterstitial(AdsPlacement placement) { ShowInterstitial(InterstitialName(placement)); }

void AdsHelper::ShowInterstitial(const std::string& placement) {
    if (!Quoril::QuorilAdsSdk::CheckShowInterstitialAble(placement)) return;
    // Only an ad that was seen is the first view.
    Quoril::QuorilAdsSdk::ShowInterstitial(placement,
                                           [](bool shown) {
                                               if (shown) LogHelper::ViewFirstInter();
                                           },
                                           {"minigame_title", CurrentTitle()});
}

bool AdsHelper::IsInterstitialOKToShow(AdsPlacement placement) {
    return IsInterstitialOKToShow(InterstitialName(placement));
}

bool AdsHelper::IsInterstitialOKToShow(const std::string& placement) {
    return Quoril::QuorilAdsSdk::CheckShowInterstitialAble(placement);
}

void AdsHelper::ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement) {
    if (Quoril::QuorilAdsSdk::IsRewardedReady()) {
        // The callback is moved away here, so this branch must return before the code below uses
        // it.
        Quoril::QuorilAdsSdk::ShowRewarded(std::move(onReward), RewardedName(placement), {});
        return;
    }
    UINotificationText::Push(kNoAdsMessage);
    // An empty std::function throws when called, so a caller that passes none gets only the toast.
    if (onReward) onReward(false);
}

void AdsHelper::ShowInterstitialBreak(AdsPlacement placement) { RunBreak(placement); }

}  // namespace Game
