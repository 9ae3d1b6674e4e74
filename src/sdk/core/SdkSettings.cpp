/*
 * Reads the deployment settings from JSON into an SdkSettings and refuses a bad value with
 * std::invalid_argument, whose message names the key. A missing or null top-level key leaves the
 * struct's own default, and the server address, ads mode and studio are checked whether they were
 * given or not. The first bad value ends the read, so the caller gets a complete result or none.
 * Unknown top-level keys are passed over, but unknown ad units are refused.
 */
#include "sdk/core/SdkSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Quoril {
namespace {

using Refused = std::invalid_argument;

// The path only goes into the message: with "adUnits." a bad banner is reported as
// 'adUnits.banner'.
void ReadText(const nlohmann::json& from, const std::string& key, std::string& into, const std::string& path = {}) {
    const auto found = from.find(key);
    if (found == from.end() || found->is_null()) return;
    if (!found->is_string()) throw Refused(fmt::format("'{}{}' must be a text", path, key));
    into = found->get<std::string>();
}

AdsMode ParseAdsMode(const std::string& text) {
    if (text == "normal") return AdsMode::Normal;
    if (text == "no-fill") return AdsMode::NoFill;
    if (text == "fail-display") return AdsMode::FailDisplay;
    throw Refused(fmt::format("'ads' must be normal, no-fill or fail-display, not '{}'", text));
}

bool IsWebAddress(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    std::string scheme = url.substr(0, colon);
    // The inner cast is needed because tolower is undefined for negative char values; "HTTPS"
    // passes like "https".
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

void ReadUnits(const nlohmann::json& units, SdkSettings& out) {
    if (!units.is_object()) throw Refused("'adUnits' must be an object");
    const std::pair<const char*, std::string*> known[] = {{"banner", &out.bannerUnit},
                                                          {"interstitial", &out.interstitialUnit},
                                                          {"rewarded", &out.rewardedUnit},
                                                          {"mrec", &out.mrecUnit},
                                                          {"appOpen", &out.appOpenUnit}};
    for (const auto& [name, value] : units.items()) {
        const auto* slot =
            std::find_if(std::begin(known), std::end(known), [&](const auto& k) { return name == k.first; });
        // A misspelt unit name would otherwise leave its format without the unit and say nothing.
        if (slot == std::end(known)) throw Refused(fmt::format("unknown key 'adUnits.{}'", name));
        ReadText(units, name, *slot->second, "adUnits.");
    }
}

}  // namespace

SdkSettings ReadSdkSettings(const nlohmann::json& settings) {
    SdkSettings out;
    ReadText(settings, "logServerUrl", out.logServerUrl);
    if (!IsWebAddress(out.logServerUrl))
        throw Refused(fmt::format("'logServerUrl' must be an http or https address, not '{}'", out.logServerUrl));
    ReadText(settings, "caFile", out.caFile);
    // The error_code overload keeps a failed lookup from throwing a filesystem error; it counts as
    // no file and gets the refusal below.
    if (std::error_code ignored; !out.caFile.empty() && !std::filesystem::is_regular_file(out.caFile, ignored))
        throw Refused(fmt::format("'caFile' names no file: '{}'", out.caFile));
    if (const auto remote = settings.find("remoteConfig"); remote != settings.end() && !remote->is_null()) {
        if (!remote->is_object()) throw Refused("'remoteConfig' must be an object");
        // Remote keys stay open: the remote service may send keys this build does not read.
        for (const auto& [key, value] : remote->items()) {
            // Unlike a null at the top level, a null entry is refused here.
            if (!value.is_string()) throw Refused(fmt::format("'remoteConfig.{}' must be a text", key));
            out.remoteConfig[key] = value.get<std::string>();
        }
    }
    // Preset because ParseAdsMode refuses an empty text; a missing key then means normal ads.
    std::string ads = "normal";
    ReadText(settings, "ads", ads);
    out.ads = ParseAdsMode(ads);
    ReadText(settings, "studio", out.studio);
    // The check also meets the struct's default, which has to be one of the two names for settings
    // without the key to pass.
    if (out.studio != "M7R" && out.studio != "FERNSTALK")
        throw Refused(fmt::format("'studio' must be M7R or FERNSTALK, not '{}'", out.studio));
    ReadText(settings, "appToken", out.appToken);
    ReadText(settings, "attributionToken", out.attributionToken);
    if (const auto free = settings.find("freeAds"); free != settings.end() && !free->is_null()) {
        if (!free->is_boolean()) throw Refused("'freeAds' must be true or false");
        out.freeAds = free->get<bool>();
    }
    if (const auto units = settings.find("adUnits"); units != settings.end() && !units->is_null())
        ReadUnits(*units, out);
    ReadText(settings, "storePageUrl", out.storePageUrl);
    ReadText(settings, "privacyUrlM7R", out.privacyUrlM7R);
    ReadText(settings, "privacyUrlFernStalk", out.privacyUrlFernStalk);
    ReadText(settings, "recordPassphrase", out.recordPassphrase);
    ReadText(settings, "appVersion", out.appVersion);
    ReadText(settings, "packageId", out.packageId);
    return out;
}

}  // namespace Quoril
