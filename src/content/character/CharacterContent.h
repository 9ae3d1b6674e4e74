#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace content {

/// Registers the avatar's content: the clips and state machines, the twelve skins (models,
/// configs, pictures), the skin catalogue and the character's sounds.
void InstallCharacter(engine::Assets& assets);

/// Where a skin's model template is registered, by skin name.
[[nodiscard]] std::string SkinTemplatePath(const std::string& skin);
/// Where a skin's configuration asset is registered.
[[nodiscard]] std::string SkinConfigPath(const std::string& skin);

}  // namespace content
