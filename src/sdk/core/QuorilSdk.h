#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/SdkSettings.h"
#include "sdk/log/LogValue.h"
#include "sdk/session/Messages.h"

#include <functional>

namespace Quoril {

enum class GameLoggerAdsType : int { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };
enum class GameLoggerAdsState : int { SHOW = 0, COMPLETE = 1, FAIL = 2 };
enum class GameLoggerLevelPlayState : int { PLAY = 0, WIN = 1, LOSE = 2 };

/// The SDK's front door: its one-time start-up and the analytics reports. The state lives in the
/// application's store, so that each launch (and each test) starts from the values below.
class QuorilSdk {
public:
    struct State {
        std::int64_t timeFirstOpen = 0;
        bool isInitialized = false;
        int abTestId = -1;
        int session = 1;
        int countPlay = 0;
        float lastTimeLogAds = 0.0f;
        float lastTimeLogPlay = 0.0f;
    };
    [[nodiscard]] static State& state();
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

    static constexpr const char* kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr const char* kPrefSession = "pref_session";
    static constexpr const char* kPrefCountPlay = "pref_count_play";

private:
    static void ReadLaunchRecord();
    [[nodiscard]] static bool LoggingOn();
    [[nodiscard]] static bool Throttled(float& lastTime);
};

[[nodiscard]] const char* NameOf(GameLoggerAdsType type);
[[nodiscard]] const char* NameOf(GameLoggerAdsState state);
[[nodiscard]] const char* NameOf(GameLoggerLevelPlayState state);

}  // namespace Quoril
