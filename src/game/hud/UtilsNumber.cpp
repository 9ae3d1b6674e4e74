/*
 * Shortens large numbers for display and splits joined words at their capitals.
 */
#include "game/hud/UtilsNumber.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace Game {
namespace {

std::string Unit(int n) {
    static const char* const kUnits[] = {"", "K", "M", "B", "T"};
    if (n < 5) return kUnits[n];
    // Two letters count in base 26 from here: 5 gives "aa", 6 gives "ab" and 31 gives "ba".
    const int past = n - 5;
    return {static_cast<char>(UtilsNumber::charA + past / 26), static_cast<char>(UtilsNumber::charA + past % 26)};
}

/// At most two decimals, trailing zeros dropped.
std::string Short(float number) {
    // There is always a decimal point, so the trimming stops there and "10.00" becomes "10".
    std::string text = fmt::format("{:.2f}", number);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string UtilsNumber::Format(float value) {
    if (value < minValueFormat) return fmt::format("{}", static_cast<long long>(std::nearbyint(value)));
    // The power of 1000 picks the unit: 12345 gives 1, then 12.345, cut to 12.34, and reads
    // "12.34K".
    const int n = static_cast<int>(std::log(static_cast<double>(value)) / std::log(1000.0));
    // Truncated, not rounded: 999999 reads 999.99K, never 1000K.
    const double scaled = static_cast<double>(value) / std::pow(1000.0, n);
    const float number = static_cast<float>(std::floor(scaled * 100.0)) * 0.01f;
    return fmt::format(fmt::runtime(strFormat), Short(number), Unit(n));
}

std::string UtilsString::AddSpacesToSentence(const std::string& text) {
    // This also covers empty text, so `text[0]` below exists.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "";
    std::string spaced;
    spaced.reserve(text.size() * 2);
    spaced += text[0];
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Each capital is split off unless a space precedes it, so "ABC" becomes "A B C".
        if (std::isupper(static_cast<unsigned char>(text[i])) && text[i - 1] != ' ') spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

}  // namespace Game
