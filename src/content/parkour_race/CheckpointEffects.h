#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioConfig.h"

namespace engine {
class Assets;
}

namespace content {

/// What a taken checkpoint shows and plays, in the race and the tower alike: a burst of sparkles
/// that clears itself away, and a bright rising two-note chime.
void RegisterCheckpointEffects(engine::Assets& assets);
[[nodiscard]] engine::Ref<engine::Template> CheckpointBurst(engine::Assets& assets);
[[nodiscard]] engine::Ref<LFramework::AudioConfig> CheckpointChime(engine::Assets& assets);

}  // namespace content
