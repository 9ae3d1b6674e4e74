#pragma once

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quoril {

/// The SDK's own cards (popups, the native ad's view) share one cream and one ink.
inline const engine::Color kCard{0.98f, 0.97f, 0.94f, 1};
inline const engine::Color kInk{0.16f, 0.18f, 0.26f, 1};

/// A UI object of `size` at `position` from its parent's centre.
engine::GameObject& UiNode(const char* name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 position);

}  // namespace Quoril
