#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

/// Reuses objects that are costly to make: `Get` hands out a released one (or makes one),
/// `Release` takes it back. Objects released while the pool is full are handed to `onDestroy`
/// (when given) and forgotten.
template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<T*()> create;
        std::function<void(T&)> onGet{};
        std::function<void(T&)> onRelease{};
        std::function<void(T&)> onDestroy{};
        bool collectionCheck = true;  // releasing an object twice throws
        int defaultCapacity = 10;
        int maxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : _s(std::move(settings)) {
        _free.reserve(static_cast<std::size_t>(std::max(_s.defaultCapacity, 0)));
    }

    T* Get() {
        T* item = nullptr;
        if (_free.empty()) {
            item = _s.create();
            ++_countAll;
        } else {
            item = _free.back();
            _free.pop_back();
        }
        if (item != nullptr && _s.onGet) _s.onGet(*item);
        return item;
    }

    void Release(T& item) {
        if (_s.collectionCheck && std::find(_free.begin(), _free.end(), &item) != _free.end())
            throw std::logic_error("ObjectPool: released an object that was already released");
        if (_s.onRelease) _s.onRelease(item);
        if (static_cast<int>(_free.size()) < _s.maxSize) {
            _free.push_back(&item);
        } else {
            --_countAll;
            if (_s.onDestroy) _s.onDestroy(item);
        }
    }

    /// Forgets an object that died while out of the pool, or inside it.
    void Forget(T& item) {
        std::erase(_free, &item);
        --_countAll;
    }

    [[nodiscard]] int countInactive() const noexcept { return static_cast<int>(_free.size()); }
    [[nodiscard]] int countAll() const noexcept { return _countAll; }
    [[nodiscard]] int countActive() const noexcept { return _countAll - countInactive(); }

private:
    Settings _s;
    std::vector<T*> _free;
    int _countAll = 0;
};

}  // namespace engine
