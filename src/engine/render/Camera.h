#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RenderTexture;

enum class CameraClear { Sky, Color, DepthOnly };

/// Extra pictures a camera is asked to keep of its view, for effects that read them (soft
/// particles, water edges). Flags; the forward renderer keeps depth in its own buffer regardless.
enum DepthTextureMode : std::uint32_t {
    kDepthTextureNone = 0,
    kDepthTextureDepth = 1u << 0,
    kDepthTextureDepthNormals = 1u << 1,
};

struct CameraFields {
    bool _orthographic = false;
    float _fieldOfView = 60.0f;      // vertical, degrees
    float _orthographicSize = 5.0f;  // half the view's height, metres
    float _nearClip = 0.3f;          // metres
    float _farClip = 500.0f;
    CameraClear _clear = CameraClear::Sky;
    Color _clearColor = Color::FromHex(0x202830);
    std::uint32_t _cullingMask = ~0u;                 // bit n draws layer n
    int _depth = 0;                                   // lower draws first
    std::shared_ptr<RenderTexture> _targetTexture{};  // none: the screen
    std::uint32_t _depthTextureMode = kDepthTextureNone;
};

/// A view of the world: perspective or orthographic, left-handed (+z forward).
class Camera final : public Component, private CameraFields {
public:
    using Fields = CameraFields;
    Camera() = default;
    explicit Camera(Fields fields) : CameraFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;

    /// The camera with the lowest depth that draws to the screen, or null.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] bool orthographic() const noexcept { return _orthographic; }
    void SetOrthographic(bool on) noexcept { _orthographic = on; }
    [[nodiscard]] float orthographicSize() const noexcept { return _orthographicSize; }
    void SetOrthographicSize(float size) noexcept { _orthographicSize = size; }
    [[nodiscard]] float nearClip() const noexcept { return _nearClip; }
    [[nodiscard]] float farClip() const noexcept { return _farClip; }
    [[nodiscard]] CameraClear clear() const noexcept { return _clear; }
    [[nodiscard]] const Color& clearColor() const noexcept { return _clearColor; }
    void SetCullingMask(std::uint32_t mask) noexcept { _cullingMask = mask; }
    [[nodiscard]] bool Draws(int layer) const noexcept { return (_cullingMask >> (layer & 31)) & 1u; }
    [[nodiscard]] int depth() const noexcept { return _depth; }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& targetTexture() const noexcept { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    [[nodiscard]] std::uint32_t depthTextureMode() const noexcept { return _depthTextureMode; }
    void SetDepthTextureMode(std::uint32_t mode) noexcept { _depthTextureMode = mode; }

    /// Width over height of what it draws into (16:9 before any display exists).
    [[nodiscard]] float aspect() const;
    [[nodiscard]] Vector2Int pixelSize() const;
    [[nodiscard]] Matrix4 viewMatrix() const;
    [[nodiscard]] Matrix4 projectionMatrix() const;
    [[nodiscard]] Matrix4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    /// Screen points are pixels from the bottom-left; z is metres in front of the camera.
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// A ray from the camera through a screen point: origin and unit direction.
    void ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const;
};

}  // namespace engine
