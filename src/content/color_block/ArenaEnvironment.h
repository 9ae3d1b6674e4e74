#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Assets;
class GameObject;
class Mesh;
class Transform;
struct Material;
}  // namespace engine

namespace content {
struct Theme;
}

namespace content::arena {

/// The sky, fog and ambient light of a theme.
void Sky(const Theme& theme);
/// The sky of a theme and a sun.
void Environment(const Theme& theme, const engine::Vector3& sunEuler = {52.0f, -35.0f, 0.0f});

/// A drawn piece with no collider: scenery, on the decoration layer.
engine::GameObject& Scenery(const char* name, engine::Transform* parent, const engine::Vector3& at,
                            std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                            const engine::Vector3& euler = {0, 0, 0});

/// The arenas' own loop: quick, in a minor key, with melody, bass and drums.
inline constexpr const char* kMusicArena = "arena/MusicArena";
void RegisterArenaMusic(engine::Assets& assets);
/// Starts the arena loop in the scene being built.
void Music();

/// The game's glowing, slowly scrolling lava look, shared by kill floors.
[[nodiscard]] std::shared_ptr<engine::Material> LavaMaterial();

}  // namespace content::arena
