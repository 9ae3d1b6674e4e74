#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace content {
struct Theme;
}

namespace content::obby {

/// What surrounds a course so that it never hangs in a void: a floor far below (sea, dead
/// ground, lava or snow), floating islands with the theme's trees and props to either side of
/// the course, and the theme's weather. `path` is the pads' centres in course order.
void BuildScenery(const Theme& theme, const std::vector<engine::Vector3>& path);

}  // namespace content::obby
