/*
 * Keeps typed settings in a map and mirrors them to one JSON file. The constructor loads the file,
 * then hooks saving to pause and shutdown. The setters go through Set, which raises `_dirty`; Save
 * does nothing while that flag is down and lowers it after a successful write. On disk each value
 * sits in a small object that names its kind, and Decode checks that kind on the way back in.
 */
#include "engine/storage/Preferences.h"

#include <fmt/ranges.h>
#include <fmt/std.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Each value is stored with its kind, so that an int stays an int and 1.0f stays a float.
nlohmann::json Encode(const std::variant<int, float, std::string>& value) {
    // The index follows the order of the variant's alternatives, and the getters test the same 0,
    // 1 and 2. Reordering the types means changing all of these places. A float 0.5 is stored as
    // {"float": 0.5}.
    switch (value.index()) {
        case 0:
            return {{"int", std::get<int>(value)}};
        case 1:
            return {{"float", std::get<float>(value)}};
        default:
            return {{"string", std::get<std::string>(value)}};
    }
}

/// Throws on an entry of no known kind or whose value is not of its kind.
std::variant<int, float, std::string> Decode(const nlohmann::json& entry) {
    if (entry.contains("int")) {
        const nlohmann::json& value = entry.at("int");
        // The range is checked on the JSON number, before get<int> would narrow it: 3000000000 is
        // refused instead of turning into some other int.
        if (!value.is_number_integer() || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            throw std::invalid_argument("not an int");
        return value.get<int>();
    }
    if (entry.contains("float")) {
        const nlohmann::json& value = entry.at("float");
        // Whole numbers pass as well, so {"float": 2} reads as 2.0f.
        if (!value.is_number()) throw std::invalid_argument("not a float");
        return value.get<float>();
    }
    // With no "string" key, or a value that is not a string, the library throws here; that is how
    // unknown kinds are refused.
    return entry.at("string").get<std::string>();
}

}  // namespace

Preferences::Preferences() : _path(DataFolder() / "preferences.json") {
    Load();
    Application& app = Application::Current();
    // Both handlers hold a bare `this`, so the object must still be alive whenever the application
    // runs them.
    app.OnPause([this](bool paused) {
        if (paused) Save();
    });
    app.OnShutdown([this] { Save(); });
}

void Preferences::Load() {
    ReadResult read = ReadFileBounded(_path, kMaxFileBytes);
    if (!read.bytes) {
        if (!read.missing) Log::Warning("preferences unreadable, starting empty: {}", read.error);
        return;
    }
    nlohmann::json values;
    try {
        // Broken JSON, a root that is not an object and a missing "values" all throw, and end in
        // the same catch.
        values = nlohmann::json::parse(*read.bytes).at("values");
        if (!values.is_object()) throw std::invalid_argument("\"values\" is not an object");
    } catch (const std::exception& error) {
        // KeepCopy moves the file while the message's arguments are being built, so removing this
        // warning would also stop the file from being set aside.
        Log::Warning("preferences file {} is damaged, starting empty{}: {}", _path, KeepCopy(AsideKind::Move),
                     error.what());
        return;
    }
    // One bad entry costs only itself: a paid switch beside it must survive.
    std::vector<std::string> dropped;
    for (const auto& [key, entry] : values.items()) {
        try {
            _values.emplace(key, Decode(entry));
        } catch (const std::exception&) {
            dropped.push_back(key);
        }
    }
    if (dropped.empty()) return;
    // Copied rather than moved: until the next successful save, the file in place is still the one
    // that holds the good entries.
    Log::Warning("preferences file {} has unreadable entries, dropped{}: {}", _path, KeepCopy(AsideKind::Copy),
                 fmt::join(dropped, ", "));
    _dirty = true;  // the next save writes the good entries back without the bad
}

std::string Preferences::KeepCopy(AsideKind kind) const {
    std::string error;
    const std::optional<std::filesystem::path> aside = SetAside(_path, kind, &error);
    return aside ? fmt::format(" (set aside as {})", aside->filename()) : fmt::format(" (no copy kept: {})", error);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // A key stored as another kind counts as absent, with no conversion: an int 3 asked for
    // through GetFloat gives the fallback.
    auto it = _values.find(key);
    return it != _values.end() && it->second.index() == 0 ? std::get<int>(it->second) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.index() == 1 ? std::get<float>(it->second) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.index() == 2 ? std::get<std::string>(it->second) : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
// The view is turned into an owned string, since the map outlives the caller's buffer.
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    // The map's transparent comparison looks up the view directly; a key string is built just for
    // a new entry.
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

IoResult Preferences::Save() {
    if (!_dirty) return {};
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : _values) values[key] = Encode(value);
    const nlohmann::json document = {{"version", 1}, {"values", values}};
    std::error_code ignored;
    // The error can be ignored because a folder that is still missing makes the write below fail
    // with its own message.
    std::filesystem::create_directories(_path.parent_path(), ignored);
    IoResult result = WriteFileAtomically(_path, document.dump(1));
    if (result) {
        // After a failure the flag stays up, so the next Save tries again.
        _dirty = false;
    } else {
        Log::Error("preferences not saved: {}", result.error);
    }
    return result;
}

}  // namespace engine
