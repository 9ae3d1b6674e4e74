#include "sdk/session/ServerLogger.h"

#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/pref/RemotePref.h"
#include "services/Analytics.h"
#include "services/SocketIoClient.h"

namespace Quoril {
namespace {

struct LoggerSlot {
    ServerLogger* instance = nullptr;
};

std::map<std::string, std::string> Pairs(const std::vector<LogValue>& parameters) {
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) {
        if (parameters[i].isNone() || parameters[i + 1].isNone()) continue;
        out.emplace(ConvertToString(parameters[i]), ConvertToString(parameters[i + 1]));
    }
    return out;
}

std::string TimeZoneName() {
    tzset();
    return tzname[0] ? tzname[0] : "UTC";
}

/// A token in the log shows only its length and, when long, its last two characters.
std::string Masked(const std::string& token) {
    if (token.size() < 16) return std::string(token.size(), '*');
    return std::string(token.size() - 2, '*') + token.substr(token.size() - 2);
}

}  // namespace

// --- connection ---

SocketConnection::SocketConnection(Fields fields)
    : SocketConnectionFields(std::move(fields)), socketManager(std::make_unique<services::SocketIoClient>()) {}

SocketConnection::~SocketConnection() = default;

void SocketConnection::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    InitConnection();
}

void SocketConnection::Start() {
    if (autoConnect) Connect();
}

void SocketConnection::OnDestroy() { Disconnect(); }

void SocketConnection::InitConnection() {
    AddCallback(this, EventType::Connect, [this](const nlohmann::json&) {
        socketManager->SetQuery("session", socketManager->socketId());
        headers["session"] = socketManager->socketId();
        isConnected = true;
        OnServerConnect();
    });
    AddCallback(this, EventType::Disconnect, [this](const nlohmann::json&) {
        isConnected = false;
        OnServerDisconnect();
    });
    AddCallback(this, EventType::Error,
                [this](const nlohmann::json& error) { OnError(error.is_string() ? error.get<std::string>() : ""); });
    AddCallback(this, services::SocketIoClient::kReconnect, [this](const nlohmann::json&) {
        isConnected = true;
        OnReconnect();
    });
}

void SocketConnection::Connect() {
    _connect = true;
    socketManager->Open(serverAddress, headers);
}

void SocketConnection::Disconnect() {
    socketManager->Close();
    isConnected = false;
}

void SocketConnection::AddCallback(const void* obj, const std::string& eventName,
                                   std::function<void(const nlohmann::json&)> fn) {
    const auto id = socketManager->On(eventName, [eventName, fn = std::move(fn)](const nlohmann::json& json) {
        try {
            fn(json);
        } catch (const std::exception& error) {
            engine::Log::Warning("socket handler of '{}' failed: {}", eventName, error.what());
        }
    });
    callbacks[obj].emplace_back(eventName, id);
}

void SocketConnection::AddCallback(const void* obj, EventType eventType,
                                   std::function<void(const nlohmann::json&)> fn) {
    callbacks[obj].emplace_back(eventType, socketManager->On(eventType, std::move(fn)));
}

void SocketConnection::UnRegister(const void* obj) {
    const auto found = callbacks.find(obj);
    if (found == callbacks.end()) return;
    for (const CallbackInfo& info : found->second) socketManager->Off(info.Callback);
    callbacks.erase(found);
    _registered.erase(obj);
}

void SocketConnection::Send(const std::string& eventName, const nlohmann::json& payload) {
    socketManager->Emit(eventName, payload);
}

// --- session client ---

ServerLogger* ServerLogger::Instance() { return engine::AppStore<LoggerSlot>().instance; }
int ServerLogger::GetAppVersion() { return QuorilLog::GetAppVersion(); }

void ServerLogger::Init() {
    engine::Log::Info("Init ServerLogger");
    if (ServerLogger* self = Instance()) {
        self->appId = -1;
        self->appVersion = GetAppVersion();
    }
}

void ServerLogger::Awake() {
    SocketConnection::Awake();
    engine::AppStore<LoggerSlot>().instance = this;
    Register(*this, &ServerLogger::OnInitSession, &ServerLogger::OnGameSession, &ServerLogger::ReceiveLeaderBoard,
             &ServerLogger::ReceiveMyRank, &ServerLogger::ReceiveRankNotify, &ServerLogger::ReceiveUpdateRank,
             &ServerLogger::ReceiveRangeBoard, &ServerLogger::ReceiveUserInfo);
}

namespace {

template <class T>
void Forward(engine::Event<const T&>& event, const char* label, const T& reply) {
    engine::Log::Info("{}{}", label, nlohmann::json(reply).dump());
    event.Raise(reply);
}

}  // namespace

void ServerLogger::ReceiveLeaderBoard(const SCLeaderBoard& reply) {
    Forward(OnLeaderBoard, "ReceiveLeaderBoard: ", reply);
}
void ServerLogger::ReceiveMyRank(const SCMyRank& reply) { Forward(OnMyRank, "ReceiveMyRank: ", reply); }
void ServerLogger::ReceiveRankNotify(const SCRankNotify& reply) { Forward(OnRankNotify, "ReceiveRankNotify: ", reply); }
void ServerLogger::ReceiveUpdateRank(const SCUpdateRank& reply) { Forward(OnUpdateRank, "ReceiveUpdateRank: ", reply); }
void ServerLogger::ReceiveRangeBoard(const SCRangeBoard& reply) { Forward(OnRangeBoard, "ReceiveRangeBoard: ", reply); }
void ServerLogger::ReceiveUserInfo(const SCUserInfo& reply) { Forward(OnUserInfo, "ReceiveUserInfo: ", reply); }

void ServerLogger::Start() {
    SocketConnection::Start();
    RemotePref& pref = RemotePref::Instance();
    ++pref.LaunchCount;
    pref.Save();
}

void ServerLogger::OnDestroy() {
    SocketConnection::OnDestroy();
    LoggerSlot& slot = engine::AppStore<LoggerSlot>();
    if (slot.instance == this) slot.instance = nullptr;
}

void ServerLogger::Update() { _sessionTime += engine::GetTime().deltaTime(); }

void ServerLogger::OnApplicationPause(bool /*paused*/) { SendGameSession(); }
void ServerLogger::OnApplicationFocus(bool /*focused*/) { SendGameSession(); }

void ServerLogger::SendInitSession() {
    const RemotePref& pref = RemotePref::Instance();
    const QuorilConfig* config = QuorilConfig::CONFIG();
    CSInitSession message{.accessToken = pref.AccessToken,
                          .platform = 4,
                          .version = appVersion,
                          .timeZone = TimeZoneName(),
                          .advertId = engine::AppStore<services::Attribution>().deviceId(),
                          .remoteConfigId = pref.RemoteConfigId,
                          .launchCount = pref.LaunchCount,
                          .packageName = config ? config->packageId : std::string(),
                          .appId = appId,
                          .properties = userProperties};
    Send(message);
}

void ServerLogger::OnInitSession(const SCInitSession& reply) {
    RemotePref& pref = RemotePref::Instance();
    pref.AccessToken = reply.accessToken;
    pref.userInfo = reply.userInfo;
    pref.Save();
    nlohmann::json shown = reply;
    shown["accessToken"] = Masked(reply.accessToken);  // a credential stays out of the log
    engine::Log::Info("OnInitSession: {}", shown.dump());
}

void ServerLogger::OnGameSession(const SCGameSession& reply) {
    engine::Log::Info("ServerLogger: OnGameSession, sessionId={}", reply.id);
    _sessionId = reply.id;
    for (const EventCache& cached : listEventLogOffline) Log(cached.eventName, cached.parameters);
}

void ServerLogger::AddGameSession(const std::vector<int>& actions) {
    _sessionActions.insert(_sessionActions.end(), actions.begin(), actions.end());
}

void ServerLogger::SendGameSession() {
    Send(CSGameSession{.sessionTime = _sessionTime,
                       .launchCount = RemotePref::Instance().LaunchCount,
                       .sessionId = _sessionId,
                       .actions = _sessionActions});
}

void ServerLogger::Log(const std::string& eventName, const std::vector<LogValue>& parameters) {
    auto pairs = Pairs(parameters);
    pairs["event"] = eventName;
    Send(Events::LOG, nlohmann::json(pairs));
}

void ServerLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const std::vector<LogValue>& otherParameters) {
    std::vector<LogValue> all{"source", source, "revenue", revenue, "currency", currencyCode};
    all.insert(all.end(), otherParameters.begin(), otherParameters.end());
    Log("ad_revenue", all);
}

void ServerLogger::UpdateProperty(const std::vector<LogValue>& keyValues) { UpdateProperty(nullptr, keyValues); }

void ServerLogger::UpdateProperty(const std::vector<std::string>* properties, const std::vector<LogValue>& keyValues) {
    Send(CSUpdateProperty{.keyValues = Pairs(keyValues),
                          .properties = properties ? *properties : std::vector<std::string>{}});
}

void ServerLogger::GetLeaderBoard(int boardId, int from, int to, std::vector<std::string> properties) {
    Send(CSLeaderBoard{.leaderBoardId = boardId, .from = from, .to = to, .properties = std::move(properties)});
}

void ServerLogger::GetMyRank(int boardId, int above, int below, std::vector<std::string> properties) {
    Send(CSMyRank{.leaderBoardId = boardId, .above = above, .below = below, .properties = std::move(properties)});
}

void ServerLogger::FetchRank(int boardId, std::string userId) {
    Send(CSFetchRank{.leaderBoardId = boardId, .userId = std::move(userId)});
}

void ServerLogger::GetRangeBoard(int boardId, double startScore, bool startScoreInclusive, double endScore,
                                 bool endScoreInclusive, int offset, int count, std::vector<std::string> properties) {
    Send(CSRangeBoard{.leaderBoardId = boardId,
                      .startScore = startScore,
                      .startScoreInclusive = startScoreInclusive,
                      .endScore = endScore,
                      .endScoreInclusive = endScoreInclusive,
                      .offset = offset,
                      .count = count,
                      .properties = std::move(properties)});
}

void ServerLogger::GetUserInfo(std::string userId, std::vector<std::string> properties) {
    Send(CSUserInfo{.userId = std::move(userId), .properties = std::move(properties)});
}

}  // namespace Quoril
