#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine::detail {

/// The sun's depth map, in two layers. Casters that hold still are drawn into a kept map that is
/// redrawn only when they change or the light's box has to move; casters that move are drawn each
/// frame over a copy of it. The light's box is held still while the view slice stays inside it, so
/// a camera that moves a little leaves the kept map valid. The copy is made whole only after the
/// kept map was redrawn; otherwise just the texels that last frame's moving casters covered are
/// put back.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Fits the light's box around the view slice up to `distance`; casters up to `reach` metres
    /// towards the sun beyond it still cast into it. Returns true when the box moved, which leaves
    /// the kept map stale.
    bool Fit(const Matrix4& cameraInvViewProj, float nearClip, float farClip, float distance, const Vector3& lightDir,
             float reach);
    /// Clears the kept map and draws into it; the frame samples it unless moving casters follow.
    void BeginStillPass();
    /// A caster that moves, within `box`, is drawn in this frame's moving pass.
    void AddMoving(const Bounds& box);
    /// Makes the live map a copy of the kept one and draws into it; the frame samples the live one.
    void BeginMovingPass();
    /// The frame samples the kept map as it stands (nothing moving casts).
    void UseStill() noexcept { _sampled = _still.depth; }

    [[nodiscard]] const Matrix4& viewProjection() const noexcept { return _viewProj; }
    /// World to [0, 1] shadow-map coordinates and depth.
    [[nodiscard]] Matrix4 textureMatrix() const;
    /// The map that this frame's lookups read.
    [[nodiscard]] unsigned texture() const noexcept { return _sampled; }
    [[nodiscard]] int size() const noexcept { return _size; }
    [[nodiscard]] float texelWorld() const noexcept { return _texelWorld; }

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned depth = 0;
    };
    /// Texels [x0, x1) x [y0, y1) of the map; empty when x0 >= x1.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        [[nodiscard]] bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    static Target MakeTarget(int size);
    /// True while the box fitted last still covers a slice of `radius` around `center`.
    [[nodiscard]] bool Covers(const Vector3& center, float radius, const Vector3& lightDir) const;

    int _size;
    std::uint32_t _generation;
    Target _still, _live;
    unsigned _sampled = 0;
    // The live map equals the kept one but for `_drawn`, where the last moving pass drew.
    bool _liveIsCopy = false;
    Area _drawn, _moving;
    Matrix4 _viewProj{1.0f};
    float _texelWorld = 0.0f;
    // The slice the box was last fitted to, and the box's half size (the slice's radius and a margin).
    bool _fitted = false;
    Vector3 _center{0.0f};
    Vector3 _lightDir{0.0f};
    float _radius = 0.0f;
    float _halfSize = 0.0f;
};

}  // namespace engine::detail
