#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The engine's log. Lines go to standard error; error lines and caught exceptions are counted, so
/// that a test or the playtest driver can see that nothing went wrong.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Exception(const std::exception& error, std::string_view where = {});
void UnknownException(std::string_view where);

template <class... A>
void Debug(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Errors and exceptions logged since the start (or the last reset).
[[nodiscard]] int errorCount();
void ResetErrorCount();

/// Taps every line, for tests and the debug console; returns a token for `RemoveSink`.
int AddSink(std::function<void(LogLevel, std::string_view)> sink);
void RemoveSink(int token);

}  // namespace Log

/// Runs a hook, logging what it throws instead of letting it end the frame.
template <class Fn>
void Guarded(std::string_view where, Fn&& fn) noexcept {
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Exception(error, where);
    } catch (...) {
        Log::UnknownException(where);
    }
}

}  // namespace engine
