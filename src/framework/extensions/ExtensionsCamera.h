#pragma once

#include "engine/render/Camera.h"

namespace LFramework {

/// An orthographic camera's view in world units: its height is twice the orthographic size and its
/// width that times the aspect.
class ExtensionsCamera {
public:
    static void SetHeight(engine::Camera& camera, float height) {
        camera.SetOrthographicSize(GetOrthoSizeFromHeight(camera, height));
    }
    static void SetWidth(engine::Camera& camera, float width) {
        camera.SetOrthographicSize(GetOrthoSizeFromWidth(camera, width));
    }
    [[nodiscard]] static float GetHeight(const engine::Camera& camera) { return 2.0f * camera.orthographicSize(); }
    [[nodiscard]] static float GetWidth(const engine::Camera& camera) { return GetHeight(camera) * camera.aspect(); }
    [[nodiscard]] static float GetOrthoSizeFromHeight(const engine::Camera&, float height) { return height * 0.5f; }
    [[nodiscard]] static float GetOrthoSizeFromWidth(const engine::Camera& camera, float width) {
        return width / camera.aspect() * 0.5f;
    }
    /// Edges of the view in world units, from the camera's world position.
    [[nodiscard]] static float Top(const engine::Camera& camera);
    [[nodiscard]] static float Bottom(const engine::Camera& camera);
    [[nodiscard]] static float Right(const engine::Camera& camera);
    [[nodiscard]] static float Left(const engine::Camera& camera);
};

}  // namespace LFramework
