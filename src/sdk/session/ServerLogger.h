#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "sdk/log/LogValue.h"
#include "sdk/messages/Messages.h"
#include "sdk/session/CallbackInfo.h"

namespace Quoril {

/// A log event kept until the server can take it.
struct EventCache {
    std::string eventName;
    std::vector<LogValue> parameters;
};

template <class T>
concept HasEventName = requires {
    T::EventIO;
};

struct SocketConnectionFields {
    std::map<std::string, std::string> headers;  // sent as extra query parameters
    std::string serverAddress = "http://localhost:8888/socket.io/";
    bool autoConnect = true;
};

/// A connection to a session server that speaks typed JSON messages, each under its event name.
class SocketConnection : public engine::Component, protected SocketConnectionFields {
public:
    using Fields = SocketConnectionFields;
    explicit SocketConnection(Fields fields);
    ~SocketConnection() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { _quitting = true; }

    void InitConnection();
    void Connect();
    void Disconnect();
    [[nodiscard]] bool IsConnected() const noexcept { return isConnected; }
    [[nodiscard]] services::SocketIoClient& SocketManager() { return *socketManager; }

    /// Hands each message of T's event to `handler`; a reply that cannot be read is logged.
    template <class T>
    void AddCallback(const void* obj, std::function<void(const T&)> handler) {
        AddCallback(obj, T::EventIO.Name,
                    [handler = std::move(handler)](const nlohmann::json& json) { handler(json.get<T>()); });
    }
    void AddCallback(const void* obj, const std::string& eventName, std::function<void(const nlohmann::json&)> fn);
    /// A handler of one of the client's own events (an error hands on its text).
    void AddCallback(const void* obj, EventType eventType, std::function<void(const nlohmann::json&)> fn);
    /// Gives each receiver of `obj` a handler for its message's event, once per object.
    template <class Obj, class... Messages>
    void Register(Obj& obj, void (Obj::*... receivers)(const Messages&)) {
        if (!_registered.insert(&obj).second) return;
        (AddCallback<Messages>(&obj, [&obj, receivers](const Messages& m) { (obj.*receivers)(m); }), ...);
    }
    /// Takes out every handler added for `obj`.
    void UnRegister(const void* obj);

    template <class T>
    void Send(const T& message) {
        if constexpr (HasEventName<T>)
            Send(T::EventIO.Name, nlohmann::json(message));
        else
            engine::Log::Warning("Emit unknown event: {}", typeid(T).name());
    }
    void Send(const std::string& eventName, const nlohmann::json& payload);

protected:
    virtual void OnServerConnect() {}
    virtual void OnError(const std::string& /*error*/) {}
    virtual void OnServerDisconnect() {}
    virtual void OnReconnect() {}

private:
    std::unique_ptr<services::SocketIoClient> socketManager;
    std::map<const void*, std::vector<CallbackInfo>> callbacks;  // each object's socket handlers
    std::set<const void*> _registered;
    bool _connect = false;
    bool _quitting = false;
    bool isConnected = false;
};

/// The game-session and leaderboard client. Nothing in the game places it; a build that does gets
/// the identity kept in `RemotePref`, session reports on pause and focus changes, and the
/// leaderboard queries.
class ServerLogger final : public SocketConnection {
public:
    explicit ServerLogger(Fields fields) : SocketConnection(std::move(fields)) {}
    [[nodiscard]] static ServerLogger* Instance();
    static void Init();
    /// As the log client's: computed afresh on every call.
    [[nodiscard]] static int GetAppVersion();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void AddGameSession(const std::vector<int>& actions);
    void SendGameSession();
    void Log(const std::string& eventName, const std::vector<LogValue>& parameters);
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const std::vector<LogValue>& otherParameters);
    void UpdateProperty(const std::vector<LogValue>& keyValues);
    void UpdateProperty(const std::vector<std::string>* properties, const std::vector<LogValue>& keyValues);
    void GetLeaderBoard(int boardId, int from, int to, std::vector<std::string> properties);
    void GetMyRank(int boardId, int above, int below, std::vector<std::string> properties);
    void FetchRank(int boardId, std::string userId);
    void GetRangeBoard(int boardId, double startScore, bool startScoreInclusive, double endScore,
                       bool endScoreInclusive, int offset, int count, std::vector<std::string> properties);
    void GetUserInfo(std::string userId, std::vector<std::string> properties);

    engine::Event<const SCLeaderBoard&> OnLeaderBoard;
    engine::Event<const SCMyRank&> OnMyRank;
    engine::Event<const SCRangeBoard&> OnRangeBoard;
    engine::Event<const SCRankNotify&> OnRankNotify;
    engine::Event<const SCUpdateRank&> OnUpdateRank;
    engine::Event<const SCUserInfo&> OnUserInfo;

    [[nodiscard]] const std::string& sessionId() const noexcept { return _sessionId; }
    [[nodiscard]] float sessionTime() const noexcept { return _sessionTime; }
    [[nodiscard]] const std::vector<int>& sessionActions() const noexcept { return _sessionActions; }
    int appId = -1;
    int appVersion = 1;
    std::vector<std::string> userProperties;
    /// Logs kept for the server; each is sent again once the server has granted a game session.
    std::vector<EventCache> listEventLogOffline;

protected:
    void OnServerConnect() override { SendInitSession(); }
    void OnReconnect() override { SendInitSession(); }

private:
    void SendInitSession();
    void OnInitSession(const SCInitSession& reply);
    void OnGameSession(const SCGameSession& reply);
    void ReceiveLeaderBoard(const SCLeaderBoard& reply);
    void ReceiveMyRank(const SCMyRank& reply);
    void ReceiveRankNotify(const SCRankNotify& reply);
    void ReceiveUpdateRank(const SCUpdateRank& reply);
    void ReceiveRangeBoard(const SCRangeBoard& reply);
    void ReceiveUserInfo(const SCUserInfo& reply);

    std::vector<int> _sessionActions;
    float _sessionTime = 0.0f;
    std::string _sessionId;
};

}  // namespace Quoril
