#pragma once

#include <string>

namespace Game {

/// Short numbers for counters that players glance at: 12.34K, 1.5M, 10aa.
struct UtilsNumber {
    static constexpr int charA = 97;  // 'a', the first letter of the units past "T"
    static constexpr float minValueFormat = 10000.0f;
    /// The short number, then its unit.
    static constexpr const char* strFormat = "{}{}";
    [[nodiscard]] static std::string Format(float value);
};

struct UtilsString {
    /// "MiniGameSelection" becomes "Mini Game Selection"; blank text becomes "".
    [[nodiscard]] static std::string AddSpacesToSentence(const std::string& text);
};

}  // namespace Game
