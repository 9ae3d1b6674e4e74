/*
 * Defines the session server's messages and their mapping to and from JSON. Each message struct
 * pairs plain fields with a static event name, and the CS and SC structs for one event share that
 * name. The macros at the end generate the converters and see only the fields listed there: a new
 * field left out of its macro is silently dropped from the JSON. Writing puts out the listed
 * fields even when they hold defaults. Reading makes nlohmann throw when a key is present with an
 * unsuitable type, such as a string for a number.
 */
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Quoril {

/// The session server's event names.
namespace Events {
inline constexpr const char* INIT_SESSION = "init_session";
inline constexpr const char* LOG = "log";
inline constexpr const char* GAME_SESSION = "game_session";
inline constexpr const char* UPDATE_PROPERTY = "update_property";
inline constexpr const char* LEADER_BOARD = "leader_board";
inline constexpr const char* MY_RANK = "my_rank";
inline constexpr const char* FETCH_RANK = "fetch_rank";
inline constexpr const char* RANK_NOTIFY = "rank_notify";
inline constexpr const char* UPDATE_RANK = "update_rank";
inline constexpr const char* RANGE_BOARD = "range_board";
inline constexpr const char* USER_INFO = "user_info";
}  // namespace Events

struct UserInfo {
    std::string id;
    int rank = 0;
    std::string country;
    // Values are text whatever they stand for; the getters convert on each call and cache nothing.
    // In JSON the values must be strings too: a bare 5 in place of "5" makes the conversion throw.
    std::map<std::string, std::string> properties;

    [[nodiscard]] std::string GetProperty(const std::string& key, const std::string& def) const;
    [[nodiscard]] int GetIntProperty(const std::string& key, int def) const;
    [[nodiscard]] float GetFloatProperty(const std::string& key, float def) const;
    [[nodiscard]] double GetDoubleProperty(const std::string& key, double def) const;
    [[nodiscard]] bool GetBooleanProperty(const std::string& key, bool def) const;
    // For properties whose text is itself JSON: "[1,2]" read as std::vector<int> gives those two
    // numbers. Plain text such as abc is not JSON, so reading it as a std::string yields def
    // unless the stored text carries its own quotes.
    template <class T>
    [[nodiscard]] T GetObjectProperty(const std::string& key, T def) const {
        const auto found = properties.find(key);
        if (found == properties.end()) return def;
        // The last argument turns parse exceptions off; malformed text comes back as a discarded
        // value, tested below.
        const auto json = nlohmann::json::parse(found->second, nullptr, false);
        try {
            return json.is_discarded() ? def : json.get<T>();
        } catch (const nlohmann::json::exception&) {
            // Reached when the JSON is valid but doesn't fit T, such as "[1,2]" read as an int.
            // Other exception types thrown by a custom from_json pass through.
            return def;
        }
    }
};

/// The event a message travels under, as the message's `EventIO` tag.
struct EventIO {
    // Not owned: the text must outlive the tag. The messages below use literals from Events, which
    // last for the whole program.
    const char* Name;
};
/// The name a preference record is stored under, as the record's `Pref` tag.
struct Pref {
    // Not owned either; give it a literal or other text that outlives the tag.
    const char* Name;
};

// Each message carries its event name as `EventIO`.
struct CSInitSession {
    // The type is written with its namespace because the member takes the same name inside the
    // struct. Being static, the tag is not part of the JSON and takes no space in the object.
    static constexpr Quoril::EventIO EventIO{Events::INIT_SESSION};
    std::string accessToken;
    // Numbers start at 0 and are written even when unset, so the JSON can't tell an unset field
    // from a real 0.
    int platform = 0;
    int version = 0;
    std::string timeZone;
    std::string advertId;
    int remoteConfigId = 0;
    int launchCount = 0;
    std::string packageName;
    int appId = 0;
    // A list of strings here, unlike the key-to-value map in UserInfo.
    std::vector<std::string> properties;
};
struct CSGameSession {
    static constexpr Quoril::EventIO EventIO{Events::GAME_SESSION};
    float sessionTime = 0;
    int launchCount = 0;
    std::string sessionId;
    std::vector<int> actions;
};
struct CSUpdateProperty {
    static constexpr Quoril::EventIO EventIO{Events::UPDATE_PROPERTY};
    // Same shape as UserInfo::properties, so numbers and booleans go in as text, such as "42" or
    // "true", which the UserInfo getters can parse.
    std::map<std::string, std::string> keyValues;
    std::vector<std::string> properties;
};
struct CSLeaderBoard {
    static constexpr Quoril::EventIO EventIO{Events::LEADER_BOARD};
    // A default request has from and to both 0, so the caller sets the range.
    int leaderBoardId = 0, from = 0, to = 0;
    std::vector<std::string> properties;
};
struct CSMyRank {
    static constexpr Quoril::EventIO EventIO{Events::MY_RANK};
    int leaderBoardId = 0, above = 0, below = 0;
    std::vector<std::string> properties;
};
struct CSFetchRank {
    static constexpr Quoril::EventIO EventIO{Events::FETCH_RANK};
    int leaderBoardId = 0;
    std::string userId;
};
struct CSRangeBoard {
    static constexpr Quoril::EventIO EventIO{Events::RANGE_BOARD};
    int leaderBoardId = 0;
    // Scores are doubles, which hold whole numbers exactly up to 2^53.
    double startScore = 0;
    // Each end has its own flag and both start as false, so a bound is included only when its flag
    // is set.
    bool startScoreInclusive = false;
    double endScore = 0;
    bool endScoreInclusive = false;
    int offset = 0, count = 0;
    std::vector<std::string> properties;
};
struct CSUserInfo {
    static constexpr Quoril::EventIO EventIO{Events::USER_INFO};
    std::string userId;
    std::vector<std::string> properties;
};
struct SCInitSession {
    static constexpr Quoril::EventIO EventIO{Events::INIT_SESSION};
    std::string accessToken;
    // If the JSON has no userInfo, this stays a default UserInfo with rank 0 and no properties, on
    // which the getters return the caller's defaults.
    UserInfo userInfo;
};
struct SCGameSession {
    static constexpr Quoril::EventIO EventIO{Events::GAME_SESSION};
    std::string id;
};
struct SCLeaderBoard {
    static constexpr Quoril::EventIO EventIO{Events::LEADER_BOARD};
    // A list missing from the JSON and an empty one read the same.
    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
};
struct SCMyRank {
    static constexpr Quoril::EventIO EventIO{Events::MY_RANK};
    std::vector<UserInfo> userInfos;
    int leaderBoardId = 0;
};
struct SCRangeBoard {
    static constexpr Quoril::EventIO EventIO{Events::RANGE_BOARD};
    std::vector<UserInfo> userInfos;
    // count is a number of its own; the struct doesn't tie it to userInfos.size().
    int leaderBoardId = 0, offset = 0, count = 0;
};
struct SCRankNotify {
    static constexpr Quoril::EventIO EventIO{Events::RANK_NOTIFY};
    // 64-bit, while UserInfo::rank is an int: copying one of these there narrows it.
    std::int64_t rankBelowFrom = 0, rankBelowTo = 0;
    // Held by value with no presence flag: a side absent from the JSON reads as a default UserInfo
    // with rank 0.
    UserInfo below, above;
    std::int64_t rankAboveFrom = 0, rankAboveTo = 0;
    int leaderBoardId = 0;
};
struct SCUpdateRank {
    static constexpr Quoril::EventIO EventIO{Events::UPDATE_RANK};
    std::string id;
    std::int64_t rank = 0, total = 0;
    int leaderBoardId = 0;
};
struct SCUserInfo {
    static constexpr Quoril::EventIO EventIO{Events::USER_INFO};
    UserInfo userInfo;
    // Stands beside the id inside userInfo; nothing here makes the two agree.
    std::string userId;
};

// JSON keys are the field names; a field the JSON leaves out keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserInfo, id, rank, country, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSInitSession, accessToken, platform, version, timeZone, advertId,
                                                remoteConfigId, launchCount, packageName, appId, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSGameSession, sessionTime, launchCount, sessionId, actions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSUpdateProperty, keyValues, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSLeaderBoard, leaderBoardId, from, to, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSMyRank, leaderBoardId, above, below, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSFetchRank, leaderBoardId, userId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSRangeBoard, leaderBoardId, startScore, startScoreInclusive, endScore,
                                                endScoreInclusive, offset, count, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CSUserInfo, userId, properties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCInitSession, accessToken, userInfo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCGameSession, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCLeaderBoard, userInfos, leaderBoardId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCMyRank, userInfos, leaderBoardId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCRangeBoard, userInfos, leaderBoardId, offset, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCRankNotify, rankBelowFrom, rankBelowTo, below, above, rankAboveFrom,
                                                rankAboveTo, leaderBoardId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCUpdateRank, id, rank, total, leaderBoardId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SCUserInfo, userInfo, userId)

}  // namespace Quoril
