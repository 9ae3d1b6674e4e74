#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Quoril {

/// One key or value of a log's key/value list. Each kind travels with its own tag on the wire, so
/// the server reads 3 back as an int and "3" as a text. An enumeration value goes as its member
/// name (found by `NameOf` next to the enumeration).
struct LogValue {
    using Variant = std::variant<std::monostate, int, float, bool, std::int64_t, double, std::vector<int>,
                                 std::vector<float>, std::vector<bool>, std::vector<std::int64_t>, std::vector<double>,
                                 std::vector<std::string>, std::string>;
    Variant value;

    LogValue() = default;
    LogValue(std::nullptr_t) {}
    LogValue(int v) : value(v) {}
    LogValue(float v) : value(v) {}
    LogValue(bool v) : value(v) {}
    LogValue(std::int64_t v) : value(v) {}
    LogValue(double v) : value(v) {}
    LogValue(const char* v) : value(std::string(v)) {}
    LogValue(std::string v) : value(std::move(v)) {}
    LogValue(std::vector<int> v) : value(std::move(v)) {}
    LogValue(std::vector<float> v) : value(std::move(v)) {}
    LogValue(std::vector<bool> v) : value(std::move(v)) {}
    LogValue(std::vector<std::int64_t> v) : value(std::move(v)) {}
    LogValue(std::vector<double> v) : value(std::move(v)) {}
    LogValue(std::vector<std::string> v) : value(std::move(v)) {}
    template <class E>
    requires std::is_enum_v<E> LogValue(E e) : value(std::string(NameOf(e))) {}

    [[nodiscard]] bool isNone() const noexcept { return std::holds_alternative<std::monostate>(value); }
};

/// The wire text of a query value: "_i3", "_f1.5", "_bTrue", "_S" + escaped texts, or the escaped
/// text. Throws `std::invalid_argument` for none.
[[nodiscard]] std::string ConvertValue(const LogValue& value);
/// The text of a key: numbers in their shortest exact form, texts as they are, none empty.
[[nodiscard]] std::string ConvertToString(const LogValue& value);
/// Query-value escaping: unreserved characters stay, a space becomes '+', the rest is %XX.
[[nodiscard]] std::string EscapeQueryValue(const std::string& text);
/// Escapes only what would change the shape of a request (separators, '%', blanks, bytes outside
/// printable ASCII), so that ordinary texts go out unchanged.
[[nodiscard]] std::string EscapeShapeCharacters(const std::string& text);

}  // namespace Quoril
