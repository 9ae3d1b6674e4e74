#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Whatever is "one per process" lives here, owned by the application: singletons' registrations,
/// event buses, save blocks, the facades' state. A new application starts with an empty store, which
/// is what makes a relaunch in a test a fresh launch.
class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { Clear(); }

    /// The entry of type T, default-constructed on first use.
    template <class T>
    T& Get() {
        // Systems look their neighbours up many times a frame: a slot per type is an index, where
        // a map by type would hash the type's name every time.
        const std::size_t slot = SlotOf<T>();
        if (slot >= _slots.size()) _slots.resize(slot + 1, nullptr);
        if (_slots[slot] == nullptr) {
            auto holder = std::make_unique<Holder<T>>();
            void* value = &holder->value;
            _entries.push_back(std::move(holder));
            _slots[slot] = value;  // after the constructor, whose own look-ups may grow the slots
        }
        return *static_cast<T*>(_slots[slot]);
    }

    /// Destroys the entries, newest first.
    void Clear() {
        while (!_entries.empty()) _entries.pop_back();
        _slots.clear();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };
    static std::size_t NextSlot() noexcept {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T>
    static std::size_t SlotOf() noexcept {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    std::vector<void*> _slots;  // by `SlotOf`, null until first used
    std::vector<std::unique_ptr<HolderBase>> _entries;
};

}  // namespace engine
