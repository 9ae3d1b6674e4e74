#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine::detail {

/// The sun's one depth map, fitted each frame around the part of the view that it covers.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Fits the light's box around the view slice up to `distance`; casters up to `reach` metres
    /// towards the sun beyond it still cast into it.
    void Fit(const Matrix4& cameraInvViewProj, float nearClip, float farClip, float distance, const Vector3& lightDir,
             float reach);
    void BeginPass() const;
    [[nodiscard]] const Matrix4& viewProjection() const noexcept { return _viewProj; }
    /// World to [0, 1] shadow-map coordinates and depth.
    [[nodiscard]] Matrix4 textureMatrix() const;
    [[nodiscard]] unsigned texture() const noexcept { return _depth; }
    [[nodiscard]] int size() const noexcept { return _size; }
    [[nodiscard]] float texelWorld() const noexcept { return _texelWorld; }

private:
    int _size;
    std::uint32_t _generation;
    unsigned _framebuffer = 0;
    unsigned _depth = 0;
    Matrix4 _viewProj{1.0f};
    float _texelWorld = 0.0f;
};

}  // namespace engine::detail
