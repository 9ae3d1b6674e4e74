#pragma once

#include "engine/ui/CanvasRenderer.h"
#include "game/data/MiniGameType.h"

namespace content::home {

/// A tile's picture of its mini-game: a little scene drawn in code.
[[nodiscard]] engine::Sprite TilePicture(Game::MiniGameType type);
/// A skin's portrait: a round head with its own ears, hat or helmet.
[[nodiscard]] engine::Sprite SkinPortrait(int index);

}  // namespace content::home

namespace content::home {
/// The home screen's backdrop: sky, sun, clouds, hills and floating islands.
[[nodiscard]] engine::Sprite HomeBackdrop();
}  // namespace content::home
