/*
 * Starts the SDK once per launch and passes the game's calls on to the areas that do the work.
 * Start-up first fills the shared LaunchState from the preferences, then initialises each area in
 * turn and sets isInitialized last. Reports go straight to AnalyticsReports without looking at
 * that flag. User and ranking queries do check it and also need a ServerLogger; lacking either,
 * they answer with null at once, otherwise they listen for the reply and send the request.
 */
#include "sdk/QuorilSdk.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/analytics/AdjustManager.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"
#include "sdk/session/ServerLogger.h"

namespace Quoril {
namespace {

engine::Preferences& Prefs() { return engine::AppStore<engine::Preferences>(); }

/// The stored first-open time, or 0 when it is missing or damaged (then it is recorded afresh).
std::int64_t StoredFirstOpen() {
    const std::string text = Prefs().GetString(QuorilSdk::kPrefTimeFirstOpen, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1700000000x" stops short of the end and is refused, as are
    // "-5" and a value too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        engine::Log::Warning("{} holds '{}', not a time; recording it again", QuorilSdk::kPrefTimeFirstOpen, text);
        return 0;
    }
    return value;
}

}  // namespace

void QuorilSdk::Configure(const SdkSettings& settings) { QuorilConfig::Install(settings); }

void QuorilSdk::ReadLaunchRecord() {
    State& s = state();
    s.timeFirstOpen = StoredFirstOpen();
    // Zero covers both a first launch and a damaged entry. A good stored time is never rewritten,
    // so it stays fixed across launches.
    if (s.timeFirstOpen == 0) {
        s.timeFirstOpen = AppUtils::CurrentTimeSeconds();
        Prefs().SetString(kPrefTimeFirstOpen, std::to_string(s.timeFirstOpen));
    }
    s.countPlay = Prefs().GetInt(kPrefCountPlay, 0);
    // Counts from 1: a first launch reads 0 and becomes 1, a stored 7 becomes 8. It is written
    // back here, before the areas start, so a launch whose start-up fails later on still counts.
    s.session = Prefs().GetInt(kPrefSession, 0) + 1;
    Prefs().SetInt(kPrefSession, s.session);
}

void QuorilSdk::InitOnStartup() {
    engine::Log::Info("Quoril SDK RuntimeInit");
    // Runs ahead of the areas below, so that the launch state they can read is already filled in.
    ReadLaunchRecord();
    engine::Log::Info("Game Start Session {}", state().session);
    QuorilConfig::Init();
    QuorilLog::Init();
    AdjustManager::Init();
    FirebaseManager::Init();
    QuorilAdsSdk::InitAds();
    // Set last: if a step above throws, this stays false and the queries below keep answering
    // null.
    state().isInitialized = true;
}

void QuorilSdk::LogEvent(const std::string& eventName, std::vector<LogValue> keyValues) {
    AnalyticsReports::LogEvent(eventName, std::move(keyValues));
}

void QuorilSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState adsState, const std::string& placement,
                       std::vector<LogValue> keyValues) {
    AnalyticsReports::LogAds(adsType, adsState, placement, std::move(keyValues));
}

void QuorilSdk::LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                              const std::string& networkName, const std::string& adsUnit,
                              const std::string& placement) {
    AnalyticsReports::LogAdsRevenue(type, revenue, currency, networkName, adsUnit, placement);
}

void QuorilSdk::LogPlay(GameLoggerLevelPlayState playState, std::vector<LogValue> keyValues) {
    AnalyticsReports::LogPlay(playState, std::move(keyValues));
}

void QuorilSdk::Log(const std::string& logName, std::vector<LogValue> keyValues) {
    AnalyticsReports::Log(logName, std::move(keyValues));
}

void QuorilSdk::ShowRating() { PopupRating::ShowRate(); }

void QuorilSdk::UpdateUserInfo(const std::vector<LogValue>& keyValues) {
    // Before start-up is done, or without a client, the update is dropped silently and not kept
    // for later.
    if (state().isInitialized && ServerLogger::Instance()) ServerLogger::Instance()->UpdateProperty(nullptr, keyValues);
}

void QuorilSdk::GetMyUserInfo(const std::vector<std::string>& keys, std::function<void(const SCUserInfo*)> callback) {
    // Shares the path of GetUserInfo, including its immediate null answer.
    GetUserInfo({}, keys, std::move(callback));
}

// The forwarders stay subscribed, so every later reply of the kind also reaches earlier callers.
void QuorilSdk::GetUserInfo(const std::string& userId, const std::vector<std::string>& keys,
                            std::function<void(const SCUserInfo*)> callback) {
    ServerLogger* client = ServerLogger::Instance();
    if (!state().isInitialized || !client) {
        // The callback runs before this call returns, so a caller must be ready for it, and for
        // null, at once.
        if (callback) callback(nullptr);
        return;
    }
    // Subscribed before the request goes out, so a quick reply cannot be missed. The callback gets
    // a pointer to the event's own argument; copy whatever is needed after it returns.
    client->OnUserInfo.Add(*client, [callback](const SCUserInfo& reply) {
        if (callback) callback(&reply);
    });
    client->GetUserInfo(userId, keys);
}

void QuorilSdk::GetTopRank(int boardId, int numRow, const std::vector<std::string>& key,
                           std::function<void(const SCLeaderBoard*)> callback) {
    ServerLogger* client = ServerLogger::Instance();
    if (!state().isInitialized || !client) {
        if (callback) callback(nullptr);
        return;
    }
    client->OnLeaderBoard.Add(*client, [callback](const SCLeaderBoard& reply) {
        if (callback) callback(&reply);
    });
    // Rows are asked for from 0, so numRow 10 requests the first ten of the board.
    client->GetLeaderBoard(boardId, 0, numRow, key);
}

void QuorilSdk::GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::vector<std::string>& key,
                                std::function<void(const SCMyRank*)> callback) {
    ServerLogger* client = ServerLogger::Instance();
    if (!state().isInitialized || !client) {
        if (callback) callback(nullptr);
        return;
    }
    // GetMyRank comes through here as well, so both kinds of request are answered by this one
    // event.
    client->OnMyRank.Add(*client, [callback](const SCMyRank& reply) {
        if (callback) callback(&reply);
    });
    client->GetMyRank(boardId, numAbove, numBelow, key);
}

void QuorilSdk::GetMyRank(int boardId, const std::vector<std::string>& key,
                          std::function<void(const SCMyRank*)> callback) {
    // No rows above and none below leaves just the player's own entry.
    GetNearbyMyRank(boardId, 0, 0, key, std::move(callback));
}

}  // namespace Quoril
