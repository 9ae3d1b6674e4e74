/*
 * Turns each analytics or attribution call into one line of text, which goes to the engine log and
 * is also kept in order in the object's own `_lines`. The two classes share no state.
 */
#include "services/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace services {
namespace {

// The type is written out because an integer and a floating value can print alike: 7 becomes `7
// (int)`, 2.5 becomes `2.5 (float)`, and text stands in quotes. A new alternative in
// AnalyticsValue needs its own branch here.
std::string Text(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) return fmt::format("{} (int)", v);
            if constexpr (std::is_same_v<T, double>) return fmt::format("{} (float)", v);
            if constexpr (std::is_same_v<T, std::string>) return fmt::format("\"{}\"", v);
        },
        value);
}

}  // namespace

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    std::string line = "analytics: " + name;
    // Parameters keep the caller's order, and repeated keys are all written. An event `end` with
    // level 7 gives `analytics: end level=7 (int)`.
    for (const auto& [key, value] : params) line += fmt::format(" {}={}", key, Text(value));
    // The line is passed as an argument, not as the format, so braces in a name or value are
    // printed as they are. It must be logged before the move below empties it.
    engine::Log::Info("{}", line);
    _lines.push_back(std::move(line));
}

void Attribution::Start(const std::string& appToken) {
    // started() is read from this token; the token itself is not written to the log.
    _appToken = appToken;
    _lines.push_back("attribution: started");
    engine::Log::Info("attribution: started");
}

// All six values are written even when one is empty, so the fields keep their places in the line.
void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                 const std::string& network, const std::string& unit, const std::string& placement) {
    std::string line = fmt::format(
        "attribution: ad revenue source={} revenue={} currency={} network={} unit={} "
        "placement={}",
        source, revenue, currency, network, unit, placement);
    engine::Log::Info("{}", line);
    _lines.push_back(std::move(line));
}

void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                 const std::vector<std::pair<std::string, std::string>>& callbackParams) {
    std::string line =
        fmt::format("attribution: ad revenue source={} revenue={} currency={}", source, revenue, currency);
    // Network, unit and the like arrive here only if the caller lists them; they follow the fixed
    // fields in the order given, without quotes.
    for (const auto& [key, value] : callbackParams) line += fmt::format(" {}={}", key, value);
    engine::Log::Info("{}", line);
    _lines.push_back(std::move(line));
}

void Attribution::TrackEvent(const std::string& token,
                             const std::vector<std::pair<std::string, std::string>>& callbackParams) {
    // The token comes straight after the word `event`, with no key of its own.
    std::string line = "attribution: event " + token;
    for (const auto& [key, value] : callbackParams) line += fmt::format(" {}={}", key, value);
    engine::Log::Info("{}", line);
    _lines.push_back(std::move(line));
}

}  // namespace services
