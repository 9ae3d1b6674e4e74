#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// The namespace-qualified name of a type with dots, as in "LFramework.MonoCallback". Names of
/// saved files and created singletons are built from it, so it must not change between builds.
template <class T>
[[nodiscard]] const std::string& QualifiedTypeName() {
    static const std::string name = [pretty = std::string_view(__PRETTY_FUNCTION__)] {
        const auto start = pretty.find("T = ") + 4;
        const auto end = pretty.find_first_of(";]", start);
        const std::string_view qualified = pretty.substr(start, end - start);
        std::string text;
        for (std::size_t i = 0; i < qualified.size(); ++i) {
            if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
                text += '.';
                ++i;
            } else {
                text += qualified[i];
            }
        }
        return text;
    }();
    return name;
}

namespace detail {

/// The enumerator that V names, unqualified, or empty when V has none (the compilers then show it
/// as a cast, "(E)7").
template <auto V>
[[nodiscard]] std::string_view EnumeratorNameOf() {
    const std::string_view pretty(__PRETTY_FUNCTION__);
    const auto start = pretty.find("V = ") + 4;
    const std::string_view value = pretty.substr(start, pretty.find_first_of(";]", start) - start);
    if (value.empty() || value.front() == '(') return {};
    const auto colon = value.rfind(':');
    return colon == std::string_view::npos ? value : value.substr(colon + 1);
}

template <class E, int... I>
[[nodiscard]] std::string_view EnumeratorNameIn(E value, std::integer_sequence<int, I...> /*values*/) {
    std::string_view name;
    (void)((static_cast<int>(value) == I && (name = EnumeratorNameOf<static_cast<E>(I)>(), true)) || ...);
    return name;
}

}  // namespace detail

/// The name of a scoped enumeration's value, as in "Idle"; its number when no enumerator has it or
/// it lies outside 0..63 (the labels and kinds this serves are small).
template <class E>
requires std::is_enum_v<E> &&(!std::is_convertible_v<E, std::underlying_type_t<E>>) [[nodiscard]] std::string
    EnumeratorName(E value) {
    const std::string_view name = detail::EnumeratorNameIn(value, std::make_integer_sequence<int, 64>{});
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

}  // namespace engine
