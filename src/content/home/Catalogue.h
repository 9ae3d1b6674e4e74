#pragma once

#include "engine/assets/Assets.h"

namespace content::home {

/// The home screen's tiles (titles, pictures, scenes) as the mini-game catalogue asset.
void RegisterCatalogue(engine::Assets& assets);
/// The skins for sale, each with a portrait drawn in code.
void RegisterSkins(engine::Assets& assets);

}  // namespace content::home
