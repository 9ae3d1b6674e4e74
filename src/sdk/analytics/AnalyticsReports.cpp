/*
 * Turns events from the game and the ads into entries for QuorilLog, and sends a few ad events to
 * Firebase as well. A report first passes its gates, then gets its fixed fields appended behind
 * the caller's key-value list, and goes out under a log name such as log_evt or log_ads. The
 * start-up flag, the throttle stamps and the play counter live in LaunchState; a report made
 * before the flag is set is dropped, not queued.
 */
#include "sdk/analytics/AnalyticsReports.h"

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/LaunchState.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"

namespace Quoril {
namespace {

constexpr float kLogThrottleSeconds = 0.3f;

std::vector<LogValue> With(std::vector<LogValue> list, std::initializer_list<LogValue> extra) {
    list.insert(list.end(), extra.begin(), extra.end());
    return list;
}

}  // namespace

// The names are indexed by the enum's number, so a new or moved enumerator needs the same change
// here.
const char* NameOf(GameLoggerAdsType type) {
    static constexpr const char* kNames[] = {"INTERSTITIAL", "REWARDED", "REWARDED_INTER", "OPEN_ADS"};
    return kNames[static_cast<int>(type)];
}
const char* NameOf(GameLoggerAdsState state) {
    static constexpr const char* kNames[] = {"SHOW", "COMPLETE", "FAIL"};
    return kNames[static_cast<int>(state)];
}
const char* NameOf(GameLoggerLevelPlayState state) {
    static constexpr const char* kNames[] = {"PLAY", "WIN", "LOSE"};
    return kNames[static_cast<int>(state)];
}

// With no remote configuration, logging counts as on; only a present one can switch it off.
bool AnalyticsReports::LoggingOn() {
    const auto& config = RemoteConfig::CONFIG();
    return LaunchState::Current().isInitialized && (!config || config->logEnable);
}

// Only an accepted report moves the stamp, so a steady stream still gets through: after one at
// 10.0 s, 10.2 is dropped and 10.4 passes.
bool AnalyticsReports::Throttled(float& lastTime) {
    const auto now = static_cast<float>(engine::GetTime().unscaledTime());
    if (now - lastTime < kLogThrottleSeconds) return true;
    lastTime = now;
    return false;
}

void AnalyticsReports::LogEvent(const std::string& eventName, std::vector<LogValue> keyValues) {
    if (!LoggingOn()) return;
    QuorilLog::Log("log_evt", With(std::move(keyValues), {"eventName", eventName}));
}

void AnalyticsReports::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState adsState, const std::string& placement,
                              std::vector<LogValue> keyValues) {
    // The switch is asked first, so a report dropped by it leaves the stamp alone. One stamp
    // serves all ad types, and a throttled report skips the Firebase event below too.
    if (!LoggingOn() || Throttled(LaunchState::Current().lastTimeLogAds)) return;
    QuorilLog::Log("log_ads", With(std::move(keyValues),
                                   {"type", NameOf(adsType), "state", NameOf(adsState), "placement", placement}));
    using T = GameLoggerAdsType;
    using S = GameLoggerAdsState;
    if (adsType == T::INTERSTITIAL && adsState == S::SHOW) FirebaseManager::Log("ad_show_interstitial");
    if (adsType == T::REWARDED && adsState == S::SHOW) FirebaseManager::Log("ad_show_rewarded");
    if (adsType == T::REWARDED && adsState == S::COMPLETE) FirebaseManager::Log("ad_complete_rewarded");
}

void AnalyticsReports::LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                                     const std::string& networkName, const std::string& adsUnit,
                                     const std::string& placement) {
    // Revenue waits for the start-up only: neither the remote switch nor the throttle is asked
    // here.
    if (!LaunchState::Current().isInitialized) return;
    QuorilLog::Log("log_revenue", {"type", type.empty() ? std::string("INTERSTITIAL") : type, "revenue", revenue,
                                   "currency", currency, "networkName", networkName, "adsUnit", adsUnit, "placement",
                                   placement.empty() ? std::string("UNKNOWN") : placement});
}

void AnalyticsReports::LogPlay(GameLoggerLevelPlayState playState, std::vector<LogValue> keyValues) {
    LaunchState& launch = LaunchState::Current();
    // Counted and stored before the gates, so a play is kept even when its report is dropped.
    if (playState == GameLoggerLevelPlayState::PLAY) {
        engine::AppStore<engine::Preferences>().SetInt(LaunchState::kPrefCountPlay, ++launch.countPlay);
    }
    if (!LoggingOn() || Throttled(launch.lastTimeLogPlay)) return;
    QuorilLog::Log("log_play", With(std::move(keyValues), {"state", NameOf(playState)}));
}

void AnalyticsReports::Log(const std::string& logName, std::vector<LogValue> keyValues) {
    if (!LoggingOn()) return;
    QuorilLog::Log(logName, keyValues);
}

}  // namespace Quoril
