/*
 * Reads the application's calendar clock, and derives the version code from the configured store
 * version and the A/B variant. GetAppVersion passes both to ComputeAppVersion, which reports a
 * malformed version as -1, and keeps the first good code for the launch; the variant must
 * therefore be set before that call.
 */
#include "sdk/core/AppUtils.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/core/LaunchState.h"
#include "sdk/core/QuorilConfig.h"

namespace Quoril::AppUtils {
namespace {

struct VersionCache {
    int appVersion = -1;
};

// Gives at least one part, even for an empty text, so parts[0] can be read without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12b" stops at the b and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::int64_t CurrentTimeMiliseconds() {
    return static_cast<std::int64_t>(std::floor(engine::GetTime().calendarNow() * 1000.0));
}

std::int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }

int ComputeAppVersion(const std::string& versionName, int abTestId) {
    try {
        const auto parts = Split(versionName, '.');
        // Two parts pass with any first part, other counts only when it is 1: "3.7" gives 7 and
        // "1.4.2" gives 4, while "2.4.1" is refused. A lone "1" gets past here and stops at the
        // next check.
        if (parts.size() != 2 && ParseInt(parts[0]) != 1)
            throw std::runtime_error("Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
        if (parts.size() < 2) throw std::runtime_error("Version Code has no second part: " + versionName);
        const auto minor = ParseInt(parts[1]);
        if (!minor) throw std::runtime_error("Version Code part is not an integer: " + versionName);
        // Version "1.12" with variant 3 gives 12 * 1000 + 3 = 12003, and 12 with no variant.
        return abTestId >= 0 ? *minor * 1000 + abTestId : *minor;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return -1;
    }
}

int GetAppVersion() {
    int& cached = engine::AppStore<VersionCache>().appVersion;
    if (cached >= 0) return cached;
    const QuorilConfig* config = QuorilConfig::CONFIG();
    const int code = ComputeAppVersion(config ? config->appVersion : std::string(), LaunchState::Current().abTestId);
    if (code < 0) return 1;  // tried again on the next call
    cached = code;
    return code;
}

}  // namespace Quoril::AppUtils
