#pragma once

#include "engine/core/GameObject.h"

namespace Game {
class Announcement;
class Announcement_Coundown;
class UIProgressBar;
}  // namespace Game

namespace content::ui {

/// A mini-game's HUD view on `root`: over the world and the player's controls, under the result
/// views, fading in and out, and taking no touches. Returns the body that its pieces go under.
engine::Transform& BuildHudView(engine::GameObject& root);

/// The HUD pieces that the mini-games share, built under a HUD's root. The announcement is one line
/// `at` from the middle, kept left of the booster column on a narrow screen.
Game::Announcement& BuildAnnouncement(engine::Transform& parent, engine::Vector2 at = {0, 120});
Game::Announcement_Coundown& BuildCountdown(engine::Transform& parent);
/// A pill-shaped bar with its percentage, `width` by `height`, at `at` from the top centre.
Game::UIProgressBar& BuildProgressBar(engine::Transform& parent, float width, engine::Vector2 at, float height = 52);

}  // namespace content::ui
