#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Names a lambda listener so that it can be removed again.
using ListenerId = std::uint64_t;

/// The one listener list of the code base.
///
/// - Listeners run synchronously in the order they were added. A listener is a (target, method)
///   pair or a lambda; the same pair may be added twice and then runs twice; `Remove` takes out the
///   most recently added equal entry and ignores one that is not there.
/// - A raise walks the list as it stood when the raise began, and allocates nothing: adding or
///   removing during a raise copies the list for later raises; otherwise the list changes in place.
/// - A listener whose target or owner is a destroyed engine object is skipped.
/// - An exception from a listener ends that raise and propagates to the raiser.
/// - A copy starts empty and a copy-assignment keeps the list it had; a move takes the listeners.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    /// Listeners belong to the object that holds the list: a copy of that object (a value cell
    /// copied into another) starts with none and an assignment keeps its own, rather than raising
    /// the original's listeners.
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) noexcept { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    template <class T, class Base>
    requires std::is_base_of_v<Base, T>
    void Add(T* target, void (Base::*method)(Args...)) {
        Entry entry = MakeEntry(target, method);
        entry.function = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        Push(std::move(entry));
    }

    template <class T, class Base>
    requires std::is_base_of_v<Base, T>
    void Remove(T* target, void (Base::*method)(Args...)) {
        const Entry key = MakeEntry(target, method);
        RemoveWhere([&](const Entry& e) { return e.target == key.target && e.method == key.method; });
    }

    /// A lambda that lives as long as the list, or until removed by its id.
    ListenerId Add(Function function) { return AddOwned(Handle{}, false, std::move(function)); }

    /// A lambda that is skipped once `owner` is destroyed.
    ListenerId Add(const Object& owner, Function function) {
        return AddOwned(owner.handle(), true, std::move(function));
    }

    void Remove(ListenerId id) {
        RemoveWhere([&](const Entry& e) { return e.id == id && id != 0; });
    }

    void Raise(Args... args) {
        const std::shared_ptr<const List> snapshot = _list;  // a raise sees the list as it stood
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owned && !IsAlive(entry.owner)) continue;
            entry.function(args...);
        }
    }

    void Clear() { _list.reset(); }
    [[nodiscard]] std::size_t count() const { return _list ? _list->size() : 0; }
    [[nodiscard]] bool empty() const { return count() == 0; }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        const void* target = nullptr;
        MethodKey method{};
        ListenerId id = 0;
        Handle owner;
        bool owned = false;
        Function function;
    };
    using List = std::vector<Entry>;

    template <class T, class M>
    static Entry MakeEntry(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large");
        Entry entry;
        entry.target = target;
        std::memcpy(entry.method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) {
            entry.owner = target->handle();
            entry.owned = true;
        }
        return entry;
    }

    ListenerId AddOwned(Handle owner, bool owned, Function function) {
        Entry entry;
        entry.id = ++s_nextId;
        entry.owner = owner;
        entry.owned = owned;
        entry.function = std::move(function);
        const ListenerId id = entry.id;
        Push(std::move(entry));
        return id;
    }

    /// The list to change: the current one, unless a raise is walking it.
    List& Writable() {
        if (!_list) {
            _list = std::make_shared<List>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<List>(*_list);
        }
        return *_list;
    }

    void Push(Entry entry) {
        List& list = Writable();
        std::erase_if(list, [](const Entry& e) { return e.owned && !IsAlive(e.owner); });
        list.push_back(std::move(entry));
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (!_list) return;
        for (auto i = _list->size(); i-- > 0;) {
            if (!pred((*_list)[i])) continue;
            List& list = Writable();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    std::shared_ptr<List> _list;
    static inline ListenerId s_nextId = 0;
};

}  // namespace engine
