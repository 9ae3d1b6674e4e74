#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace content {

/// A refused data file: names the file and the field at fault.
struct DataFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a whole data file of ours, refusing a missing one or one too large to be ours.
[[nodiscard]] std::string ReadDataFile(const std::filesystem::path& path);

/// Parses a data file's text, refusing what is not JSON or is nested deeper than `maxDepth`.
[[nodiscard]] nlohmann::json ParseDataFile(std::string_view file, std::string_view text, int maxDepth = 16);

/// Reads one value of a data file and knows where it stands ("pieces[3].size"), so that every
/// complaint can say which field is wrong.
class JsonCursor {
public:
    JsonCursor(const nlohmann::json& value, std::string_view file, std::string path = {})
        : _value(&value), _file(file), _path(std::move(path)) {}

    [[nodiscard]] JsonCursor operator[](std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    /// Refuses any key outside `known`: a misspelt field would otherwise be ignored in silence.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;

    [[nodiscard]] std::size_t Size() const;  // of an array
    [[nodiscard]] JsonCursor At(std::size_t index) const;

    [[nodiscard]] float Number(float min, float max) const;
    [[nodiscard]] int Integer(int min, int max) const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] engine::Vector2 Vec2() const;
    [[nodiscard]] engine::Vector3 Vec3() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[nodiscard]] const std::string& path() const noexcept { return _path; }

private:
    void Expect(bool ok, std::string_view what) const;

    const nlohmann::json* _value;
    std::string_view _file;
    std::string _path;
};

}  // namespace content
