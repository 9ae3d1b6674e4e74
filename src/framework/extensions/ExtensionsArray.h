#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace LFramework {

/// Wrap-around index into [0, n): 5 of five elements is 0, -1 is 4, -6 is 4. The remainder is
/// taken before any negation, which the most negative int would overflow.
[[nodiscard]] constexpr int LoopIndex(int index, int n) {
    const int r = index % n;
    return r < 0 ? r + n : r;
}

/// Element access, picks and shuffles on fixed-length arrays. Accesses outside the array throw
/// `std::out_of_range`, except the ones whose name promises otherwise (`GetClamp`, `GetTry`).
class ExtensionsArray {
public:
    // Every member takes any contiguous array (C array, std::array, vector or span) by reference.
    template <class A>
    [[nodiscard]] static decltype(auto) First(A&& array) {
        return At(std::span(array), 0);
    }
    template <class A>
    [[nodiscard]] static decltype(auto) Last(A&& array) {
        return At(std::span(array), static_cast<int>(std::size(array)) - 1);
    }
    /// Below 0 gives the first element, past the end the last; only an empty array throws.
    template <class A>
    [[nodiscard]] static decltype(auto) GetClamp(A&& array, int index) {
        auto span = std::span(array);
        if (span.empty()) throw std::out_of_range("GetClamp on an empty array");
        return span[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(span.size()) - 1))];
    }
    /// The element, or a default-made one outside the array.
    template <class A>
    [[nodiscard]] static auto GetTry(A&& array, int index) {
        auto span = std::span(array);
        using T = std::remove_cvref_t<decltype(span[0])>;
        if (index < 0 || index >= static_cast<int>(span.size())) return T{};
        return T(span[static_cast<std::size_t>(index)]);
    }
    template <class A>
    [[nodiscard]] static decltype(auto) GetRandom(A&& array) {
        return At(std::span(array), engine::GetRandom().Range(0, static_cast<int>(std::size(array))));
    }
    template <class A>
    [[nodiscard]] static int GetLoopIndex(const A& array, int index) {
        const int n = static_cast<int>(std::size(array));
        if (n == 0) throw std::out_of_range("loop index into an empty array");
        return LoopIndex(index, n);
    }
    template <class A>
    [[nodiscard]] static decltype(auto) GetLoop(A&& array, int index) {
        return std::span(array)[static_cast<std::size_t>(GetLoopIndex(array, index))];
    }
    template <class A, class T>
    static void SetLoop(A&& array, int index, T&& item) {
        GetLoop(array, index) = std::forward<T>(item);
    }
    template <class A>
    static void SwapElements(A&& data, int index0, int index1) {
        auto span = std::span(data);
        std::swap(At(span, index0), At(span, index1));
    }
    /// A new array of `size` elements: the old ones in front, `defaultValue` after them. The input
    /// is never changed.
    template <class A, class T>
    [[nodiscard]] static std::vector<T> Resize(const A& array, int size, const T& defaultValue) {
        auto span = std::span(array);
        std::vector<T> resized(static_cast<std::size_t>(std::max(size, 0)), defaultValue);
        std::copy_n(span.begin(), std::min(span.size(), resized.size()), resized.begin());
        return resized;
    }
    /// Fisher-Yates from the end, drawing from the application's random source so that a seeded run
    /// repeats, for any length. One element or none draws nothing.
    template <class A>
    static void Shuffle(A&& arr) {
        auto span = std::span(arr);
        engine::Random& random = engine::GetRandom();
        for (int n = static_cast<int>(span.size()); n >= 2; --n) {
            const int k = random.Range(0, n);
            std::swap(span[static_cast<std::size_t>(k)], span[static_cast<std::size_t>(n - 1)]);
        }
    }

private:
    template <class T, std::size_t N>
    static T& At(std::span<T, N> span, int index) {
        if (index < 0 || index >= static_cast<int>(span.size())) throw std::out_of_range("array index out of range");
        return span[static_cast<std::size_t>(index)];
    }
};

}  // namespace LFramework
