#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Assets;
}
namespace LFramework {
class AudioConfig;
}

namespace content::blade_ball {

inline constexpr const char* kSfxSwing = "BladeBall/Audio/Swing";
inline constexpr const char* kSfxHit = "BladeBall/Audio/Hit";
inline constexpr const char* kSfxWarning = "BladeBall/Audio/Warning";
inline constexpr const char* kSfxSolo = "BladeBall/Audio/Solo";
inline constexpr const char* kSfxBoom = "BladeBall/Audio/Boom";

/// The arena's sounds, synthesised: the swing, the hit, the warning beeps, the fanfare, the boom.
void RegisterSounds(engine::Assets& assets);

/// A registered sound by its key.
[[nodiscard]] engine::Ref<LFramework::AudioConfig> Sound(const char* path);

}  // namespace content::blade_ball
