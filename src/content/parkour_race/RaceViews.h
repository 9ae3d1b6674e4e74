#pragma once

#include "engine/core/GameObject.h"

namespace content::race {

/// The race HUD: the level label, the countdown and the progress strip along the top.
void BuildGui(engine::GameObject& root);
/// One racer's face on the strip, its centre on the strip's left end.
void BuildProgressItem(engine::GameObject& root);

}  // namespace content::race
