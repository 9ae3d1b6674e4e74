#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "sdk/log/LogValue.h"

namespace Quoril {

/// What every reply of the log server carries.
struct Response {
    int status = 0;
    std::string message;
};

/// A reply of the log server. Session replies carry the session and the server's configuration.
struct SessionStartResponse : Response {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;
    static constexpr int STATUS_DISABLE_LOG = 2;
    static constexpr int STATUS_DISABLE_LOG_WITH_DATA = 3;
    std::string sessionId, baseUrl, dateInstall, configId, data;
    nlohmann::json clientData;  // the reply to a property query

    /// Reads a reply's body; throws on anything that is not a reply.
    [[nodiscard]] static SessionStartResponse Parse(const std::string& body);
};

/// The reply to a property query: the stored values of the keys asked for.
template <class T>
struct GetPropertiesResponse : Response {
    T clientData{};
};

/// The small configuration the session reply may carry.
struct ServerConfig {
    int testInt = 34;
    std::string testStr = "hello34";

    /// The configuration of this launch: the defaults until the cache or a session reply brings one.
    [[nodiscard]] static ServerConfig& CONFIG();
    /// Raised each time a session reply has brought a configuration in.
    [[nodiscard]] static engine::Event<>& eventLoadConfigComplete();
};

struct UrlEntry {
    std::string url;
    int retryCount = 0;
};

/// The client of the maker's log server: one session per launch, one GET per log with typed query
/// values, and an in-memory queue with bounded retries for what could not be sent. Everything runs
/// on the main thread as flows of this component; no frame waits on the network.
class QuorilLog final : public engine::Component {
public:
    static constexpr const char* CLIENT_ID = "QuorilSdk.Log.clientId";
    static constexpr const char* DATE_INSTALL = "QuorilSdk.Log.dateInstall";
    static constexpr const char* DATA = "QuorilSdk.Log.data";
    static constexpr const char* CONFIG_ID = "QuorilSdk.Log.configId";
    static constexpr int SESSION_START_RETRY_TIME = 30;
    static constexpr int MAX_LOG_RETRIES = 5;
    static constexpr int LOG_RETRY_TIME = 5;
    static constexpr int MAX_REDIRECTS = 5;
    static constexpr const char* CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int CLIENT_ID_LENGTH = 24;
    static constexpr const char* kDemoToken = "demo";
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    /// Replaces the client of this launch with a fresh one, whose session start begins at once.
    static void Init();
    [[nodiscard]] static QuorilLog* Instance();

    static void Log(const std::string& eventName, const std::vector<LogValue>& keyValues);
    /// Property updates and queries of the same server (no callers in the game).
    static void SetProperties(const std::vector<LogValue>& keyValues);
    /// `done` gets the reply (status -1 when none came); without a session, status 1 at once.
    static void GetProperties(std::function<void(const GetPropertiesResponse<nlohmann::json>&)> done,
                              const std::vector<std::string>& keys);
    /// The server configuration text read as a T, or `defaultValue` when it is empty or is no T.
    template <class T>
    [[nodiscard]] static T GetData(T defaultValue) {
        const std::string data = GetData();
        if (data.empty()) return defaultValue;
        try {
            return nlohmann::json::parse(data).get<T>();
        } catch (const std::exception&) {
            return defaultValue;
        }
    }
    [[nodiscard]] static std::string GetConfigId();
    [[nodiscard]] static std::string GetData();
    /// The version code as `AppUtils::GetAppVersion` computes it, but afresh on every call.
    [[nodiscard]] static int GetAppVersion();

    void Awake() override;
    void OnDestroy() override;

    void SessionStart();
    void ProcessPending();
    void LoadServerConfigComplete();

    [[nodiscard]] const std::string& baseUrl() const noexcept { return _baseUrl; }
    [[nodiscard]] const std::optional<std::string>& sessionId() const noexcept { return _sessionId; }
    [[nodiscard]] const std::string& clientId() const noexcept { return _clientId; }
    [[nodiscard]] bool disableLog() const noexcept { return _disableLog; }
    [[nodiscard]] bool processPending() const noexcept { return _processPending; }
    [[nodiscard]] bool autoStart() const noexcept { return _autoStart; }
    [[nodiscard]] const std::deque<UrlEntry>& pendingRequests() const noexcept { return _pendingRequests; }
    [[nodiscard]] bool demoMode() const noexcept { return _appToken == kDemoToken; }

    using Params = std::vector<std::pair<std::string, LogValue>>;
    [[nodiscard]] static std::string BuildUrl(const std::string& base, const std::string& path, const Params& params);
    /// The query text of `params` in their order, or none for no pairs.
    [[nodiscard]] static std::string BuildParams(const Params& params);
    /// The pairs of an alternating key/value list; throws for an odd length.
    [[nodiscard]] static Params ParamsOf(const std::vector<LogValue>& keyValues);

private:
    using Done = std::function<void(std::optional<SessionStartResponse>)>;
    void SendLog(const std::string& url);
    void OnSessionReply(const std::optional<SessionStartResponse>& reply);
    void GrantSession(const SessionStartResponse& reply, bool disableLog);
    void FollowRedirect(const std::string& target);
    void RetrySessionLater();
    [[nodiscard]] std::string SessionStartUrl() const;
    [[nodiscard]] std::string NewClientId() const;
    void LoadServerConfigCache();
    void DecodeServerConfig();
    /// A GET of `path` under the base address with `params` as its query.
    void Request(const std::string& path, const Params& params, Done done);
    /// A GET of a complete address.
    void Request(const std::string& url, Done done);
    engine::Task<> DoRequest(std::string url, Done done);
    engine::Task<> DelayCall(int seconds, std::function<void()> action);

    std::string _baseUrl;
    std::optional<std::string> _sessionId;
    std::string _clientId;
    std::optional<std::string> _dateInstall;
    std::string _configId;
    std::string _data;
    std::string _appToken = kDemoToken;
    int _appVersion = 1;
    int _platform = 4;
    bool _autoStart = true;
    bool _processPending = false;
    bool _disableLog = false;
    int _redirectsInARow = 0;
    float _timeoutSeconds = 15.0f;
    std::deque<UrlEntry> _pendingRequests;
};

}  // namespace Quoril
