#pragma once

#include <map>
#include <string>

#include "engine/ui/CanvasRenderer.h"
#include "sdk/core/SdkSettings.h"

namespace Quoril {

/// Picks the studio logo and the studio's privacy page.
enum class GameStudio : int { M7R = 0, FERNSTALK = 1 };

/// The SDK's configuration for one build, made from the deployment settings that the game installs
/// before the start-up. Fields that only other builds or tools use are kept, unread, so that one
/// configuration serves them all.
struct QuorilConfig {
    GameStudio studio = GameStudio::FERNSTALK;
    engine::Sprite iconGame;  // the game's own icon, unread: the splash shows the studio's logo on both images
    std::string appToken = "qrtk";
    bool freeAds = false;
    // Units of other ad networks and platforms: kept so that one asset serves every build; unread here.
    std::string admobBanner, admobBannerCollapsible, admobInterstitial, admobNative, admobRewarded, admobAppOpen;
    std::string admobBannerIos, admobBannerCollapsibleIos, admobInterstitialIos, admobNativeIos, admobRewardedIos,
        admobAppOpenIos;
    bool admobTestAdsOnDevelopmentBuild = false;
    std::string maxSdkKey;  // the mediation service takes its key from its own build settings
    std::string maxBanner, maxInterstitial, maxRewarded, maxMREC, maxAppOpen;  // empty: format off
    std::string maxBannerIos, maxInterstitialIos, maxRewardedIos, maxMRECIos, maxAppOpenIos;
    std::string maxBannerBottom, maxBannerBottomIos;
    std::string ironKey, ironRewarded;
    std::string adjustAppToken;
    std::string logServerUrl;
    std::string caFile;
    std::map<std::string, std::string> remoteConfig;
    AdsMode ads = AdsMode::Normal;
    std::string storePageUrl, privacyUrlM7R, privacyUrlFernStalk;
    std::string recordPassphrase;
    std::string appVersion;
    std::string packageId;
    float logTimeoutSeconds = 15.0f;  // bounds a log request, so a silent server cannot hold the queue

    static constexpr const char* s_rootFolderName = "QuorilSdk";

    /// The installed configuration, or null when the game installed none.
    [[nodiscard]] static QuorilConfig* CONFIG();
    /// Makes the configuration of this launch from the settings (and trims it).
    static void Install(const SdkSettings& settings);
    /// Trims the configuration's texts.
    static void Init();
    static void TrimAllStringFields(QuorilConfig& cfg);
};

}  // namespace Quoril
