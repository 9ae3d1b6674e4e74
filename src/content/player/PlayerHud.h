#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {
class PlayerGUI;
class PlayerGUIScale;
}  // namespace Game

namespace content {

/// The parts of the player's HUD that the player object is wired to.
struct PlayerHud {
    engine::GameObject* root = nullptr;
    Game::PlayerGUI* gui = nullptr;
    Game::PlayerGUIScale* scale = nullptr;
};

/// The player's on-screen controls under `parent`: a floating joystick on the left, the camera's
/// drag area behind everything, the action button at the bottom right (with its jetpack look and
/// fuel gauge), the blade games' block and skill buttons, the size slider and a settings button.
/// Space and the arrow keys stand in for the buttons and stick on a desktop.
PlayerHud BuildPlayerHud(engine::Transform& parent);

}  // namespace content
