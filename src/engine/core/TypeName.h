#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The namespace-qualified name of a type with dots, as in "LFramework.MonoCallback". Names of
/// saved files and created singletons are built from it, so it must not change between builds.
template <class T>
[[nodiscard]] const std::string& QualifiedTypeName() {
    static const std::string name = [pretty = std::string_view(__PRETTY_FUNCTION__)] {
        const auto start = pretty.find("T = ") + 4;
        const auto end = pretty.find_first_of(";]", start);
        std::string text(pretty.substr(start, end - start));
        for (std::size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at))
            text.replace(at, 2, ".");
        return text;
    }();
    return name;
}

}  // namespace engine
