#pragma once

#include "framework/core/MonoCached.h"

namespace Game {

/// Marks the root of a loaded skin under the avatar.
class CharacterSkin : public LFramework::MonoCached {};

}  // namespace Game
