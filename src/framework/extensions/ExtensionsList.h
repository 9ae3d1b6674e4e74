#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/extensions/ExtensionsArray.h"

namespace LFramework {

/// Element access, stack use, resizing and shuffles on growable lists. As with arrays, accesses
/// outside the list throw `std::out_of_range`; `Pop`, `IsOutOfBounds` and `IsNullOrEmpty` never do.
class ExtensionsList {
public:
    template <class T>
    [[nodiscard]] static T& First(std::vector<T>& list) {
        return list.at(0);
    }
    template <class T>
    [[nodiscard]] static T& Last(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Last of an empty list");
        return list.back();
    }
    template <class T>
    [[nodiscard]] static T& GetClamp(std::vector<T>& list, int index) {
        return ExtensionsArray::GetClamp(list, index);
    }
    template <class T>
    [[nodiscard]] static T& GetRandom(std::vector<T>& list) {
        return ExtensionsArray::GetRandom(list);
    }
    template <class T>
    [[nodiscard]] static int GetLoopIndex(const std::vector<T>& list, int index) {
        return ExtensionsArray::GetLoopIndex(list, index);
    }
    template <class T>
    [[nodiscard]] static T& GetLoop(std::vector<T>& list, int index) {
        return ExtensionsArray::GetLoop(list, index);
    }
    template <class T>
    static void SetLoop(std::vector<T>& list, int index, T item) {
        GetLoop(list, index) = std::move(item);
    }
    /// Removes and returns the last element; an empty list gives a default-made T and stays empty.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return {};
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list.at(static_cast<std::size_t>(indexA)), list.at(static_cast<std::size_t>(indexB)));
    }
    /// True for an absent list or an index outside it.
    template <class T>
    [[nodiscard]] static bool IsOutOfBounds(const std::vector<T>* list, int index) {
        return list == nullptr || index < 0 || index >= static_cast<int>(list->size());
    }
    template <class T>
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    /// A new list of each element's own copy (its `Clone()` where it has one), never shared.
    template <class T>
    [[nodiscard]] static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        for (const T& item : list) {
            if constexpr (requires { item.Clone(); })
                copy.push_back(item.Clone());
            else
                copy.push_back(item);
        }
        return copy;
    }
    /// In place: drops the tail, or appends copies of `defaultValue`.
    template <class T>
    static void Resize(std::vector<T>& list, int newSize, const T& defaultValue) {
        const auto size = static_cast<std::size_t>(std::max(newSize, 0));
        if (size > list.capacity()) list.reserve(size);
        list.resize(size, defaultValue);
    }
    /// Fisher-Yates from the end on the application's random source (seeded runs repeat).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random& random = engine::GetRandom();
        for (int n = static_cast<int>(list.size()); n > 1;) {
            const int k = random.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

}  // namespace LFramework
