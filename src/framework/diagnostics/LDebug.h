#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/math/Math.h"

namespace LFramework {

/// The development logger: messages to the engine's log, optionally tinted, with each header (a
/// tag such as a class name) given its own lasting colour so one subsystem's lines stand out.
///
/// Call it through `LDEBUG(...)`, as in `LDEBUG(LogWarning<Spawner>("no free slot"))`. Release
/// builds declare none of the logging members and the macro drops the whole call, arguments
/// included, so a release binary neither formats nor even names what it would have logged.
class LDebug {
public:
    static inline float s_headerColorStepStart = 0.5f;
    static inline float s_headerColorStep = 0.075f;
    static inline int s_headerColorCount = 0;
    static inline std::map<std::string, engine::Color, std::less<>> s_headerColorDict;

    using OptionalColor = std::optional<engine::Color>;

#if HOPYARD_DEVELOPMENT
    static void Log(std::string_view message, OptionalColor color = {});
    static void LogWarning(std::string_view message, OptionalColor color = {});
    static void LogError(std::string_view message, OptionalColor color = {});
    static void Log(std::string_view header, std::string_view message, OptionalColor headerColor = {});
    static void LogWarning(std::string_view header, std::string_view message, OptionalColor headerColor = {});
    static void LogError(std::string_view header, std::string_view message, OptionalColor headerColor = {});

    template <class T>
    static void Log(std::string_view message, OptionalColor headerColor = {}) {
        Log(engine::QualifiedTypeName<T>(), message, headerColor);
    }
    template <class T>
    static void LogWarning(std::string_view message, OptionalColor headerColor = {}) {
        LogWarning(engine::QualifiedTypeName<T>(), message, headerColor);
    }
    template <class T>
    static void LogError(std::string_view message, OptionalColor headerColor = {}) {
        LogError(engine::QualifiedTypeName<T>(), message, headerColor);
    }
#endif

    /// "<color=#RRGGBB>message</color>", or the message itself without a colour.
    [[nodiscard]] static std::string GetLog(std::string_view message, OptionalColor color = {});
    /// "[<color=#RRGGBB>header</color>] message", the header's colour given or its lasting one.
    [[nodiscard]] static std::string GetLog(std::string_view header, std::string_view message,
                                            OptionalColor headerColor);

    /// The colour as six upper-case hexadecimal digits, alpha left out.
    [[nodiscard]] static std::string ToHex(const engine::Color& color);
    /// Full saturation and value at `hue` in [0, 1].
    [[nodiscard]] static engine::Color FromHue(float hue);

private:
    static const engine::Color& HeaderColor(std::string_view header);
};

}  // namespace LFramework

#if HOPYARD_DEVELOPMENT
#define LDEBUG(...) ::LFramework::LDebug::__VA_ARGS__
#else
#define LDEBUG(...) static_cast<void>(0)
#endif
