/*
 * Finds the edges of a camera's view as its world position plus or minus half the view height or
 * width: orthographic size 5 at y 2 gives Top 7 and Bottom -3.
 */
#include "framework/extensions/ExtensionsCamera.h"

#include "engine/core/Transform.h"

namespace LFramework {

float ExtensionsCamera::Top(const engine::Camera& camera) {
    return camera.transform().position().y + GetHeight(camera) * 0.5f;
}

float ExtensionsCamera::Bottom(const engine::Camera& camera) {
    return camera.transform().position().y - GetHeight(camera) * 0.5f;
}

float ExtensionsCamera::Right(const engine::Camera& camera) {
    return camera.transform().position().x + GetWidth(camera) * 0.5f;
}

float ExtensionsCamera::Left(const engine::Camera& camera) {
    return camera.transform().position().x - GetWidth(camera) * 0.5f;
}

}  // namespace LFramework
