#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/FileIo.h"

namespace engine {

/// Small settings and flags kept across launches: a key-value store of ints, floats and strings in
/// one JSON file of the data folder. Changes live in memory until `Save`, which also runs when the
/// game is paused and when it quits. A damaged file reads as empty and an unreadable entry is
/// dropped alone, with a warning and a copy of the file set aside, so a bad write from an old
/// version never stops the game from starting nor takes the good entries with it.
///
/// One per application: `AppStore<Preferences>()`.
class Preferences {
public:
    Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;

    /// Writes the file atomically when anything changed since the last save.
    IoResult Save();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return _path; }
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    /// Keeps the file aside before its damage is replaced; says where, for the warning.
    [[nodiscard]] std::string KeepCopy(AsideKind kind) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

}  // namespace engine
