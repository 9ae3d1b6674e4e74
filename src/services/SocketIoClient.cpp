/*
 * Keeps a long-polling session going: Run shakes hands, joins the namespace and polls in a loop,
 * then starts over after a delay when the session ends. Each poll's body goes through Receive and
 * Handle, which raise events to the subscribers. Outgoing packets pass through Queue and the
 * outbox to Flush, while Emit holds events in a separate list until the server has confirmed the
 * namespace.
 */
#include "services/SocketIoClient.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "services/JsonEncoder.h"

namespace services {
namespace {

constexpr char kSeparator = '\x1e';  // between packets of one long-polling payload
constexpr std::size_t kMaxPayloadBytes = 1 << 20;
constexpr const char* kContentType = "text/plain;charset=UTF-8";

engine::HttpClient& Http() { return engine::AppStore<engine::HttpClient>(); }

std::vector<std::string> Split(const std::string& payload) {
    std::vector<std::string> packets;
    std::size_t start = 0;
    for (std::size_t at; (at = payload.find(kSeparator, start)) != std::string::npos; start = at + 1)
        packets.push_back(payload.substr(start, at - start));
    packets.push_back(payload.substr(start));
    return packets;
}

}  // namespace

SocketIoClient::SocketIoClient() = default;

SocketIoClient::~SocketIoClient() {
    if (_cancel) _cancel->Cancel();
}

void SocketIoClient::Open(std::string address, std::map<std::string, std::string> query) {
    Close();
    _address = std::move(address);
    for (auto& [key, value] : query) _query[key] = std::move(value);
    _cancel = std::make_unique<engine::CancellationSource>();
    Run(_cancel->Token());
}

void SocketIoClient::Close() {
    if (!_cancel) return;
    if (_connected && !_sid.empty())  // leave the namespace and the engine session; nobody waits for the answer
        (void)Http().Post(Url(), std::string("41") + kSeparator + "1", kContentType, 2.0f, 4096);
    _cancel->Cancel();
    _cancel.reset();
    // Run raises Disconnect only when it finds this flag still set, so clearing it here keeps a
    // deliberate Close from counting as a lost connection.
    _connected = false;
}

SocketIoClient::HandlerId SocketIoClient::On(const std::string& event, Handler handler) {
    const HandlerId id = _nextHandler++;
    _handlers[event].push_back({id, std::move(handler)});
    return id;
}

SocketIoClient::HandlerId SocketIoClient::On(EventType type, Handler handler) {
    const HandlerId id = _nextHandler++;
    _builtIn[type].push_back({id, std::move(handler)});
    return id;
}

void SocketIoClient::Off(HandlerId id) {
    // Both On overloads draw ids from one counter, so an id is in one list at most and the search
    // may stop at the first hit.
    const auto takeOut = [id](auto& lists) {
        for (auto& [key, list] : lists)
            if (std::erase_if(list, [id](const Subscription& s) { return s.id == id; }) > 0) return true;
        return false;
    };
    if (!takeOut(_handlers)) takeOut(_builtIn);
}

// Taken by value: a handler may call On or Off, which changes the stored list, while the loop
// walks this copy. A handler removed meanwhile is still called this once.
void SocketIoClient::Raise(std::vector<Subscription> handlers, const nlohmann::json& argument) {
    for (const Subscription& subscription : handlers) subscription.handler(argument);
}

void SocketIoClient::RaiseNamed(const std::string& event, const nlohmann::json& argument) {
    if (const auto found = _handlers.find(event); found != _handlers.end()) Raise(found->second, argument);
}

void SocketIoClient::RaiseError(const std::string& error) { Raise(_builtIn[EventType::Error], error); }

void SocketIoClient::Emit(const std::string& event, const nlohmann::json& payload) {
    // Engine.IO type 4 (message), then Socket.IO type 2 (event): emitting "move" with 5 gives
    // 42["move",5].
    std::string packet = "42" + JsonEncoder::Encode({event, payload});
    if (_connected)
        Queue(std::move(packet));
    else
        _unsent.push_back(std::move(packet));
}

std::string SocketIoClient::Url() const {
    std::vector<std::pair<std::string, std::string>> pairs(_query.begin(), _query.end());
    pairs.emplace_back("EIO", "4");
    pairs.emplace_back("transport", "polling");
    // A request without a sid asks the server for a new session, which is why Run clears it before
    // each handshake.
    if (!_sid.empty()) pairs.emplace_back("sid", _sid);
    return _address + "?" + engine::QueryString(pairs);
}

void SocketIoClient::Queue(std::string packet) {
    _outbox.push_back(std::move(packet));
    // A running Flush takes the packet up in its next round, so a second one is not started.
    if (!_flushing && _cancel) Flush(_cancel->Token());
}

engine::Task<> SocketIoClient::Flush(engine::CancellationToken /*token*/) {
    // One POST at a time: the server refuses overlapping ones.
    _flushing = true;
    // Packets that gathered during the last POST go out together: 40 and 3 become one payload with
    // the separator between them.
    while (!_outbox.empty() && !_sid.empty()) {
        std::string payload;
        for (const std::string& packet : _outbox)
            payload += (payload.empty() ? "" : std::string(1, kSeparator)) + packet;
        // Emptied before the wait, since packets queued while the POST is under way must stay for
        // the next round.
        _outbox.clear();
        const engine::HttpResponse reply = co_await Http().Post(Url(), payload, kContentType, _pollTimeout, 4096);
        if (!reply.ok()) {
            RaiseError("send failed: " + (reply.error.empty() ? std::to_string(reply.status) : reply.error));
            break;
        }
    }
    _flushing = false;
}

std::optional<SocketIoClient::Handshake> SocketIoClient::ReadHandshake(const std::string& body) {
    if (body.empty() || body[0] != '0') return std::nullopt;
    const auto json = nlohmann::json::parse(body.substr(1), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto sid = json.find("sid");
    // An empty sid is refused too: Url would leave it out and the next poll would ask for a new
    // session.
    if (sid == json.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) return std::nullopt;
    // Milliseconds as the server gives them; anything unusable falls back to the protocol's defaults,
    // and the sum is kept within a minute and a half so a reply cannot park the client for ever.
    auto milliseconds = [&](const char* key, double fallback) {
        const auto it = json.find(key);
        const double value = it != json.end() && it->is_number() ? it->get<double>() : fallback;
        return std::isfinite(value) && value >= 0 ? std::min(value, 60000.0) : fallback;
    };
    // Without usable values this is 25000 + 20000 ms, and the added second makes 46 seconds. The
    // cap of 60000 applies to each value, so the longest wait is 121 seconds.
    const double wait = milliseconds("pingInterval", 25000) + milliseconds("pingTimeout", 20000);
    return Handshake{sid->get<std::string>(), static_cast<float>(wait / 1000.0 + 1.0)};
}

bool SocketIoClient::Receive(const std::string& payload) {
    bool open = true;
    // Goes on after a packet that ends the connection, so events sharing its payload still reach
    // their handlers.
    for (const std::string& packet : Split(payload))
        if (!Handle(packet)) open = false;
    return open;
}

bool SocketIoClient::Handle(const std::string& packet) {
    if (packet.empty()) return true;
    switch (packet[0]) {
        case '2':
            Queue("3");
            return true;  // ping: pong at once, or the server gives up on us
        case '1':
            return false;  // the server closed the engine session
        case '6':
            return true;  // noop
        case '4':
            break;  // a Socket.IO packet
        default:
            return true;
    }
    const std::string body = packet.substr(1);
    if (body.empty()) return true;
    const char kind = body[0];
    const std::string data = body.substr(1);
    if (kind == '0') {  // connected to the namespace
        const auto json = nlohmann::json::parse(data, nullptr, false);
        const auto sid = json.is_object() ? json.find("sid") : json.end();
        _socketId = sid != json.end() && sid->is_string() ? sid->get<std::string>() : "";
        // Set before handlers run, so that an Emit from one of them is queued behind the buffered
        // events instead of joining _unsent, which is cleared below.
        _connected = true;
        for (std::string& unsent : _unsent) Queue(std::move(unsent));
        _unsent.clear();
        // Close does not reset this flag, so Connect is raised once in the object's life and later
        // connections raise the reconnect event.
        if (std::exchange(_everConnected, true))
            RaiseNamed(kReconnect, nullptr);
        else
            Raise(_builtIn[EventType::Connect], nullptr);
        return true;
    }
    if (kind == '1') return false;  // the server left us
    if (kind == '4') {
        RaiseError("connect refused: " + data);
        return true;
    }
    if (kind != '2') return true;
    const auto event = JsonEncoder::Decode(data);
    if (!event || event->empty() || !(*event)[0].is_string()) {
        RaiseError("unreadable event: " + data);
        return true;
    }
    RaiseNamed((*event)[0].get<std::string>(), event->size() > 1 ? (*event)[1] : nlohmann::json());
    return true;
}

engine::Task<> SocketIoClient::Run(engine::CancellationToken token) {
    for (;;) {
        _sid.clear();
        const engine::HttpResponse open = co_await Http().Get(Url(), 10.0f, kMaxPayloadBytes);
        const std::optional<Handshake> handshake = open.ok() ? ReadHandshake(open.body) : std::nullopt;
        if (handshake) {
            _sid = handshake->sid;
            _pollTimeout = handshake->pollTimeout;
            // Asks to join the default namespace; the server's answer arrives through a poll, and
            // only then does Handle set _connected.
            Queue("40");
            for (bool open_ = true; open_;) {
                const engine::HttpResponse poll = co_await Http().Get(Url(), _pollTimeout, kMaxPayloadBytes);
                if (!poll.ok()) break;
                open_ = Receive(poll.body);
            }
        } else {
            RaiseError("handshake failed: " + (open.error.empty() ? std::to_string(open.status) : open.error));
        }
        // The flag drops before the handlers run, so what they emit goes to _unsent and survives
        // the clearing of the outbox below.
        if (std::exchange(_connected, false)) Raise(_builtIn[EventType::Disconnect], nullptr);
        _outbox.clear();
        co_await engine::Delay(kReconnectDelaySeconds, engine::TimeKind::Realtime);
        if (token.IsCancelled()) co_return;
    }
}

}  // namespace services
