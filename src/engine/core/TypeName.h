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

}  // namespace engine
