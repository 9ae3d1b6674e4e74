/*
 * Spreads analytics events over the adapters on one object: QuorilLogger gathers the loggers
 * beside it in Awake and passes each call on to those still alive, while FirebaseLogger and
 * AdjustLogger turn it into calls on the analytics and attribution services. Parameters travel as
 * one flat list of alternating keys and values. The static instances sit in the application's
 * store, set in Awake and cleared in OnDestroy, so callers must expect null outside that span.
 */
#include "sdk/analytics/Loggers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/Analytics.h"

namespace Quoril {
namespace {

struct LoggerSlots {
    AdjustLogger* adjust = nullptr;
    QuorilLogger* fanOut = nullptr;
};

LoggerSlots& Slots() { return engine::AppStore<LoggerSlots>(); }

// Numbers stay numbers, widened to the two types used here: int to 64-bit, float to double.
// Anything else goes as text.
services::AnalyticsValue Typed(const LogValue& value) {
    if (const int* i = std::get_if<int>(&value.value)) return std::int64_t{*i};
    if (const std::int64_t* l = std::get_if<std::int64_t>(&value.value)) return *l;
    if (const float* f = std::get_if<float>(&value.value)) return double{*f};
    if (const double* d = std::get_if<double>(&value.value)) return *d;
    return ConvertToString(value);
}

std::vector<std::pair<std::string, std::string>> TextPairs(const std::vector<LogValue>& parameters) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // A last key without a value is left out: five items give two pairs.
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2)
        pairs.emplace_back(ConvertToString(parameters[i]), ConvertToString(parameters[i + 1]));
    return pairs;
}

nlohmann::json AsJson(const std::vector<LogValue>& parameters) {
    nlohmann::json list = nlohmann::json::array();
    for (const LogValue& value : parameters) list.push_back(ConvertToString(value));
    return list;
}

}  // namespace

void FirebaseLogger::Log(const std::string& eventName, const std::vector<LogValue>& parameters) {
    services::AnalyticsParams params;
    // An odd list cannot be paired, so the event then goes out with no parameters at all, unlike
    // in TextPairs.
    if (!parameters.empty() && parameters.size() % 2 == 0)
        for (std::size_t i = 0; i < parameters.size(); i += 2)
            params.emplace_back(ConvertToString(parameters[i]), Typed(parameters[i + 1]));
    engine::AppStore<services::Analytics>().LogEvent(eventName, params);
}

AdjustLogger* AdjustLogger::Instance() { return Slots().adjust; }
void AdjustLogger::Awake() { Slots().adjust = this; }
void AdjustLogger::OnDestroy() {
    // A newer instance may have taken the slot already, and its entry must stay.
    if (Slots().adjust == this) Slots().adjust = nullptr;
}

void AdjustLogger::Log(const std::string& eventName, const std::vector<LogValue>& parameters) {
    const auto token = eventToTokens.find(eventName);
    // A name without a token in the map is dropped without a log line.
    if (token == eventToTokens.end()) return;
    engine::AppStore<services::Attribution>().TrackEvent(token->second, TextPairs(parameters));
}

void AdjustLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const std::vector<LogValue>& otherParameters) {
    engine::AppStore<services::Attribution>().TrackAdRevenue(source, revenue, currencyCode, TextPairs(otherParameters));
}

QuorilLogger* QuorilLogger::Instance() { return Slots().fanOut; }

void QuorilLogger::Awake() {
    Slots().fanOut = this;
    engine::DontDestroyOnLoad(gameObject());
    // Finds the loggers by type among the components present now; one added to the object later
    // has to come through AddLogger. QuorilLogger is no ILogger itself, so it does not collect
    // itself.
    for (const auto& component : gameObject().components())
        if (auto* logger = dynamic_cast<ILogger*>(component.get())) _loggers.emplace_back(logger);
}

void QuorilLogger::OnDestroy() {
    if (Slots().fanOut == this) Slots().fanOut = nullptr;
}

void QuorilLogger::Log(const std::string& eventName, const std::vector<LogValue>& parameters) {
    engine::Log::Info("QuorilLogger: eventName={}, params={}", eventName, AsJson(parameters).dump());
    for (const engine::Ref<ILogger>& logger : _loggers)
        if (ILogger* live = logger.Get()) live->Log(eventName, parameters);
}

void QuorilLogger::LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                                const std::vector<LogValue>& otherParameters) {
    for (const engine::Ref<ILogger>& logger : _loggers)
        if (ILogger* live = logger.Get()) live->LogAdRevenue(source, revenue, currencyCode, otherParameters);
}

}  // namespace Quoril
