#pragma once

#include "engine/assets/Assets.h"

namespace content::ui {

inline constexpr const char* kMusicHome = "content/audio/MusicHome";
inline constexpr const char* kSfxClick = "content/audio/SfxClick";

/// The button press and the home music, synthesised, as the shared audio asset.
void RegisterSounds(engine::Assets& assets);

}  // namespace content::ui
