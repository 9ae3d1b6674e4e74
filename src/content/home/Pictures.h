#pragma once

#include "engine/ui/CanvasRenderer.h"
#include "game/data/MiniGameType.h"

namespace content::home {

/// A tile's picture of its mini-game: a little scene drawn in code.
[[nodiscard]] engine::Sprite TilePicture(Game::MiniGameType type);
/// The home screen's backdrop: sky, sun, clouds, hills and floating islands; drawn once a launch.
[[nodiscard]] engine::Sprite HomeBackdrop();
}  // namespace content::home
