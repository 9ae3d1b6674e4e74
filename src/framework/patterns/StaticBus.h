#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/Event.h"

namespace LFramework {

/// Marker of the types that travel on a bus.
struct IEvent {
    virtual ~IEvent() = default;
};

/// One synchronous channel per event type for the whole run. Handlers take the event by pointer,
/// which may be null: events without a payload are posted empty. The list starts with a listener
/// that does nothing, so it is never empty; no caller can remove it.
template <class T>
requires std::is_base_of_v<IEvent, T>
class StaticBus {
public:
    using Handler = engine::Event<T*>;

    template <class Target, class Base>
    static void Subscribe(Target* target, void (Base::*method)(T*)) {
        s_Action().Add(target, method);
    }
    template <class Target, class Base>
    static void Unsubscribe(Target* target, void (Base::*method)(T*)) {
        s_Action().Remove(target, method);
    }
    static engine::ListenerId Subscribe(const engine::Object& owner, std::function<void(T*)> handler) {
        return s_Action().Add(owner, std::move(handler));
    }
    static void Unsubscribe(engine::ListenerId id) { s_Action().Remove(id); }

    /// Calls every handler at once, in subscription order.
    static void Post(T* event) { s_Action().Raise(event); }
    static void Post(T&& event) { s_Action().Raise(&event); }

    /// Handlers, the do-nothing one included.
    [[nodiscard]] static std::size_t count() { return s_Action().count(); }

private:
    struct List {
        List() {
            handler.Add([](T*) {});
        }
        Handler handler;
    };
    /// T's list, one per launch (the application's store stands for the process).
    static Handler& s_Action() { return engine::AppStore<List>().handler; }
};

template <class T>
class EventBusDispatcher;

/// What a holder of a bus that may only listen can do: subscribe and unsubscribe, per event type.
/// The lists themselves are kept by `EventBusDispatcher<T>` under the bus's identity.
class IReadOnlyEventBus {
public:
    virtual ~IReadOnlyEventBus() = default;

    template <class T>
    engine::ListenerId Subscribe(std::function<void(T*)> listener) {
        return EventBusDispatcher<T>::Subscribe(*this, std::move(listener));
    }
    template <class T>
    void Unsubscribe(engine::ListenerId listener) {
        EventBusDispatcher<T>::Unsubscribe(*this, listener);
    }

    /// Names this bus in the dispatchers' maps. Never reused, unlike an address: a bus made where
    /// a destroyed one stood must not inherit its listeners.
    [[nodiscard]] virtual std::uint64_t busId() const noexcept = 0;
};

/// A bus that may also be posted on.
class IEventBus : public IReadOnlyEventBus {
public:
    template <class T>
    void Post(T* event) {
        EventBusDispatcher<T>::Dispatch(*this, event);
    }
};

/// The per-type map from bus to list behind `EventBus`. Entries are never removed.
template <class T>
class EventBusDispatcher {
public:
    static engine::ListenerId Subscribe(const IReadOnlyEventBus& bus, std::function<void(T*)> listener) {
        auto& lists = s_Actions();
        auto [it, added] = lists.try_emplace(bus.busId());
        if (added) it->second.Add([](T*) {});
        return it->second.Add(std::move(listener));
    }
    static void Unsubscribe(const IReadOnlyEventBus& bus, engine::ListenerId listener) {
        auto& lists = s_Actions();
        if (auto it = lists.find(bus.busId()); it != lists.end()) it->second.Remove(listener);
    }
    static void Dispatch(const IReadOnlyEventBus& bus, T* event) {
        auto& lists = s_Actions();
        if (auto it = lists.find(bus.busId()); it != lists.end()) it->second.Raise(event);
    }

private:
    using Lists = std::map<std::uint64_t, engine::Event<T*>>;
    static Lists& s_Actions() { return engine::AppStore<Lists>(); }
};

/// A bus that is an object: each instance has its own lists. A copy is a bus of its own.
class EventBus final : public IEventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) noexcept {}
    EventBus& operator=(const EventBus&) noexcept { return *this; }
    ~EventBus() override = default;

    [[nodiscard]] std::uint64_t busId() const noexcept override { return _id; }

private:
    static inline std::uint64_t s_lastId = 0;
    std::uint64_t _id = ++s_lastId;
};

}  // namespace LFramework
