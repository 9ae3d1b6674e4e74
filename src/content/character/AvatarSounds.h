#pragma once

namespace engine {
class Assets;
}

namespace content::avatar {

/// Asset paths of the character's sound configs.
inline constexpr const char* kSfxFootsteps = "Character/Audio/Footsteps";  // a seamless loop of two steps
inline constexpr const char* kSfxJump = "Character/Audio/Jump";
inline constexpr const char* kSfxDie = "Character/Audio/Die";

/// Synthesises the footsteps, the jump and the death pop and registers their clips and configs.
void RegisterSounds(engine::Assets& assets);

}  // namespace content::avatar
