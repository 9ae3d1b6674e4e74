// Compiled as a release build would compile it (no HOPYARD_DEVELOPMENT): this file builds only if
// the logger's calls vanish whole, since their arguments name things that do not exist.
#include "framework/diagnostics/LDebug.h"

#if HOPYARD_DEVELOPMENT
#error "this check must be compiled without HOPYARD_DEVELOPMENT"
#endif

template <class Logger>
concept Logs = requires {
    Logger::Log(std::string_view{});
}
|| requires { Logger::LogError(std::string_view{}); };
static_assert(!Logs<LFramework::LDebug>, "release builds declare no logging member");

void LDebugCompiledOut() {
    LDEBUG(Log(NotDeclaredAnywhere()));
    LDEBUG(LogWarning<struct Unknown>(FormatSomethingCostly(1, 2, 3)));
}
