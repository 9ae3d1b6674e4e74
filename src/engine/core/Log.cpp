/*
 * Funnels log lines through one write function that counts errors, prints through spdlog and
 * passes each line to the registered sinks. The logger, counter and sink map live in one static
 * state, and its mutex guards the counter and the map. The exception helpers build a message and
 * write it at error level, so they raise the error count too.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace engine::Log {
namespace {

constexpr LogLevel kMinimumLevel = LogLevel::Info;  // debug lines go to the sinks only

struct State {
    std::mutex mutex;  // lines may come from the network threads
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, std::function<void(LogLevel, std::string_view)>> sinks;
    int nextSink = 1;
    int errors = 0;
};

State& GetState() {
    static State state;
    if (!state.logger) {
        state.logger = spdlog::stderr_color_mt("hopyard");
        state.logger->set_pattern("%^%L%$ %v");
        // The logger itself filters nothing, which leaves `kMinimumLevel` as the one threshold for
        // printed lines.
        state.logger->set_level(spdlog::level::trace);
    }
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& state = GetState();
    std::map<int, std::function<void(LogLevel, std::string_view)>> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (level == LogLevel::Error) ++state.errors;
        // The message goes in as an argument, not as the format, so braces in its text print as
        // they are.
        if (level >= kMinimumLevel) state.logger->log(ToSpd(level), "{}", message);
        // Sinks run from a copy after the lock is released: one that logs or removes itself would
        // otherwise lock the same non-recursive mutex again. A sink removed meanwhile may still
        // get this line.
        sinks = state.sinks;
    }
    for (auto& [token, sink] : sinks) sink(level, message);
}

void Exception(const std::exception& error, std::string_view where) {
    if (where.empty()) {
        Write(LogLevel::Error, fmt::format("exception: {}", error.what()));
    } else {
        Write(LogLevel::Error, fmt::format("exception in {}: {}", where, error.what()));
    }
}

void UnknownException(std::string_view where) { Write(LogLevel::Error, fmt::format("unknown exception in {}", where)); }

int errorCount() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.errors;
}

void ResetErrorCount() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.errors = 0;
}

int AddSink(std::function<void(LogLevel, std::string_view)> sink) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.sinks[state.nextSink] = std::move(sink);
    // Tokens count up from 1 and are not reused after removal; the map's order makes sinks run in
    // the order they were added.
    return state.nextSink++;
}

void RemoveSink(int token) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(token);
}

}  // namespace engine::Log
