/*
 * Loads a data file, parses it to JSON and hands out cursors that check each value as it is read.
 * Every step down through `operator[]` or `At` yields a new cursor with a longer path, which
 * `Fail` puts into its message. A cursor points at its JSON value and views the file name without
 * owning either, so the document and the name must outlive all cursors made from them.
 */
#include "content/levels/JsonCursor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/storage/FileIo.h"

namespace content {
namespace {

constexpr std::size_t kMaxDataFileBytes = 1 << 20;

}  // namespace

std::string ReadDataFile(const std::filesystem::path& path) {
    engine::ReadResult read = engine::ReadFileBounded(path, kMaxDataFileBytes);
    if (!read.bytes)
        throw DataFileError(
            fmt::format("{}: {}", path.filename().string(), read.missing ? "no such data file" : read.error));
    return std::move(*read.bytes);
}

nlohmann::json ParseDataFile(std::string_view file, std::string_view text, int maxDepth) {
    try {
        // The reader recurses once a level: bound it before a hostile file ends the process.
        return nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // `DataFileError` is not a JSON library exception, so the catch below lets this
            // message through unchanged.
            if (depth > maxDepth) throw DataFileError(fmt::format("{}: nested deeper than {} levels", file, maxDepth));
            return true;
        });
    } catch (const nlohmann::json::exception& error) {
        throw DataFileError(fmt::format("{}: not valid JSON ({})", file, error.what()));
    }
}

JsonCursor JsonCursor::operator[](std::string_view key) const {
    Expect(_value->is_object(), "an object");
    auto found = _value->find(key);
    // Built before the lookup is judged, so that the complaint about a missing key can name it in
    // full.
    std::string path = _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
    if (found == _value->end()) throw DataFileError(fmt::format("{}: {}: missing", _file, path));
    return JsonCursor(*found, _file, std::move(path));
}

// Answers false for a value that is not an object, where `operator[]` would throw.
bool JsonCursor::Has(std::string_view key) const { return _value->is_object() && _value->contains(key); }

void JsonCursor::OnlyKeys(std::initializer_list<std::string_view> known) const {
    Expect(_value->is_object(), "an object");
    for (const auto& [key, value] : _value->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            std::string path = _path.empty() ? key : fmt::format("{}.{}", _path, key);
            throw DataFileError(fmt::format("{}: {}: unknown field", _file, path));
        }
    }
}

std::size_t JsonCursor::Size() const {
    Expect(_value->is_array(), "a list");
    return _value->size();
}

JsonCursor JsonCursor::At(std::size_t index) const {
    // Checks neither type nor bounds: the caller must know this is an array and keep `index` below
    // `Size()`.
    return JsonCursor((*_value)[index], _file, fmt::format("{}[{}]", _path, index));
}

float JsonCursor::Number(float min, float max) const {
    Expect(_value->is_number(), "a number");
    double v = _value->get<double>();
    // NaN would pass both comparisons, hence the separate test for finite values. The range is
    // checked on the double, before narrowing to float.
    if (!std::isfinite(v) || v < min || v > max) Fail(fmt::format("{} is outside {} to {}", v, min, max));
    return static_cast<float>(v);
}

int JsonCursor::Integer(int min, int max) const {
    Expect(_value->is_number_integer(), "a whole number");
    // Read as 64 bits so that a large value meets the range check before narrowing: 4294967296 is
    // refused rather than wrapped to 0. A number written as 3.0 has already failed the
    // whole-number test.
    auto v = _value->get<std::int64_t>();
    if (v < min || v > max) Fail(fmt::format("{} is outside {} to {}", v, min, max));
    return static_cast<int>(v);
}

bool JsonCursor::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::string JsonCursor::Text() const {
    Expect(_value->is_string(), "a text");
    return _value->get<std::string>();
}

engine::Vector2 JsonCursor::Vec2() const {
    // The length check is what makes the `At` calls below valid; a bad element is then reported by
    // its own index, such as "size[1]".
    Expect(_value->is_array() && _value->size() == 2, "a list of 2 numbers");
    constexpr float kFar = 1.0e4f;  // metres: nothing in a level lies further out
    return {At(0).Number(-kFar, kFar), At(1).Number(-kFar, kFar)};
}

engine::Vector3 JsonCursor::Vec3() const {
    Expect(_value->is_array() && _value->size() == 3, "a list of 3 numbers");
    constexpr float kFar = 1.0e4f;
    return {At(0).Number(-kFar, kFar), At(1).Number(-kFar, kFar), At(2).Number(-kFar, kFar)};
}

void JsonCursor::Fail(std::string_view problem) const {
    throw DataFileError(fmt::format("{}: {}: {}", _file, _path.empty() ? "(top)" : _path, problem));
}

void JsonCursor::Expect(bool ok, std::string_view what) const {
    if (!ok) Fail(fmt::format("expected {}, found {}", what, _value->type_name()));
}

}  // namespace content
