#pragma once

namespace engine {
class Assets;
}

namespace content {

/// Where the runner's template is registered: the avatar driven by the computer.
inline constexpr const char* kRunnerTemplate = "Character/Runner";

/// Registers the world's shared assets: the game's physics layers for its rays, the world objects'
/// sounds and the runner's template.
void InstallWorld(engine::Assets& assets);

}  // namespace content
