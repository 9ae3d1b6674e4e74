#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/Event.h"

namespace LFramework {

/// Marker of the types that travel on a bus.
struct IEvent {
    virtual ~IEvent() = default;
};

/// One synchronous channel per event type for the whole run. Handlers take the event by pointer,
/// which may be null: events without a payload are posted empty.
template <class T>
requires std::is_base_of_v<IEvent, T>
class StaticBus {
public:
    using Handler = engine::Event<T*>;

    template <class Target, class Base>
    static void Subscribe(Target* target, void (Base::*method)(T*)) {
        List().Add(target, method);
    }
    template <class Target, class Base>
    static void Unsubscribe(Target* target, void (Base::*method)(T*)) {
        List().Remove(target, method);
    }
    static engine::ListenerId Subscribe(const engine::Object& owner, std::function<void(T*)> handler) {
        return List().Add(owner, std::move(handler));
    }
    static void Unsubscribe(engine::ListenerId id) { List().Remove(id); }

    /// Calls every handler at once, in subscription order.
    static void Post(T* event) { List().Raise(event); }
    static void Post(T&& event) { List().Raise(&event); }

    [[nodiscard]] static std::size_t count() { return List().count(); }

private:
    static Handler& List() { return engine::AppStore<Handler>(); }
};

/// A bus that is an object: each instance has its own lists. Kept for code that wants one.
class IReadOnlyEventBus {
public:
    virtual ~IReadOnlyEventBus() = default;
};

class EventBus final : public IReadOnlyEventBus {
public:
    template <class T>
    engine::ListenerId Subscribe(std::function<void(T*)> handler) {
        return Lists<T>()[this].Add(std::move(handler));
    }
    template <class T>
    void Unsubscribe(engine::ListenerId id) {
        auto& lists = Lists<T>();
        if (auto it = lists.find(this); it != lists.end()) it->second.Remove(id);
    }
    template <class T>
    void Post(T* event) {
        auto& lists = Lists<T>();
        if (auto it = lists.find(this); it != lists.end()) it->second.Raise(event);
    }

private:
    /// The per-type dispatcher's map from bus to list.
    template <class T>
    static std::map<const EventBus*, engine::Event<T*>>& Lists() {
        return engine::AppStore<std::map<const EventBus*, engine::Event<T*>>>();
    }
};

}  // namespace LFramework
