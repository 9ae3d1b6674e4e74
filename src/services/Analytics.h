#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

/// An analytics parameter: integer, floating or text.
using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The analytics service of a desktop build: one log line per event with its typed parameters.
/// Nothing leaves the machine. The lines also stay in memory for the debug console and tests.
class Analytics {
public:
    void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    [[nodiscard]] const std::vector<std::string>& lines() const noexcept { return _lines; }

private:
    std::vector<std::string> _lines;
};

/// The attribution service of a desktop build: started with an app token; records ad revenue and
/// events as log lines.
class Attribution {
public:
    void Start(const std::string& appToken);
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& network, const std::string& unit, const std::string& placement);
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                        const std::vector<std::pair<std::string, std::string>>& callbackParams);
    void TrackEvent(const std::string& token, const std::vector<std::pair<std::string, std::string>>& callbackParams);
    [[nodiscard]] bool started() const noexcept { return !_appToken.empty(); }
    /// The advertising id a phone would give; a desktop has none, so a fixed stand-in.
    [[nodiscard]] std::string deviceId() const { return "desktop-stand-in"; }
    [[nodiscard]] const std::vector<std::string>& lines() const noexcept { return _lines; }

private:
    std::string _appToken;
    std::vector<std::string> _lines;
};

}  // namespace services
