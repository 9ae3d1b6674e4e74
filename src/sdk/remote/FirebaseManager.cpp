#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/Analytics.h"
#include "services/RemoteConfigService.h"

namespace Quoril {
namespace {

struct FirebaseSlot {
    bool initialized = false;
    std::map<std::string, nlohmann::json> defaultConfig;
};

}  // namespace

bool FirebaseManager::firebaseInitialized() { return engine::AppStore<FirebaseSlot>().initialized; }
std::map<std::string, nlohmann::json>& FirebaseManager::defaultConfig() {
    return engine::AppStore<FirebaseSlot>().defaultConfig;
}

void FirebaseManager::Init() {
    engine::Log::Info("FirebaseManager Init");
    auto& service = engine::AppStore<services::RemoteConfigService>();
    if (const QuorilConfig* config = QuorilConfig::CONFIG()) service.SetValues(config->remoteConfig);
    // Every step answers on the main thread, so the flag needs no guard.
    service.CheckDependencies([](bool available) {
        engine::Log::Info("InitFirebase Success: {}", available ? "Available" : "Unavailable");
        engine::AppStore<FirebaseSlot>().initialized = available;
        if (!available) {
            engine::Log::Warning("Could not resolve all Firebase dependencies: Unavailable");
            return;
        }
        EventLogin();
        engine::Log::Info("InitRemoteConfig");
        engine::Log::Info("Firebase Fetching Data...");
        engine::AppStore<services::RemoteConfigService>().FetchAndActivate([] { LoadRemoteConfig(); });
    });
}

void FirebaseManager::LoadRemoteConfig() {
    engine::Log::Info("LoadRemoteConfig");
    const auto& service = engine::AppStore<services::RemoteConfigService>();
    if (!service.fetched()) return;
    try {
        auto next = std::make_shared<RemoteConfig>(RemoteConfig::FromRemoteValues(service.activeValues()));
        next->DecodeData();
        RemoteConfig::CONFIG() = next;
        engine::Log::Info("LoadRemoteConfig Complete: {}", next->ToJson());
        RemoteConfig::eventLoadConfigComplete().Raise();
    } catch (const std::exception& error) {
        // A value that does not fit keeps the configuration we had.
        engine::Log::Warning("LoadRemoteConfig failed, previous configuration kept: {}", error.what());
    }
}

namespace {

std::string RemoteText(const std::string& key) {
    const auto& values = engine::AppStore<services::RemoteConfigService>().activeValues();
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string FirebaseManager::GetStringValueConfig(const std::string& key, const std::string& def) {
    if (engine::AppStore<services::RemoteConfigService>().fetched()) {
        const std::string text = RemoteText(key);
        return text.empty() ? def : text;
    }
    // Before the first fetch no remote value can be read: the in-app defaults stand in.
    const auto& defaults = defaultConfig();
    const auto found = defaults.find(key);
    if (found == defaults.end()) return def;
    try {
        return found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return def;
    }
}

int FirebaseManager::GetIntValueConfig(const std::string& key, int def) {
    try {
        return static_cast<int>(std::stoll(RemoteText(key)));
    } catch (const std::exception&) {
        return def;
    }
}

bool FirebaseManager::GetBoolValueConfig(const std::string& key, bool def) {
    const std::string text = RemoteText(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return def;
}

float FirebaseManager::GetFloatValueConfig(const std::string& key, float def) {
    try {
        return static_cast<float>(std::stod(RemoteText(key)));
    } catch (const std::exception&) {
        return def;
    }
}

void FirebaseManager::Log(const std::string& key) {
    if (!firebaseInitialized()) return;
    engine::AppStore<services::Analytics>().LogEvent(key, {{"success", std::int64_t{1}}});
}

void FirebaseManager::EventLogin() { engine::AppStore<services::Analytics>().LogEvent("login"); }

}  // namespace Quoril
