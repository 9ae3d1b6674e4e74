#pragma once

#include "framework/core/MonoCached.h"

namespace Game {

/// Marks the root of a group of platforms, for designers; no behaviour.
class PlatformGroup final : public LFramework::MonoCached {};

/// Marks pieces laid out along a curve by the level's author; no behaviour at run time.
class SplineArranger final : public LFramework::MonoCached {};

}  // namespace Game
