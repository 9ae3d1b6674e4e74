#pragma once

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content::obby {

/// The courses' player: the avatar, the follow camera and the HUD of stick, drag area, action
/// button and (hidden until a course asks for it) the size slider.
inline constexpr const char* kPlayerTemplate = "Obby/Player";

void RegisterPlayer(engine::Assets& assets);
void BuildPlayer(engine::GameObject& root);

}  // namespace content::obby
