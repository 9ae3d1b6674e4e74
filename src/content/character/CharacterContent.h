#pragma once

#include <string>

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

/// Registers the avatar's content: the clips and state machines, the twelve skins (models,
/// configs, pictures), the skin catalogue and the character's sounds.
void InstallCharacter(engine::Assets& assets);

/// The avatar every mini-game spawns, for the player and the runners alike: capsule 1.8 m by
/// 0.4 m, motor, controller, looks, sounds, size, fall and death. The player's and the runners'
/// own parts are added on top by their templates.
inline constexpr const char* kAvatarTemplate = "Character/Avatar";
/// Wires those parts onto `root` (for templates that build on the avatar).
void BuildAvatar(engine::GameObject& root, bool isPlayer = false);

/// Where a skin's model template is registered, by skin name.
[[nodiscard]] std::string SkinTemplatePath(const std::string& skin);
/// Where a skin's configuration asset is registered.
[[nodiscard]] std::string SkinConfigPath(const std::string& skin);

}  // namespace content
