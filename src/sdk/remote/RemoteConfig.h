#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Quoril {

/// The interstitial rules of one placement.
struct InterstitialConfig {
    std::optional<std::string> placement;
    float timeStartShow = 60.0f;
    float timeBetween = 30.0f;
    int sessionToShow = 1;
    bool enable = true;
    bool adsBreakEnable = true;
};

/// The ad pacing numbers, sent as one remote key holding JSON.
struct AdsConfig {
    bool adsBreakEnable = true;
    bool isAdsBreakSmallRect = false;
    float timeStartToShowBanner = 0.0f;
    float timeStartToShowMREC = 0.0f;
    float timeStartToShowAppOpen = 0.0f;
    bool showAppOpenFirst = true;
    float timeBetweenShowBannerCollapsible = 30.0f;
    std::optional<std::vector<InterstitialConfig>> listInterConfig;
    float timeStartToShowInter = 60.0f;
    float timeBetweenShowInter = 30.0f;

    [[nodiscard]] const InterstitialConfig* GetInterstitialConfig(const std::optional<std::string>& placement) const;
    [[nodiscard]] bool IsAdsBreakEnable(const std::optional<std::string>& placement) const;
};

/// The app's remote switches and the ad pacing. `CONFIG()` holds the defaults until the remote
/// values of the launch arrive, and is then replaced whole.
class RemoteConfig {
public:
    int testInt = 12;
    std::string testStr = "hello12";
    int upAppVersion = -1;
    std::optional<std::string> adsConfigStr;
    bool logEnable = true;
    bool checkNoInternetEnable = false;
    std::shared_ptr<AdsConfig> adsConfig = std::make_shared<AdsConfig>();  // null: no pacing block
    bool adsBreakEnable = true;
    bool adsBannerEnable = true;
    bool ratingEnabled = true;
    bool characterSkinUnlockEnable = true;
    std::optional<std::string> miniGameEnable;

    [[nodiscard]] static std::shared_ptr<RemoteConfig>& CONFIG();
    [[nodiscard]] static bool isTestMode();
    static void SetTestMode();
    /// Raised after each load of the remote values, once `CONFIG` holds them.
    [[nodiscard]] static engine::Event<>& eventLoadConfigComplete();

    /// A new configuration from remote key texts; keys that name no field are ignored. Throws
    /// `std::invalid_argument` for a text that does not fit its field.
    [[nodiscard]] static RemoteConfig FromRemoteValues(const std::map<std::string, std::string>& values);
    /// The mapped fields as JSON, for the log.
    [[nodiscard]] std::string ToJson() const;

    void DecodeData();
    void Init() {}

    [[nodiscard]] bool IsUpAppVersion() const;
    [[nodiscard]] bool IsShowAppOpenFirst() const;
    [[nodiscard]] float GetTimeStartToShowBanner() const;
    [[nodiscard]] float GetTimeStartToShowMREC() const;
    [[nodiscard]] float GetTimeStartToShowAppOpen() const;
    [[nodiscard]] float GetTimeBetweenShowBannerCollapsible() const;
    [[nodiscard]] bool CheckInterstitialAvaiableInThisSession(const std::optional<std::string>& interPlacement) const;
    [[nodiscard]] float GetTimeStartToShowInterstitial(const std::optional<std::string>& interPlacement) const;
    [[nodiscard]] float GetTimeBetweenShowInterstitial(const std::optional<std::string>& interPlacement) const;
    [[nodiscard]] bool IsAdsBreakEnable(const std::optional<std::string>& placement) const;
    [[nodiscard]] bool IsAdsBreakSmallRect() const;
    [[nodiscard]] bool IsBlockInterstitial(const std::optional<std::string>& placment) const;
};

/// Starts the analytics and remote configuration services and takes in the remote values once per
/// launch. Every continuation arrives on the main thread.
class FirebaseManager {
public:
    static void Init();
    static void LoadRemoteConfig();
    static void Log(const std::string& key);
    static void EventLogin();
    [[nodiscard]] static bool firebaseInitialized();
    /// In-app defaults, read by `GetStringValueConfig` while no remote value can be read yet.
    [[nodiscard]] static std::map<std::string, nlohmann::json>& defaultConfig();
    /// Single remote values, with the given fallback (no callers in the game).
    [[nodiscard]] static std::string GetStringValueConfig(const std::string& key, const std::string& def);
    [[nodiscard]] static int GetIntValueConfig(const std::string& key, int def);
    [[nodiscard]] static bool GetBoolValueConfig(const std::string& key, bool def);
    [[nodiscard]] static float GetFloatValueConfig(const std::string& key, float def);
};

}  // namespace Quoril
