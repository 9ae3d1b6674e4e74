#include "app/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sdk/core/SdkSettings.h"

namespace app {
namespace {

constexpr std::size_t kMaxSettingsBytes = 1 << 20;
constexpr int kMaxDepth = 16;
constexpr const char* kRemoteConfig = "remoteConfig";  // merged value by value

nlohmann::json ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("settings: cannot read {}", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    if (bytes.size() > kMaxSettingsBytes) throw SettingsError(fmt::format("settings: {} is too large", file.string()));
    nlohmann::json value;
    try {
        // Bounded depth: deeply nested input would overflow the reader's stack.
        int depth = 0;
        value = nlohmann::json::parse(bytes, [&](int d, nlohmann::json::parse_event_t, nlohmann::json&) {
            depth = d;
            if (depth > kMaxDepth) throw SettingsError(fmt::format("settings: {} is nested too deeply", file.string()));
            return true;
        });
    } catch (const nlohmann::json::exception& error) {
        throw SettingsError(fmt::format("settings: {} is not valid JSON ({})", file.string(), error.what()));
    }
    if (!value.is_object()) throw SettingsError(fmt::format("settings: {} must hold a JSON object", file.string()));
    return value;
}

const char* TypeName(const nlohmann::json& value) {
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true or false";
    if (value.is_number()) return "a number";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    return "null";
}

bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return true;
    return a.type() == b.type();
}

/// A default of null takes a text; an object's values take the kind of the default's values.
void CheckValue(const std::filesystem::path& file, const std::string& key, const nlohmann::json& fallback,
                const nlohmann::json& value) {
    if (fallback.is_null()) {
        if (!value.is_null() && !value.is_string())
            throw SettingsError(fmt::format("settings: {}: '{}' must be a text", file.string(), key));
        return;
    }
    if (!SameKind(fallback, value))
        throw SettingsError(fmt::format("settings: {}: '{}' must be {}", file.string(), key, TypeName(fallback)));
    if (fallback.is_object() && !fallback.empty()) {
        const nlohmann::json& sample = fallback.begin().value();
        for (const auto& [name, item] : value.items())
            if (!SameKind(sample, item))
                throw SettingsError(
                    fmt::format("settings: {}: '{}.{}' must be {}", file.string(), key, name, TypeName(sample)));
    }
}

/// Every value is checked as the file is read, so a fault is told with its file and key before the
/// game starts, not found out half-way through the start-up.
void CheckUsable(const std::filesystem::path& file, const nlohmann::json& settings) {
    try {
        (void)Quoril::ReadSdkSettings(settings);
    } catch (const std::invalid_argument& error) {
        throw SettingsError(fmt::format("settings: {}: {}", file.string(), error.what()));
    }
}

}  // namespace

nlohmann::json LoadSettings(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    nlohmann::json settings = ReadObject(defaults);
    CheckUsable(defaults, settings);
    if (overrides.empty()) return settings;
    const nlohmann::json given = ReadObject(overrides);
    for (const auto& [key, value] : given.items()) {
        if (!settings.contains(key))
            throw SettingsError(fmt::format("settings: {}: unknown key '{}'", overrides.string(), key));
        CheckValue(overrides, key, settings[key], value);
        if (key == kRemoteConfig) {
            // A file that sets one remote value keeps the shipped others.
            for (const auto& [name, item] : value.items()) settings[key][name] = item;
        } else {
            settings[key] = value;
        }
    }
    // The defaults passed, so what fails now came with the override.
    CheckUsable(overrides, settings);
    return settings;
}

}  // namespace app
