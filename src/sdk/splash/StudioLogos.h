#pragma once

#include "engine/ui/CanvasRenderer.h"

namespace Quoril {

/// The two studio logos, drawn in code from shapes and our own lettering.
[[nodiscard]] engine::Sprite FernStalkLogo();
[[nodiscard]] engine::Sprite M7RLogo();

}  // namespace Quoril
