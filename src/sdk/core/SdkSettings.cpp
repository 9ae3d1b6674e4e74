#include "sdk/core/SdkSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quoril {
namespace {

void ReadText(const nlohmann::json& from, const char* key, std::string& into) {
    const auto found = from.find(key);
    if (found == from.end() || found->is_null()) return;
    if (!found->is_string()) throw std::invalid_argument(fmt::format("settings: '{}' must be a text", key));
    into = found->get<std::string>();
}

AdsMode ParseAdsMode(const std::string& text) {
    if (text == "normal") return AdsMode::Normal;
    if (text == "no-fill") return AdsMode::NoFill;
    if (text == "fail-display") return AdsMode::FailDisplay;
    throw std::invalid_argument(fmt::format("settings: 'ads' must be normal, no-fill or fail-display, not '{}'", text));
}

}  // namespace

SdkSettings ReadSdkSettings(const nlohmann::json& settings) {
    SdkSettings out;
    ReadText(settings, "logServerUrl", out.logServerUrl);
    ReadText(settings, "caFile", out.caFile);
    if (const auto remote = settings.find("remoteConfig"); remote != settings.end() && remote->is_object())
        for (const auto& [key, value] : remote->items())
            out.remoteConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
    std::string ads = "normal";
    ReadText(settings, "ads", ads);
    out.ads = ParseAdsMode(ads);
    ReadText(settings, "studio", out.studio);
    ReadText(settings, "appToken", out.appToken);
    ReadText(settings, "attributionToken", out.attributionToken);
    if (const auto free = settings.find("freeAds"); free != settings.end() && free->is_boolean())
        out.freeAds = free->get<bool>();
    if (const auto units = settings.find("adUnits"); units != settings.end() && units->is_object()) {
        ReadText(*units, "banner", out.bannerUnit);
        ReadText(*units, "interstitial", out.interstitialUnit);
        ReadText(*units, "rewarded", out.rewardedUnit);
        ReadText(*units, "mrec", out.mrecUnit);
        ReadText(*units, "appOpen", out.appOpenUnit);
    }
    ReadText(settings, "storePageUrl", out.storePageUrl);
    ReadText(settings, "privacyUrlM7R", out.privacyUrlM7R);
    ReadText(settings, "privacyUrlFernStalk", out.privacyUrlFernStalk);
    ReadText(settings, "recordPassphrase", out.recordPassphrase);
    ReadText(settings, "appVersion", out.appVersion);
    ReadText(settings, "packageId", out.packageId);
    return out;
}

}  // namespace Quoril
