#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips the drawing and the hits of its descendants to its own rectangle (axis-aligned in the
/// window), the way a scroll view's viewport hides what has scrolled away.
class RectMask2D final : public Component {};

}  // namespace engine
