#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
class GameObject;
}

namespace LFramework {

/// A full-size tinted panel directly behind `front`, under the same parent: the dimmer of views
/// and popups. It is named after `front` with " Background". Where no canvas stands above it, it
/// brings its own, drawn just below `front`'s.
engine::GameObject& CreateDimmer(engine::GameObject& front, const engine::Sprite& sprite, const engine::Color& color);

/// The dimmer's fade from clear to `alpha`, its colour kept, Linear.
engine::Tween FadeDimmer(engine::GameObject& dimmer, float alpha, float duration);

}  // namespace LFramework
