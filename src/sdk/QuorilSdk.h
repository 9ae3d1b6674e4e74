#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsReports.h"
#include "sdk/core/LaunchState.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/log/LogValue.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/messages/Messages.h"

#include <functional>

namespace Quoril {

/// The SDK's front door: its one-time start-up, which starts every other area in turn, and the
/// analytics reports (made in `AnalyticsReports`). The launch state is the leaf `LaunchState`, so
/// that the areas below can read it without coming back up here.
class QuorilSdk {
public:
    using State = LaunchState;
    [[nodiscard]] static State& state() { return LaunchState::Current(); }
    [[nodiscard]] static std::int64_t timeFirstOpen() { return state().timeFirstOpen; }
    [[nodiscard]] static bool isInitialized() { return state().isInitialized; }
    [[nodiscard]] static int abTestId() { return state().abTestId; }
    [[nodiscard]] static int session() { return state().session; }
    [[nodiscard]] static int countPlay() { return state().countPlay; }

    /// Hands over this launch's deployment values; the game calls it before the splash starts.
    static void Configure(const SdkSettings& settings);
    /// The one-time start-up, run by the splash. Throws when a step cannot start (no attribution
    /// token); the later steps are then left undone.
    static void InitOnStartup();

    static void LogEvent(const std::string& eventName, std::vector<LogValue> keyValues);
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, const std::string& placement,
                       std::vector<LogValue> keyValues);
    static void LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                              const std::string& networkName, const std::string& adsUnit, const std::string& placement);
    static void LogPlay(GameLoggerLevelPlayState state, std::vector<LogValue> keyValues);
    static void Log(const std::string& logName, std::vector<LogValue> keyValues);
    static void SetAbTestId(int abTestId) { state().abTestId = abTestId; }
    static void ShowRating();
    /// The log server's configuration text read as a T, or `defaultValue` (no callers in the game).
    template <class T>
    [[nodiscard]] static T GetData(T defaultValue) {
        return QuorilLog::GetData<T>(std::move(defaultValue));
    }

    // User and leaderboard queries over the session client; without a client they answer at once.
    static void UpdateUserInfo(const std::vector<LogValue>& keyValues);
    static void GetMyUserInfo(const std::vector<std::string>& keys, std::function<void(const SCUserInfo*)> callback);
    static void GetUserInfo(const std::string& userId, const std::vector<std::string>& keys,
                            std::function<void(const SCUserInfo*)> callback);
    static void GetTopRank(int boardId, int numRow, const std::vector<std::string>& key,
                           std::function<void(const SCLeaderBoard*)> callback);
    static void GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::vector<std::string>& key,
                                std::function<void(const SCMyRank*)> callback);
    static void GetMyRank(int boardId, const std::vector<std::string>& key,
                          std::function<void(const SCMyRank*)> callback);

    static constexpr const char* kPrefTimeFirstOpen = LaunchState::kPrefTimeFirstOpen;
    static constexpr const char* kPrefSession = LaunchState::kPrefSession;
    static constexpr const char* kPrefCountPlay = LaunchState::kPrefCountPlay;

private:
    static void ReadLaunchRecord();
};

}  // namespace Quoril
