#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/Event.h"

namespace LFramework {

/// An observable cell: stores a value and tells its listeners when a different one is written.
/// Only the value is saved; a cell read back from a file has no listeners.
template <class T>
class LValue {
public:
    LValue() = default;
    explicit LValue(T defaultValue) : _value(std::move(defaultValue)) {}

    [[nodiscard]] const T& value() const noexcept { return _value; }
    void SetValue(T v) {
        if (Same(_value, v)) return;
        _value = std::move(v);
        if (!eventValueChanged.empty()) eventValueChanged.Raise(_value);
    }

    engine::Event<T> eventValueChanged;

private:
    /// Floats compare as values: two NaNs are equal, and so are +0 and -0.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return (std::isnan(a) && std::isnan(b)) || a == b;
        } else {
            return a == b;
        }
    }

    T _value{};
};

}  // namespace LFramework
