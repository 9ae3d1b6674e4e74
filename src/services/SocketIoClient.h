#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace services {

/// A Socket.IO client (protocol 5 over Engine.IO 4, long-polling), driven by the frame loop on the
/// main thread through the engine's HTTP client: every handler runs on the main thread and no
/// frame waits on the network. It answers the server's pings, buffers what is emitted before the
/// connection, and reconnects after a lost connection.
class SocketIoClient {
public:
    using Handler = std::function<void(const nlohmann::json& argument)>;
    static constexpr float kReconnectDelaySeconds = 1.0f;  // real time
    /// The client's own events, beside the server's named ones. An error hands on its text.
    enum class EventType : std::uint8_t { Connect, Disconnect, Error };
    /// The named event raised, without an argument, on every connection after the first.
    static constexpr const char* kReconnect = "reconnect";

    SocketIoClient();
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    /// `address` is the server's engine path, e.g. http://127.0.0.1:8888/socket.io/; `query` goes
    /// with every request.
    void Open(std::string address, std::map<std::string, std::string> query);
    void Close();
    void SetQuery(const std::string& key, const std::string& value) { _query[key] = value; }

    /// Handlers of named events (the first argument of each event is handed on). An event may have
    /// any number of handlers, called in the order they were added; `Off` takes out the one that
    /// `On` answered for.
    using HandlerId = std::uint64_t;
    HandlerId On(const std::string& event, Handler handler);
    HandlerId On(EventType type, Handler handler);
    void Off(HandlerId id);

    void Emit(const std::string& event, const nlohmann::json& payload);
    [[nodiscard]] bool connected() const noexcept { return _connected; }
    [[nodiscard]] const std::string& socketId() const noexcept { return _socketId; }

    /// What the server's opening packet says; none when it is not one.
    struct Handshake {
        std::string sid;
        float pollTimeout = 0;  // seconds a poll may wait: the ping interval and timeout, and a margin
    };
    [[nodiscard]] static std::optional<Handshake> ReadHandshake(const std::string& body);
    /// Handles one long-polling payload as a poll delivers it; false when the connection ended.
    bool Receive(const std::string& payload);

private:
    engine::Task<> Run(engine::CancellationToken token);
    engine::Task<> Flush(engine::CancellationToken token);
    [[nodiscard]] std::string Url() const;
    /// False when the connection ended.
    bool Handle(const std::string& packet);
    void Queue(std::string packet);
    struct Subscription {
        HandlerId id;
        Handler handler;
    };
    /// Calls each handler of the list as it stood.
    static void Raise(std::vector<Subscription> handlers, const nlohmann::json& argument);
    void RaiseNamed(const std::string& event, const nlohmann::json& argument);
    void RaiseError(const std::string& error);

    std::string _address;
    std::map<std::string, std::string> _query;
    std::map<std::string, std::vector<Subscription>> _handlers;
    std::map<EventType, std::vector<Subscription>> _builtIn;
    HandlerId _nextHandler = 1;
    std::unique_ptr<engine::CancellationSource> _cancel;
    std::string _sid;       // the engine session
    std::string _socketId;  // the socket in the default namespace
    float _pollTimeout = 30.0f;
    bool _connected = false;
    bool _everConnected = false;
    bool _flushing = false;
    std::vector<std::string> _outbox;  // engine packets waiting for the next POST
    std::vector<std::string> _unsent;  // events emitted before the connection
};

}  // namespace services
