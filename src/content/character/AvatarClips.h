#pragma once

namespace engine {
class Assets;
}

namespace content::avatar {

/// Asset paths of the figure's state machines: the everyday one, and the one with the sword arm
/// up for the blade game.
inline constexpr const char* kAnimatorPath = "Character/Animator";
inline constexpr const char* kAnimatorSwordPath = "Character/AnimatorSword";

/// Registers the clips (idle, run, jump, fall, climb, win, sword swing) and the two controllers
/// that drive them with the character's parameters.
void RegisterAnimations(engine::Assets& assets);

}  // namespace content::avatar
