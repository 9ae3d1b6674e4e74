#include "engine/render/detail/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GpuContext.h"

namespace engine::detail {

ShadowMap::ShadowMap(int size) : _size(size), _generation(gpu::Generation()) {
    // 16 bits keep millimetre steps over the map's depth and halve what every lookup reads.
    glGenTextures(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
    if (!gpu::IsLive(_generation)) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_depth);
}

void ShadowMap::Fit(const Matrix4& invViewProj, float nearClip, float farClip, float distance, const Vector3& lightDir,
                    float reach) {
    // The corners of the view slice [near, distance], found by unprojecting the clip cube's corners
    // and pulling the far ones in along each edge.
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
    radius = std::ceil(radius);  // a steady size keeps the texel grid from crawling

    Vector3 up = std::abs(lightDir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 view = glm::lookAtLH(center - lightDir * (radius + reach), center, up);
    // Snap the centre to whole texels so that shadows hold still while the camera moves.
    _texelWorld = 2.0f * radius / static_cast<float>(_size);
    Vector4 origin = view * Vector4(center, 1.0f);
    Vector2 snapped = glm::floor(Vector2(origin) / _texelWorld) * _texelWorld;
    view = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(origin), 0.0f)) * view;
    Matrix4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + reach);
    _viewProj = projection * view;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4 ShadowMap::textureMatrix() const {
    Matrix4 bias = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
    return bias * _viewProj;
}

}  // namespace engine::detail
