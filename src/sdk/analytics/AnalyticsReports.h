#pragma once

#include <string>
#include <vector>

#include "sdk/log/LogValue.h"

namespace Quoril {

enum class GameLoggerAdsType : int { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };
enum class GameLoggerAdsState : int { SHOW = 0, COMPLETE = 1, FAIL = 2 };
enum class GameLoggerLevelPlayState : int { PLAY = 0, WIN = 1, LOSE = 2 };

[[nodiscard]] const char* NameOf(GameLoggerAdsType type);
[[nodiscard]] const char* NameOf(GameLoggerAdsState state);
[[nodiscard]] const char* NameOf(GameLoggerLevelPlayState state);

/// Where every analytics report of the SDK leaves: the gates (start-up finished, the remote
/// logging switch), the throttles, and the hand-over to the log client and the analytics service.
/// The front door offers these to the game; the ads facade reports through them directly, since
/// it sits below the front door.
class AnalyticsReports {
public:
    static void LogEvent(const std::string& eventName, std::vector<LogValue> keyValues);
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, const std::string& placement,
                       std::vector<LogValue> keyValues);
    static void LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                              const std::string& networkName, const std::string& adsUnit, const std::string& placement);
    static void LogPlay(GameLoggerLevelPlayState state, std::vector<LogValue> keyValues);
    static void Log(const std::string& logName, std::vector<LogValue> keyValues);

private:
    [[nodiscard]] static bool LoggingOn();
    [[nodiscard]] static bool Throttled(float& lastTime);
};

}  // namespace Quoril
