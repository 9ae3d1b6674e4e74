/*
 * Turns typed log values into text for a request's query. ConvertValue puts a type tag before
 * numbers, booleans and lists and escapes single texts, while ConvertToString gives the plain form
 * used for keys and leaves lists to ConvertValue. Both choose the form by the exact type held in
 * the variant.
 */
#include "sdk/log/LogValue.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quoril {
namespace {

const char* BoolText(bool b) { return b ? "True" : "False"; }

// An empty list gives the tag alone, and {1, 2, 3} with _I gives _I1;2;3. The separator is not
// escaped here, so the text function must not return a bare ';' itself.
template <class T, class Fn>
std::string Joined(const char* tag, const std::vector<T>& items, Fn text) {
    std::string out = tag;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ';';
        out += text(items[i]);
    }
    return out;
}

std::string PercentByte(unsigned char c) { return fmt::format("%{:02X}", c); }

}  // namespace

std::string EscapeQueryValue(const std::string& text) {
    std::string out;
    // Bytes are read as unsigned so that those from 0x80 up print as two hex digits. "a b&c"
    // becomes a+b%26c.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved)
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            out += PercentByte(c);
    }
    return out;
}

std::string EscapeShapeCharacters(const std::string& text) {
    static constexpr std::string_view kShape = "%&#?=+/\\\"<>`{}|^[]";
    std::string out;
    for (const unsigned char c : text) {
        // Here a blank becomes %20, not '+'. A '%' is escaped too, so a text that already holds
        // %20 comes out with %2520.
        if (c <= 0x20 || c >= 0x7f || kShape.find(static_cast<char>(c)) != std::string_view::npos)
            out += PercentByte(c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string ConvertValue(const LogValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Types are matched exactly, so an int 3 gives _i3 and a 64-bit 3 gives _l3.
            if constexpr (std::is_same_v<T, std::monostate>) {
                throw std::invalid_argument("a log value is none");
            } else if constexpr (std::is_same_v<T, int>) {
                return "_i" + std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                return fmt::format("_f{}", v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string("_b") + BoolText(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return "_l" + std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return fmt::format("_d{}", v);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                return Joined("_I", v, [](int x) { return std::to_string(x); });
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                return Joined("_F", v, [](float x) { return fmt::format("{}", x); });
            } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
                return Joined("_B", v, [](bool x) { return std::string(BoolText(x)); });
            } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
                return Joined("_L", v, [](std::int64_t x) { return std::to_string(x); });
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                return Joined("_D", v, [](double x) { return fmt::format("{}", x); });
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                // Each text is escaped before joining, so {"a;b", "c"} gives _Sa%3Bb;c and a bare
                // ';' marks only the border between items.
                return Joined("_S", v, [](const std::string& x) { return EscapeQueryValue(x); });
            } else {
                return EscapeQueryValue(v);
            }
        },
        value.value);
}

std::string ConvertToString(const LogValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Must come before the arithmetic branch: bool is an arithmetic type too, and fmt
                // would print it as true, not True.
                return BoolText(v);
            } else if constexpr (std::is_arithmetic_v<T>) {
                return fmt::format("{}", v);  // shortest text that reads back the same, in any locale
            } else {
                // Lists keep their tag even as keys, so {1, 2} gives _I1;2.
                return ConvertValue(LogValue(v));
            }
        },
        value.value);
}

}  // namespace Quoril
