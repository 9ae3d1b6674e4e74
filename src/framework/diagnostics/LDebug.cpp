/*
 * Builds tinted log lines and hands them to the engine's log. The logging calls, compiled in
 * development builds only, format through GetLog, which asks HeaderColor when a header comes
 * without a colour. HeaderColor keeps its choices in a static map and counter, so a header's
 * colour depends on the order in which headers first appear.
 */
#include "framework/diagnostics/LDebug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace LFramework {
namespace {

// Clamping first keeps the result within two hex digits; 0.5 gives 127.5, rounded to 128, or 80 in
// hex.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

#if HOPYARD_DEVELOPMENT
void LDebug::Log(std::string_view message, OptionalColor color) {
    engine::Log::Write(engine::LogLevel::Info, GetLog(message, color));
}
void LDebug::LogWarning(std::string_view message, OptionalColor color) {
    engine::Log::Write(engine::LogLevel::Warning, GetLog(message, color));
}
void LDebug::LogError(std::string_view message, OptionalColor color) {
    engine::Log::Write(engine::LogLevel::Error, GetLog(message, color));
}
void LDebug::Log(std::string_view header, std::string_view message, OptionalColor headerColor) {
    engine::Log::Write(engine::LogLevel::Info, GetLog(header, message, headerColor));
}
void LDebug::LogWarning(std::string_view header, std::string_view message, OptionalColor headerColor) {
    engine::Log::Write(engine::LogLevel::Warning, GetLog(header, message, headerColor));
}
void LDebug::LogError(std::string_view header, std::string_view message, OptionalColor headerColor) {
    engine::Log::Write(engine::LogLevel::Error, GetLog(header, message, headerColor));
}
#endif

std::string LDebug::GetLog(std::string_view message, OptionalColor color) {
    if (!color) return std::string(message);
    return fmt::format("<color=#{}>{}</color>", ToHex(*color), message);
}

std::string LDebug::GetLog(std::string_view header, std::string_view message, OptionalColor headerColor) {
    // A colour given by the caller is used for this line only: it is not remembered and takes no
    // step in the sequence.
    const engine::Color& color = headerColor ? *headerColor : HeaderColor(header);
    return fmt::format("[<color=#{}>{}</color>] {}", ToHex(color), header, message);
}

const engine::Color& LDebug::HeaderColor(std::string_view header) {
    if (auto it = s_headerColorDict.find(header); it != s_headerColorDict.end()) return it->second;
    // The hue walks up from the start and back down again, so colours never wrap to red twice.
    const float t = s_headerColorStepStart + s_headerColorStep * static_cast<float>(s_headerColorCount);
    // r is t modulo 2, folded at 1 to give the hue. With the default start and step, the first
    // header gets 0.5, the eighth has t = 1.025 and gets 0.975.
    const float r = t - 2.0f * std::floor(t / 2.0f);
    const float hue = 1.0f - std::abs(r - 1.0f);
    ++s_headerColorCount;
    // Map entries stay put as others are added, so the returned reference remains valid while the
    // entry exists.
    return s_headerColorDict.emplace(std::string(header), FromHue(hue)).first->second;
}

std::string LDebug::ToHex(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

engine::Color LDebug::FromHue(float hue) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to h = 6, which the remainder brings back to sector 0. Hue
    // 0.25 gives h = 1.5, so sector 1 with q = 0.5.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float q = 1.0f - f;
    switch (sector) {
        case 0:
            return {1, f, 0, 1};
        case 1:
            return {q, 1, 0, 1};
        case 2:
            return {0, 1, f, 1};
        case 3:
            return {0, q, 1, 1};
        case 4:
            return {f, 0, 1, 1};
        default:
            return {1, 0, q, 1};
    }
}

}  // namespace LFramework
