#include "sdk/remote/RemoteConfig.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/LaunchState.h"

namespace Quoril {
namespace {

struct RemoteSlot {
    std::shared_ptr<RemoteConfig> config = std::make_shared<RemoteConfig>();
    bool testMode = false;
    engine::Event<> eventLoadConfigComplete;
};

bool ToBool(const std::string& key, const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument(fmt::format("remote value '{}' of {} is not true or false", text, key));
}

template <class T>
T ToNumber(const std::string& key, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("remote value '{}' of {} is not a number", text, key));
    return value;
}

template <class T>
void Read(const nlohmann::json& json, const char* key, T& into) {
    if (const auto it = json.find(key); it != json.end() && !it->is_null()) into = it->get<T>();
}

InterstitialConfig ReadInterstitial(const nlohmann::json& json) {
    InterstitialConfig entry;
    if (const auto it = json.find("placement"); it != json.end() && it->is_string())
        entry.placement = it->get<std::string>();
    Read(json, "timeStartShow", entry.timeStartShow);
    Read(json, "timeBetween", entry.timeBetween);
    Read(json, "sessionToShow", entry.sessionToShow);
    Read(json, "enable", entry.enable);
    Read(json, "adsBreakEnable", entry.adsBreakEnable);
    return entry;
}

std::shared_ptr<AdsConfig> ReadAdsConfig(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw std::invalid_argument("adsConfigStr is not a JSON object");
    auto config = std::make_shared<AdsConfig>();
    Read(json, "adsBreakEnable", config->adsBreakEnable);
    Read(json, "isAdsBreakSmallRect", config->isAdsBreakSmallRect);
    Read(json, "timeStartToShowBanner", config->timeStartToShowBanner);
    Read(json, "timeStartToShowMREC", config->timeStartToShowMREC);
    Read(json, "timeStartToShowAppOpen", config->timeStartToShowAppOpen);
    Read(json, "showAppOpenFirst", config->showAppOpenFirst);
    Read(json, "timeBetweenShowBannerCollapsible", config->timeBetweenShowBannerCollapsible);
    Read(json, "timeStartToShowInter", config->timeStartToShowInter);
    Read(json, "timeBetweenShowInter", config->timeBetweenShowInter);
    if (const auto it = json.find("listInterConfig"); it != json.end() && it->is_array()) {
        config->listInterConfig.emplace();
        for (const auto& element : *it) config->listInterConfig->push_back(ReadInterstitial(element));
    }
    return config;
}

}  // namespace

const InterstitialConfig* AdsConfig::GetInterstitialConfig(const std::optional<std::string>& placement) const {
    if (!placement || !listInterConfig) return nullptr;
    for (const InterstitialConfig& entry : *listInterConfig)
        if (entry.placement && *entry.placement == *placement) return &entry;
    return nullptr;
}

bool AdsConfig::IsAdsBreakEnable(const std::optional<std::string>& placement) const {
    if (adsBreakEnable) return true;
    const InterstitialConfig* entry = GetInterstitialConfig(placement);
    return entry && entry->adsBreakEnable;
}

std::shared_ptr<RemoteConfig>& RemoteConfig::CONFIG() { return engine::AppStore<RemoteSlot>().config; }
bool RemoteConfig::isTestMode() { return engine::AppStore<RemoteSlot>().testMode; }
void RemoteConfig::SetTestMode() { engine::AppStore<RemoteSlot>().testMode = true; }
engine::Event<>& RemoteConfig::eventLoadConfigComplete() {
    return engine::AppStore<RemoteSlot>().eventLoadConfigComplete;
}

RemoteConfig RemoteConfig::FromRemoteValues(const std::map<std::string, std::string>& values) {
    RemoteConfig config;
    for (const auto& [key, text] : values) {
        if (key == "testInt")
            config.testInt = ToNumber<int>(key, text);
        else if (key == "testStr")
            config.testStr = text;
        else if (key == "upAppVersion")
            config.upAppVersion = ToNumber<int>(key, text);
        else if (key == "adsConfigStr")
            config.adsConfigStr = text;
        else if (key == "logEnable")
            config.logEnable = ToBool(key, text);
        else if (key == "checkNoInternetEnable")
            config.checkNoInternetEnable = ToBool(key, text);
        else if (key == "adsBreakEnable")
            config.adsBreakEnable = ToBool(key, text);
        else if (key == "adsBannerEnable")
            config.adsBannerEnable = ToBool(key, text);
        else if (key == "ratingEnabled")
            config.ratingEnabled = ToBool(key, text);
        else if (key == "characterSkinUnlockEnable")
            config.characterSkinUnlockEnable = ToBool(key, text);
        else if (key == "miniGameEnable")
            config.miniGameEnable = text;
    }
    return config;
}

std::string RemoteConfig::ToJson() const {
    auto optional = [](const std::optional<std::string>& v) { return v ? nlohmann::json(*v) : nlohmann::json(); };
    return nlohmann::json{{"testInt", testInt},
                          {"testStr", testStr},
                          {"upAppVersion", upAppVersion},
                          {"adsConfigStr", optional(adsConfigStr)},
                          {"logEnable", logEnable},
                          {"checkNoInternetEnable", checkNoInternetEnable},
                          {"adsBreakEnable", adsBreakEnable},
                          {"adsBannerEnable", adsBannerEnable},
                          {"ratingEnabled", ratingEnabled},
                          {"characterSkinUnlockEnable", characterSkinUnlockEnable},
                          {"miniGameEnable", optional(miniGameEnable)}}
        .dump();
}

void RemoteConfig::DecodeData() {
    if (!adsConfigStr || adsConfigStr->empty()) return;
    try {
        adsConfig = ReadAdsConfig(nlohmann::json::parse(*adsConfigStr));
    } catch (const std::exception& error) {
        engine::Log::Error("RemoteConfig: adsConfigStr cannot be read ({})", error.what());
        adsConfig = std::make_shared<AdsConfig>();
    }
}

bool RemoteConfig::IsUpAppVersion() const { return upAppVersion > 0 && AppUtils::GetAppVersion() >= upAppVersion; }

bool RemoteConfig::IsShowAppOpenFirst() const {
    return !isTestMode() && adsConfig && !IsUpAppVersion() && adsConfig->showAppOpenFirst;
}

float RemoteConfig::GetTimeStartToShowBanner() const {
    return isTestMode() || !adsConfig ? 0.0f : adsConfig->timeStartToShowBanner;
}
float RemoteConfig::GetTimeStartToShowMREC() const {
    return isTestMode() || !adsConfig ? 0.0f : adsConfig->timeStartToShowMREC;
}
float RemoteConfig::GetTimeStartToShowAppOpen() const {
    return isTestMode() || !adsConfig ? 0.0f : adsConfig->timeStartToShowAppOpen;
}
float RemoteConfig::GetTimeBetweenShowBannerCollapsible() const {
    if (isTestMode()) return 0.0f;
    return adsConfig ? adsConfig->timeBetweenShowBannerCollapsible : 30.0f;
}

bool RemoteConfig::CheckInterstitialAvaiableInThisSession(const std::optional<std::string>& interPlacement) const {
    if (isTestMode() || !interPlacement || !adsConfig) return true;
    const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(interPlacement);
    return !entry || LaunchState::Current().session >= entry->sessionToShow;
}

float RemoteConfig::GetTimeStartToShowInterstitial(const std::optional<std::string>& interPlacement) const {
    if (isTestMode()) return 0.0f;
    if (!adsConfig) return 60.0f;
    const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(interPlacement);
    return entry ? entry->timeStartShow : adsConfig->timeStartToShowInter;
}

float RemoteConfig::GetTimeBetweenShowInterstitial(const std::optional<std::string>& interPlacement) const {
    if (isTestMode()) return 0.0f;
    if (!adsConfig) return 40.0f;
    const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(interPlacement);
    return entry ? entry->timeBetween : adsConfig->timeBetweenShowInter;
}

bool RemoteConfig::IsAdsBreakEnable(const std::optional<std::string>& placement) const {
    return isTestMode() || !adsConfig || adsConfig->IsAdsBreakEnable(placement);
}

bool RemoteConfig::IsAdsBreakSmallRect() const { return !isTestMode() && adsConfig && adsConfig->isAdsBreakSmallRect; }

bool RemoteConfig::IsBlockInterstitial(const std::optional<std::string>& placment) const {
    if (!placment || !adsConfig) return false;
    const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(placment);
    return entry && !entry->enable;
}

}  // namespace Quoril
