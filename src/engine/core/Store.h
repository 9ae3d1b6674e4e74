#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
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
        auto [it, inserted] = _index.try_emplace(std::type_index(typeid(T)), nullptr);
        if (inserted) {
            auto holder = std::make_unique<Holder<T>>();
            it->second = &holder->value;
            _entries.push_back(std::move(holder));
        }
        return *static_cast<T*>(it->second);
    }

    /// Destroys the entries, newest first.
    void Clear() {
        while (!_entries.empty()) _entries.pop_back();
        _index.clear();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };
    std::unordered_map<std::type_index, void*> _index;
    std::vector<std::unique_ptr<HolderBase>> _entries;
};

}  // namespace engine
