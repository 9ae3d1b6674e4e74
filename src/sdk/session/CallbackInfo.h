#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/SocketIoClient.h"

namespace Quoril {

using EventType = services::SocketIoClient::EventType;

/// One socket handler that a connection added for an object: under a named event or one of the
/// client's own, so that the object's registration going takes out exactly these.
struct CallbackInfo {
    CallbackInfo(std::string event, services::SocketIoClient::HandlerId callback)
        : Event(std::move(event)), Callback(callback) {}
    CallbackInfo(EventType type, services::SocketIoClient::HandlerId callback) : eventType(type), Callback(callback) {}

    std::string Event;                   // empty for one of the client's own events
    std::optional<EventType> eventType;  // set for one of the client's own events
    services::SocketIoClient::HandlerId Callback = 0;
};

}  // namespace Quoril
