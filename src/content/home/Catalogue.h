#pragma once

#include "engine/assets/Assets.h"

namespace content::home {

/// The home screen's tiles (titles, pictures, scenes) as the mini-game catalogue asset.
void RegisterCatalogue(engine::Assets& assets);

}  // namespace content::home
