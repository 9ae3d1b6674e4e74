#pragma once

#include "engine/core/GameObject.h"

namespace content::tower {

/// The HUD: progress and the stage skip.
void BuildGui(engine::GameObject& root);
/// The offer after a long drop, with its clock.
void BuildRevive(engine::GameObject& root);

}  // namespace content::tower
