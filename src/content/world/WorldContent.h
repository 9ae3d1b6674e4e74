#pragma once

namespace engine {
class Assets;
}

namespace content {

/// Registers the world's shared assets: the game's physics layers for its rays and the world
/// objects' sounds.
void InstallWorld(engine::Assets& assets);

}  // namespace content
