/*
 * Registers cameras with the `RenderSystem` while enabled and converts between world space and the
 * pixels of whatever they draw into. The target's size sets the aspect, which shapes the
 * projection. World-to-screen applies `viewProjection`, and the ray and screen-to-world
 * conversions invert it, so all of them follow a change of target or window size at once.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

void Camera::OnEnable() { AppStore<RenderSystem>().Add(*this); }
void Camera::OnDisable() { AppStore<RenderSystem>().Remove(*this); }

Camera* Camera::main() {
    for (Camera* c : AppStore<RenderSystem>().cameras())
        if (!c->targetTexture()) return c;  // cameras are kept in depth order
    return nullptr;
}

Vector2Int Camera::pixelSize() const {
    if (_targetTexture) return {_targetTexture->width(), _targetTexture->height()};
    Display& display = AppStore<Display>();
    return display.isOpen() ? display.size() : Vector2Int(1280, 720);
}

float Camera::aspect() const {
    Vector2Int size = pixelSize();
    // A target without height would divide by zero, so it falls back to 16:9.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 16.0f / 9.0f;
}

Matrix4 Camera::viewMatrix() const {
    // The inverse of the camera's pose without its scale: +z ahead, +y up.
    return glm::inverse(TRS(transform().position(), transform().rotation(), Vector3(1.0f)));
}

Matrix4 Camera::projectionMatrix() const {
    float a = aspect();
    // The size is a half height: 5 at 16:9 shows 10 m vertically and about 17.8 m across. Both
    // projections map depth to -1..1, which `ScreenPointToRay` relies on for its near and far
    // points.
    if (_orthographic)
        return glm::orthoLH_NO(-_orthographicSize * a, _orthographicSize * a, -_orthographicSize, _orthographicSize,
                               _nearClip, _farClip);
    return glm::perspectiveLH_NO(_fieldOfView * kDeg2Rad, a, _nearClip, _farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 clip = viewProjection() * Vector4(world, 1.0f);
    Vector2 size(pixelSize());
    // In perspective `w` is zero on the eye's plane, where dividing is impossible. Behind the
    // camera it is negative and mirrors x and y, so callers should check that the returned depth
    // is positive.
    Vector3 ndc = Vector3(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
    float depth = (viewMatrix() * Vector4(world, 1.0f)).z;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 origin;
    Vector3 direction;
    ScreenPointToRay(Vector2(screen), origin, direction);
    // `screen.z` is the distance ahead along the camera's forward axis, not along the ray.
    float along = Dot(direction, transform().forward());
    // Stretches the ray to reach the wanted depth: if `along` is 0.8, a `screen.z` of 4 needs 5 m
    // along the ray.
    return origin + direction * (screen.z / std::max(along, 1e-6f));
}

void Camera::ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
    Vector2 size(pixelSize());
    // Pixel 960 of 1280 becomes 0.5, undoing the mapping in `WorldToScreenPoint`.
    Vector2 ndc = screen / size * 2.0f - 1.0f;
    Matrix4 inverse = glm::inverse(viewProjection());
    Vector4 n = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 f = inverse * Vector4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous; dividing by `w` makes them world positions.
    Vector3 nearPoint = Vector3(n) / n.w;
    Vector3 farPoint = Vector3(f) / f.w;
    direction = Normalize(farPoint - nearPoint);
    // Perspective rays start at the eye; orthographic ones on the eye's plane.
    origin = _orthographic ? nearPoint - direction * _nearClip : transform().position();
}

}  // namespace engine
