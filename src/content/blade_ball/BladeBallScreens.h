#pragma once

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace Game {
class BladeBall_Player;
class BladeBall_Ball;
}  // namespace Game

namespace content::blade_ball {

/// The arena's own texts over the play field.
struct MatchTexts {
    engine::Text* notice = nullptr;
    engine::Text* count = nullptr;
    engine::Text* level = nullptr;
};

/// The canvas over the arena: the texts, the weapon offer (inactive) and the tutorial's prompt.
struct MatchScreens {
    MatchTexts texts;
    engine::GameObject* weaponSelect = nullptr;
};

MatchScreens BuildMatchScreens(Game::BladeBall_Ball& ball, Game::BladeBall_Player& player);

/// The HUD view pushed at the match start: the way home.
void BuildGuiView(engine::GameObject& root);

/// The skill button's cooldown fill, laid over the player's skill button.
void AddSkillFill(engine::GameObject& skillButton);

}  // namespace content::blade_ball
