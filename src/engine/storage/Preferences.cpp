#include "engine/storage/Preferences.h"

#include <fmt/std.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Each value is stored with its kind, so that an int stays an int and 1.0f stays a float.
nlohmann::json Encode(const std::variant<int, float, std::string>& value) {
    switch (value.index()) {
        case 0:
            return {{"int", std::get<int>(value)}};
        case 1:
            return {{"float", std::get<float>(value)}};
        default:
            return {{"string", std::get<std::string>(value)}};
    }
}

std::variant<int, float, std::string> Decode(const nlohmann::json& entry) {
    if (entry.contains("int")) return entry.at("int").get<int>();
    if (entry.contains("float")) return entry.at("float").get<float>();
    return entry.at("string").get<std::string>();
}

}  // namespace

Preferences::Preferences() : _path(DataFolder() / "preferences.json") {
    Load();
    Application& app = Application::Current();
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
    try {
        const nlohmann::json document = nlohmann::json::parse(*read.bytes);
        for (const auto& [key, entry] : document.at("values").items()) _values.emplace(key, Decode(entry));
    } catch (const nlohmann::json::exception& error) {
        _values.clear();
        Log::Warning("preferences file {} is damaged, starting empty: {}", _path, error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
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
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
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
    std::filesystem::create_directories(_path.parent_path(), ignored);
    IoResult result = WriteFileAtomically(_path, document.dump(1));
    if (result) {
        _dirty = false;
    } else {
        Log::Error("preferences not saved: {}", result.error);
    }
    return result;
}

}  // namespace engine
