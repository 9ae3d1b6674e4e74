/*
 * Builds the launch's configuration from the game's settings and owns it in the application's
 * store. Install copies the settings over the defaults, puts the result in the slot and has Init
 * trim its texts; CONFIG then hands out a plain pointer to it. That pointer is borrowed: a second
 * Install destroys the object behind it, so it should not be kept.
 */
#include "sdk/core/QuorilConfig.h"

#include <memory>

#include "engine/core/Application.h"

namespace Quoril {
namespace {

struct ConfigSlot {
    std::unique_ptr<QuorilConfig> s_config;
};

// Blanks inside the text stay: " a b " has its first other character at 1 and its last at 3, so 3
// - 1 + 1 = 3 characters are kept, "a b". A text of blanks alone becomes empty.
std::string Trimmed(const std::string& text) {
    const char* blank = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

QuorilConfig* QuorilConfig::CONFIG() { return engine::AppStore<ConfigSlot>().s_config.get(); }

void QuorilConfig::Install(const SdkSettings& settings) {
    auto config = std::make_unique<QuorilConfig>();
    // Any text but "M7R" falls to FERNSTALK; ReadSdkSettings lets only those two names through.
    config->studio = settings.studio == "M7R" ? GameStudio::M7R : GameStudio::FERNSTALK;
    // An empty token counts as not given, so the default of the struct stays.
    if (!settings.appToken.empty()) config->appToken = settings.appToken;
    config->freeAds = settings.freeAds;
    config->maxBanner = settings.bannerUnit;
    config->maxInterstitial = settings.interstitialUnit;
    config->maxRewarded = settings.rewardedUnit;
    config->maxMREC = settings.mrecUnit;
    config->maxAppOpen = settings.appOpenUnit;
    config->adjustAppToken = settings.attributionToken;
    config->logServerUrl = settings.logServerUrl;
    config->caFile = settings.caFile;
    config->remoteConfig = settings.remoteConfig;
    config->ads = settings.ads;
    config->storePageUrl = settings.storePageUrl;
    config->privacyUrlM7R = settings.privacyUrlM7R;
    config->privacyUrlFernStalk = settings.privacyUrlFernStalk;
    config->recordPassphrase = settings.recordPassphrase;
    config->appVersion = settings.appVersion;
    config->packageId = settings.packageId;
    // Stored before Init, which trims whatever CONFIG returns; the other way round the new texts
    // would stay untrimmed.
    engine::AppStore<ConfigSlot>().s_config = std::move(config);
    Init();
}

void QuorilConfig::Init() {
    if (QuorilConfig* config = CONFIG()) TrimAllStringFields(*config);
}

// Works from a list written by hand, so a new text field has to be added to it or it stays
// untrimmed. The remoteConfig values are not in the list and keep their blanks. An attribution
// token of blanks alone becomes empty here, and AdjustManager then refuses it. The passphrase and
// the file path lose their outer blanks too.
void QuorilConfig::TrimAllStringFields(QuorilConfig& cfg) {
    // A unit id pasted with a trailing line break would name no unit at all.
    for (std::string* field : {&cfg.appToken,
                               &cfg.admobBanner,
                               &cfg.admobBannerCollapsible,
                               &cfg.admobInterstitial,
                               &cfg.admobNative,
                               &cfg.admobRewarded,
                               &cfg.admobAppOpen,
                               &cfg.admobBannerIos,
                               &cfg.admobBannerCollapsibleIos,
                               &cfg.admobInterstitialIos,
                               &cfg.admobNativeIos,
                               &cfg.admobRewardedIos,
                               &cfg.admobAppOpenIos,
                               &cfg.maxSdkKey,
                               &cfg.maxBanner,
                               &cfg.maxInterstitial,
                               &cfg.maxRewarded,
                               &cfg.maxMREC,
                               &cfg.maxAppOpen,
                               &cfg.maxBannerIos,
                               &cfg.maxInterstitialIos,
                               &cfg.maxRewardedIos,
                               &cfg.maxMRECIos,
                               &cfg.maxAppOpenIos,
                               &cfg.maxBannerBottom,
                               &cfg.maxBannerBottomIos,
                               &cfg.ironKey,
                               &cfg.ironRewarded,
                               &cfg.adjustAppToken,
                               &cfg.logServerUrl,
                               &cfg.caFile,
                               &cfg.storePageUrl,
                               &cfg.privacyUrlM7R,
                               &cfg.privacyUrlFernStalk,
                               &cfg.recordPassphrase,
                               &cfg.appVersion,
                               &cfg.packageId})
        *field = Trimmed(*field);
}

}  // namespace Quoril
