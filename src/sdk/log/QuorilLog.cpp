/*
 * Opens a session with the log server, then sends each log or property update as a GET whose
 * address holds everything. Awake restores the saved identity and configuration and starts the
 * session; until one is granted, Log and SetProperties queue their addresses, and afterwards they
 * send at once and queue only what got no reply. Results come back through DoRequest to a
 * callback, where an empty optional means failure. The current client, the decoded configuration
 * and its event share one slot of the application store, which the static methods read.
 */
#include "sdk/log/QuorilLog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/LaunchState.h"
#include "sdk/core/QuorilConfig.h"

namespace Quoril {
namespace {

// The configuration and its event live here rather than in the component, so they and the event's
// listeners stay in place when Init replaces the client.
struct LogSlot {
    QuorilLog* instance = nullptr;
    ServerConfig serverConfig;
    engine::Event<> eventLoadConfigComplete;
};

engine::Preferences& Prefs() { return engine::AppStore<engine::Preferences>(); }

std::string SchemeOf(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

std::string ConfigJson(const ServerConfig& config) {
    return nlohmann::json{{"testInt", config.testInt}, {"testStr", config.testStr}}.dump();
}

}  // namespace

SessionStartResponse SessionStartResponse::Parse(const std::string& body) {
    const nlohmann::json json = nlohmann::json::parse(body);
    if (!json.is_object()) throw std::runtime_error("the reply is not a JSON object");
    SessionStartResponse reply;
    // A missing or null text leaves the field empty, while one of another kind throws; DoRequest
    // catches that and passes on an empty reply.
    auto text = [&](const char* key, std::string& into) {
        if (const auto it = json.find(key); it != json.end() && !it->is_null()) into = it->get<std::string>();
    };
    if (const auto it = json.find("status"); it != json.end()) reply.status = it->get<int>();
    text("message", reply.message);
    text("sessionId", reply.sessionId);
    text("baseUrl", reply.baseUrl);
    text("dateInstall", reply.dateInstall);
    text("configId", reply.configId);
    text("data", reply.data);
    if (const auto it = json.find("clientData"); it != json.end()) reply.clientData = *it;
    return reply;
}

void QuorilLog::Init() {
    // The old client takes its queue and session with it; the new one reads the saved client id
    // and configuration back from the preferences.
    if (QuorilLog* old = Instance()) engine::DestroyImmediate(old->gameObject());
    engine::GameObject::Create("QuorilLog").Add<QuorilLog>();
}

QuorilLog* QuorilLog::Instance() { return engine::AppStore<LogSlot>().instance; }
engine::Event<>& ServerConfig::eventLoadConfigComplete() { return engine::AppStore<LogSlot>().eventLoadConfigComplete; }
ServerConfig& ServerConfig::CONFIG() { return engine::AppStore<LogSlot>().serverConfig; }
std::string QuorilLog::GetConfigId() { return Instance() ? Instance()->_configId : std::string(); }
std::string QuorilLog::GetData() { return Instance() ? Instance()->_data : std::string(); }

void QuorilLog::Awake() {
    engine::AppStore<LogSlot>().instance = this;
    engine::DontDestroyOnLoad(gameObject());
    _platform = 4;
    const QuorilConfig* config = QuorilConfig::CONFIG();
    _baseUrl = config && !config->logServerUrl.empty() ? config->logServerUrl : "https://localhost:8181/log/v2";
    if (config && !config->caFile.empty()) engine::AppStore<engine::HttpClient>().SetExtraCaFile(config->caFile);
    _clientId = Prefs().GetString(CLIENT_ID);
    if (_clientId.empty()) {
        _clientId = NewClientId();
        Prefs().SetString(CLIENT_ID, _clientId);
    }
    if (std::string date = Prefs().GetString(DATE_INSTALL); !date.empty()) _dateInstall = std::move(date);
    _configId = Prefs().GetString(CONFIG_ID);
    if (_configId.empty()) _configId = "default";
    _data = Prefs().GetString(DATA);
    LoadServerConfigCache();
    if (config) _appToken = config->appToken;
    if (config) _timeoutSeconds = config->logTimeoutSeconds;
    _appVersion = GetAppVersion();
    // Must stay last: the session address is built at once from the token, version, client id and
    // base address set above, and the request uses the timeout.
    if (_autoStart) SessionStart();
}

int QuorilLog::GetAppVersion() {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    const int code =
        AppUtils::ComputeAppVersion(config ? config->appVersion : std::string(), LaunchState::Current().abTestId);
    return code < 0 ? 1 : code;
}

void QuorilLog::OnDestroy() {
    LogSlot& slot = engine::AppStore<LogSlot>();
    if (slot.instance == this) slot.instance = nullptr;
}

std::string QuorilLog::NewClientId() const {
    engine::Random& random = engine::GetRandom();
    std::string id;
    // The bound 36 is the length of CHARS, 26 letters and 10 digits, and has to follow any change
    // to it.
    for (int i = 0; i < CLIENT_ID_LENGTH; ++i) id += CHARS[random.Range(0, 36)];
    return id;
}

void QuorilLog::DecodeServerConfig() {
    // Values go into a local first, so a failure halfway leaves no mix: with testInt 7 and a
    // number for testStr, the second get throws and both go back to 34 and hello34. Missing keys
    // keep those defaults, and so does an empty text.
    ServerConfig config;
    try {
        if (!_data.empty()) {
            const nlohmann::json json = nlohmann::json::parse(_data);
            if (json.contains("testInt")) config.testInt = json.at("testInt").get<int>();
            if (json.contains("testStr")) config.testStr = json.at("testStr").get<std::string>();
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("Parse Server Config Fail {}", error.what());
        config = ServerConfig{};
    }
    ServerConfig::CONFIG() = config;
}

void QuorilLog::LoadServerConfigCache() {
    DecodeServerConfig();
    engine::Log::Info("Load ServerConfig Default: configId={}, data={}", _configId, ConfigJson(ServerConfig::CONFIG()));
}

// Numbers carry the same _i tag that ConvertValue writes, so version 1 on platform 4 gives
// version=_i1&platform=_i4, while the date and the configuration id go as untagged texts. An unset
// date drops its parameter.
std::string QuorilLog::SessionStartUrl() const {
    // Texts the server gave may not change the request's shape; ordinary ones go out unchanged.
    const std::string configId = EscapeShapeCharacters(_configId);
    if (_dateInstall)
        return fmt::format(
            "{}/session_start/{}/{}?version=_i{}&platform=_i{}&sessionCount=_i{}&dateInstall={}&configId={}", _baseUrl,
            _appToken, _clientId, _appVersion, _platform, LaunchState::Current().session,
            EscapeShapeCharacters(*_dateInstall), configId);
    return fmt::format("{}/session_start/{}/{}?version=_i{}&platform=_i{}&sessionCount=_i{}&configId={}", _baseUrl,
                       _appToken, _clientId, _appVersion, _platform, LaunchState::Current().session, configId);
}

void QuorilLog::SessionStart() {
    if (_sessionId) return;
    Request(SessionStartUrl(), [this](std::optional<SessionStartResponse> reply) { OnSessionReply(reply); });
}

void QuorilLog::OnSessionReply(const std::optional<SessionStartResponse>& reply) {
    // No reply counts as -1, which matches none of the named statuses, so the branches that
    // dereference reply run only when there is one. The last branch takes failures and unknown
    // statuses alike.
    const int status = reply ? reply->status : -1;
    // Leaves before the counter is reset, so that redirects in a row add up.
    if (status == SessionStartResponse::STATUS_REDIRECT) return FollowRedirect(reply->baseUrl);
    _redirectsInARow = 0;
    if (status == SessionStartResponse::STATUS_OK) {
        GrantSession(*reply, false);
        ProcessPending();
    } else if (status == SessionStartResponse::STATUS_DISABLE_LOG) {
        _disableLog = true;
        engine::Log::Info("Quoril log disabled");
    } else if (status == SessionStartResponse::STATUS_DISABLE_LOG_WITH_DATA) {
        GrantSession(*reply, true);
    } else {
        RetrySessionLater();
    }
}

void QuorilLog::GrantSession(const SessionStartResponse& reply, bool disableLog) {
    // The fields and preferences are written before the configuration is announced, so a listener
    // that calls GetData, GetConfigId or Log already meets the new session. The saved values serve
    // the next launch until its own reply arrives.
    _sessionId = reply.sessionId;
    _configId = reply.configId;
    _data = reply.data;
    _dateInstall = reply.dateInstall;
    Prefs().SetString(CONFIG_ID, _configId);
    Prefs().SetString(DATE_INSTALL, reply.dateInstall);
    Prefs().SetString(DATA, _data);
    // Set before the configuration is announced, so that its listeners find logging as it will be.
    if (disableLog) _disableLog = true;
    if (demoMode()) engine::Log::Info("sessionId: {}", *_sessionId);
    LoadServerConfigComplete();
}

void QuorilLog::LoadServerConfigComplete() {
    // Decoding comes before the event so that listeners read the new values from CONFIG; the event
    // is raised even when decoding fell back to the defaults.
    DecodeServerConfig();
    engine::Log::Info("Load ServerConfig Complete: configId={}, data={}", _configId,
                      ConfigJson(ServerConfig::CONFIG()));
    ServerConfig::eventLoadConfigComplete().Raise();
}

void QuorilLog::FollowRedirect(const std::string& target) {
    // A redirect may only go to the web, never down from https, and not for ever.
    const std::string scheme = SchemeOf(target);
    const bool allowed =
        (scheme == "https" || scheme == "http") && !(SchemeOf(_baseUrl) == "https" && scheme == "http");
    if (!allowed) engine::Log::Warning("QuorilLog: refused redirect to '{}'", target);
    // Only allowed targets are counted: five redirects in a row are followed, and the sixth makes
    // 6 > 5, resets the count and waits for the retry. _baseUrl then still holds the last target
    // followed, and the retry begins there.
    if (!allowed || ++_redirectsInARow > MAX_REDIRECTS) {
        _redirectsInARow = 0;
        return RetrySessionLater();
    }
    _baseUrl = target;
    SessionStart();
}

void QuorilLog::RetrySessionLater() {
    DelayCall(SESSION_START_RETRY_TIME, [this] { SessionStart(); });
}

void QuorilLog::Log(const std::string& eventName, const std::vector<LogValue>& keyValues) {
    QuorilLog* self = Instance();
    if (!self || self->_disableLog) return;
    try {
        // Log("win", {"level", 3}) gives an address ending in /win?level=_i3. It is built before
        // the session check, so an odd list or a none value throws here, is logged as a warning
        // and never reaches the queue.
        const std::string url =
            BuildUrl(self->_baseUrl, fmt::format("log/{}/{}/{}", self->_appToken, self->_clientId, eventName),
                     ParamsOf(keyValues));
        if (self->_sessionId) return self->SendLog(url);
        if (self->demoMode()) engine::Log::Info("add queue: {}", url);
        self->_pendingRequests.push_back({url, 0});
    } catch (const std::exception& error) {
        engine::Log::Warning("QuorilLog Log error: {}", error.what());
    }
}

void QuorilLog::SetProperties(const std::vector<LogValue>& keyValues) {
    QuorilLog* self = Instance();
    if (!self || self->_disableLog) return;
    try {
        const std::string url =
            BuildUrl(self->_baseUrl, fmt::format("set/{}/{}", self->_appToken, self->_clientId), ParamsOf(keyValues));
        if (self->_sessionId) {
            self->Request(url, [self, url](std::optional<SessionStartResponse> reply) {
                if (reply) return;
                self->_pendingRequests.push_back({url, 1});
                self->ProcessPending();
            });
            return;
        }
        self->_pendingRequests.push_back({url, 0});
        if (self->demoMode()) engine::Log::Info("add queue: {}", url);
    } catch (const std::exception& error) {
        engine::Log::Warning("QuorilLog SetProperties error: {}", error.what());
    }
}

void QuorilLog::GetProperties(std::function<void(const GetPropertiesResponse<nlohmann::json>&)> done,
                              const std::vector<std::string>& keys) {
    QuorilLog* self = Instance();
    if (!self || !self->_sessionId) {
        if (done) done({{.status = 1, .message = "Session null. Call Start first"}});
        return;
    }
    // With no keys nothing is sent and done is not called, so a caller must not wait for it.
    if (keys.empty()) {
        if (self->demoMode()) engine::Log::Info("Empty keys. Ignore request!");
        return;
    }
    self->Request(fmt::format("get/{}/{}", self->_appToken, self->_clientId), {{"keys", LogValue(keys)}},
                  [done](std::optional<SessionStartResponse> reply) {
                      if (!done) return;
                      GetPropertiesResponse<nlohmann::json> answer{{.status = -1, .message = {}}, nullptr};
                      if (reply) answer = {{reply->status, reply->message}, reply->clientData};
                      done(answer);
                  });
}

void QuorilLog::SendLog(const std::string& url) {
    Request(url, [this, url](std::optional<SessionStartResponse> reply) {
        if (!reply) {
            _pendingRequests.push_back({url, 1});
            ProcessPending();
        } else if (reply->status == SessionStartResponse::STATUS_DISABLE_LOG) {
            _disableLog = true;
            engine::Log::Info("Quoril log disabled");
        }
    });
}

void QuorilLog::ProcessPending() {
    // One queued request runs at a time: the flag turns away calls made while it is out, and its
    // callback goes on with the next entry.
    if (_processPending || _disableLog) return;
    if (demoMode()) engine::Log::Info("queue: {}", _pendingRequests.size());
    if (_pendingRequests.empty()) return;
    UrlEntry entry = _pendingRequests.front();
    _pendingRequests.pop_front();
    _processPending = true;
    Request(entry.url, [this, entry](std::optional<SessionStartResponse> reply) mutable {
        // Must be cleared first, or the ProcessPending call below would return at once.
        _processPending = false;
        if (!reply) {
            // An entry queued before the session starts at 0 and is dropped when its sixth failure
            // makes 6 > 5; one whose direct send failed starts at 1 and gets five more, so both
            // have six tries. Going back to the front keeps it ahead of later entries.
            if (++entry.retryCount <= MAX_LOG_RETRIES) {
                _pendingRequests.push_front(entry);
                DelayCall(LOG_RETRY_TIME, [this] { ProcessPending(); });
                return;
            }
            if (demoMode()) engine::Log::Info("discard log: {}", entry.url);
        }
        ProcessPending();
    });
}

QuorilLog::Params QuorilLog::ParamsOf(const std::vector<LogValue>& keyValues) {
    if (keyValues.size() % 2 != 0) throw std::invalid_argument("the key/value list has an odd length");
    Params params;
    for (std::size_t i = 0; i < keyValues.size(); i += 2) {
        // Keys are compared as text, so 1 and "1" are the same key. {"a", 1, "b", 2, "a", 3} gives
        // a as 3, then b as 2.
        std::string key = ConvertToString(keyValues[i]);
        // A repeated key keeps its first place and takes the later value.
        auto same = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
        if (same != params.end())
            same->second = keyValues[i + 1];
        else
            params.emplace_back(std::move(key), keyValues[i + 1]);
    }
    return params;
}

std::string QuorilLog::BuildUrl(const std::string& base, const std::string& path, const Params& params) {
    const std::string query = BuildParams(params);
    return query.empty() ? fmt::format("{}/{}", base, path) : fmt::format("{}/{}?{}", base, path, query);
}

std::string QuorilLog::BuildParams(const Params& params) {
    std::string query;
    for (const auto& [key, value] : params) {
        if (!query.empty()) query += '&';
        query += key + "=" + ConvertValue(value);
    }
    return query;
}

void QuorilLog::Request(const std::string& path, const Params& params, Done done) {
    Request(BuildUrl(_baseUrl, path, params), std::move(done));
}

void QuorilLog::Request(const std::string& url, Done done) { DoRequest(url, std::move(done)); }

// The parameters are taken by value, since the coroutine can resume after its caller has returned,
// when a reference to the caller's text could dangle.
engine::Task<> QuorilLog::DoRequest(std::string url, Done done) {
    if (demoMode()) engine::Log::Info("{}", url);
    const engine::HttpResponse response =
        co_await engine::AppStore<engine::HttpClient>().Get(url, _timeoutSeconds, kMaxReplyBytes);
    std::optional<SessionStartResponse> reply;
    // A failed request, a body cut at 64 KiB and one that Parse refuses all reach the callback as
    // an empty optional.
    if (response.ok() && !response.truncated) {
        if (demoMode()) engine::Log::Info("{}", response.body);
        try {
            reply = SessionStartResponse::Parse(response.body);
        } catch (const std::exception& error) {
            engine::Log::Warning("QuorilLog: unreadable reply ({})", error.what());
        }
    }
    done(reply);
}

engine::Task<> QuorilLog::DelayCall(int seconds, std::function<void()> action) {
    co_await engine::Delay(static_cast<float>(seconds));
    action();
}

}  // namespace Quoril
