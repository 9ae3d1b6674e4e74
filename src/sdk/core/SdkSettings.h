#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Quoril {

/// How the stand-in ad network answers: ads load and play, never load, or load and fail to show.
enum class AdsMode { Normal, NoFill, FailDisplay };

/// The deployment values the SDK needs, read from the application's settings. The SDK never reads
/// a file itself: the game hands this to the start-up.
struct SdkSettings {
    std::string logServerUrl = "https://localhost:8181/log/v2";
    std::string caFile;  // empty: the system's authorities only
    std::map<std::string, std::string> remoteConfig;
    AdsMode ads = AdsMode::Normal;
    std::string studio = "FERNSTALK";
    std::string appToken;
    std::string attributionToken;
    bool freeAds = false;
    std::string bannerUnit, interstitialUnit, rewardedUnit, mrecUnit, appOpenUnit;
    std::string storePageUrl;
    std::string privacyUrlM7R;
    std::string privacyUrlFernStalk;
    std::string recordPassphrase;
    std::string appVersion = "1.1";
    std::string packageId;
};

/// Takes the values from the settings object; top-level keys it does not know are left alone (they
/// belong to other parts of the game). A value the SDK cannot use (a wrong kind, an ads mode or
/// studio it does not know, a log server that is not http or https, a certificate file that does
/// not exist, an unknown ad unit) throws `std::invalid_argument` whose text names the key.
[[nodiscard]] SdkSettings ReadSdkSettings(const nlohmann::json& settings);

}  // namespace Quoril
