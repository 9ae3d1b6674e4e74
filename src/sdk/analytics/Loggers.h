#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "sdk/log/LogValue.h"

namespace Quoril {

/// A destination of analytics events. Nothing in the game creates these adapters; a build that
/// places them on an object gets the fan-out below.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& eventName, const std::vector<LogValue>& parameters) = 0;
    virtual void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                              const std::vector<LogValue>& otherParameters) = 0;
};

/// Analytics events with typed parameters.
class FirebaseLogger final : public engine::Component, public ILogger {
public:
    void Log(const std::string& eventName, const std::vector<LogValue>& parameters) override;
    void LogAdRevenue(const std::string&, double, const std::string&, const std::vector<LogValue>&) override {}
};

struct AdjustLoggerFields {
    std::map<std::string, std::string> eventToTokens;  // event name to attribution event token
};

/// Attribution events for the mapped names, with every pair as a callback parameter.
class AdjustLogger final : public engine::Component, public ILogger, private AdjustLoggerFields {
public:
    using Fields = AdjustLoggerFields;
    AdjustLogger() = default;
    explicit AdjustLogger(Fields fields) : AdjustLoggerFields(std::move(fields)) {}
    [[nodiscard]] static AdjustLogger* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Log(const std::string& eventName, const std::vector<LogValue>& parameters) override;
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const std::vector<LogValue>& otherParameters) override;
};

/// Hands every event to each logger on its own object, in order.
class QuorilLogger final : public engine::Component {
public:
    [[nodiscard]] static QuorilLogger* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Log(const std::string& eventName, const std::vector<LogValue>& parameters);
    void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                      const std::vector<LogValue>& otherParameters);
    /// A logger is a component; one whose object is gone is skipped.
    void AddLogger(engine::Ref<ILogger> logger) { _loggers.push_back(logger); }
    [[nodiscard]] const std::vector<engine::Ref<ILogger>>& loggers() const noexcept { return _loggers; }

private:
    std::vector<engine::Ref<ILogger>> _loggers;
};

}  // namespace Quoril
