#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"

namespace engine {
class Assets;
}

namespace content::world {

/// The fading tiles' chimes, a rising scale that successive fades walk up.
[[nodiscard]] std::vector<engine::Ref<LFramework::AudioConfig>> FadeChimes(engine::Assets& assets);
/// Breaking glass.
[[nodiscard]] std::vector<engine::Ref<LFramework::AudioConfig>> GlassBreaks(engine::Assets& assets);

/// Synthesises the world objects' sounds and registers them.
void RegisterWorldSounds(engine::Assets& assets);

}  // namespace content::world
