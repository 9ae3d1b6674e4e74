#include "engine/render/detail/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GpuContext.h"

namespace engine::detail {

namespace {

/// How far the view slice may wander, as a share of its radius, before the light's box follows.
/// It widens the box by as much, so texels grow by this share: 5% is not to be seen, and a camera
/// that follows a running avatar refits a few times a second instead of every frame.
constexpr float kHoldMargin = 0.05f;

struct Sphere {
    Vector3 center;
    float radius;
};

/// The sphere around the view slice [near, distance], whose corners are found by unprojecting the
/// clip cube's corners and pulling the far ones in along each edge.
Sphere SliceSphere(const Matrix4& invViewProj, float nearClip, float farClip, float distance) {
    float t = Clamp01((distance - nearClip) / std::max(farClip - nearClip, 1e-3f));
    Vector3 center(0.0f);
    Vector3 corners[8];
    for (int i = 0; i < 4; ++i) {
        Vector2 xy((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f);
        Vector4 n = invViewProj * Vector4(xy, -1.0f, 1.0f);
        Vector4 f = invViewProj * Vector4(xy, 1.0f, 1.0f);
        Vector3 nw = Vector3(n) / n.w;
        Vector3 fw = Vector3(f) / f.w;
        // Depth is not linear in clip z: interpolate in world space along the edge instead.
        corners[i] = nw;
        corners[i + 4] = glm::mix(nw, fw, t);
    }
    for (const Vector3& c : corners) center += c * 0.125f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
    return {center, std::ceil(radius)};  // a steady size keeps the texel grid from crawling
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size), _generation(gpu::Generation()) {
    _still = MakeTarget(size);
    _live = MakeTarget(size);
    _sampled = _still.depth;
}

ShadowMap::Target ShadowMap::MakeTarget(int size) {
    Target target;
    // 16 bits keep millimetre steps over the map's depth and halve what every lookup reads.
    glGenTextures(1, &target.depth);
    glBindTexture(GL_TEXTURE_2D, target.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    return target;
}

ShadowMap::~ShadowMap() {
    if (!gpu::IsLive(_generation)) return;
    for (Target* t : {&_still, &_live}) {
        glDeleteFramebuffers(1, &t->framebuffer);
        glDeleteTextures(1, &t->depth);
    }
}

bool ShadowMap::Covers(const Vector3& center, float radius, const Vector3& lightDir) const {
    if (!_fitted || radius != _radius || lightDir != _lightDir) return false;
    // Snapping puts the box's centre up to half a texel off the slice's on each of two axes.
    float slack = _halfSize - radius - 2.0f * _texelWorld;
    return glm::length(center - _center) <= slack;
}

bool ShadowMap::Fit(const Matrix4& invViewProj, float nearClip, float farClip, float distance, const Vector3& lightDir,
                    float reach) {
    auto [center, radius] = SliceSphere(invViewProj, nearClip, farClip, distance);
    if (Covers(center, radius, lightDir)) return false;

    _fitted = true;
    _center = center;
    _lightDir = lightDir;
    _radius = radius;
    _halfSize = radius + std::ceil(radius * kHoldMargin);
    _texelWorld = 2.0f * _halfSize / static_cast<float>(_size);
    // The light's axes at the world's origin, with the box's centre snapped to whole texels of
    // them, so that shadows keep their place on the ground when the box is refitted.
    Vector3 up = std::abs(lightDir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 axes = glm::lookAtLH(Vector3(0.0f), lightDir, up);
    Vector3 local = Vector3(axes * Vector4(center, 1.0f));
    Vector2 snapped = glm::floor(Vector2(local) / _texelWorld + 0.5f) * _texelWorld;
    float nearDepth = local.z - (_halfSize + reach);
    Matrix4 view = glm::translate(Matrix4(1.0f), -Vector3(snapped, nearDepth)) * axes;
    Matrix4 projection = glm::orthoLH_NO(-_halfSize, _halfSize, -_halfSize, _halfSize, 0.0f, 2.0f * _halfSize + reach);
    _viewProj = projection * view;
    return true;
}

void ShadowMap::BeginStillPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
    _sampled = _still.depth;
    _liveIsCopy = false;
}

void ShadowMap::AddMoving(const Bounds& box) {
    // The box's corners bound what its triangles cover in the map; a texel more on each side
    // takes in rasterisation's rounding.
    Vector2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = box.center + box.extents * Vector3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
        Vector2 texel = (Vector2(_viewProj * Vector4(corner, 1.0f)) * 0.5f + 0.5f) * static_cast<float>(_size);
        lo = glm::min(lo, texel);
        hi = glm::max(hi, texel);
    }
    auto clamp = [&](float v) { return std::clamp(static_cast<int>(v), 0, _size); };
    Area area{clamp(std::floor(lo.x) - 1), clamp(std::floor(lo.y) - 1), clamp(std::ceil(hi.x) + 1),
              clamp(std::ceil(hi.y) + 1)};
    if (area.empty()) return;
    if (_moving.empty()) {
        _moving = area;
        return;
    }
    _moving = {std::min(_moving.x0, area.x0), std::min(_moving.y0, area.y0), std::max(_moving.x1, area.x1),
               std::max(_moving.y1, area.y1)};
}

void ShadowMap::BeginMovingPass() {
    // Plain copies between like depth textures: the software rasteriser does them as memory
    // copies, far cheaper than drawing the still casters again.
    const Area copy = _liveIsCopy ? _drawn : Area{0, 0, _size, _size};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.framebuffer);
    if (!copy.empty()) {
        glBlitFramebuffer(copy.x0, copy.y0, copy.x1, copy.y1, copy.x0, copy.y0, copy.x1, copy.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _live.framebuffer);
    glViewport(0, 0, _size, _size);
    _sampled = _live.depth;
    _liveIsCopy = true;
    _drawn = _moving;
    _moving = {};
}

Matrix4 ShadowMap::textureMatrix() const {
    Matrix4 bias = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
    return bias * _viewProj;
}

}  // namespace engine::detail
