/*
 * Turns the visible particle systems into camera-facing quads and draws them with one call per
 * system. SceneDrawer::Draw calls this last, with blending on and depth writes off, after Collect
 * has filled the visible list. The quads of all systems share one vertex buffer, and each system
 * remembers its range in it.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/SceneDrawer.h"

namespace engine::detail {

namespace {

// Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// `right` and `up` are already scaled to half the sprite's size, so corners at -1 and 1 span it
// fully and map to texture coordinates 0 and 1.
void AppendQuad(std::vector<Vertex>& out, const Vector3& center, const Vector3& right, const Vector3& up,
                const Color& c) {
    const std::uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& k : corners) {
        Vector3 p = center + right * k[0] + up * k[1];
        out.push_back({{p.x, p.y, p.z},
                       {0, 0, 0},
                       {k[0] * 0.5f + 0.5f, k[1] * 0.5f + 0.5f},
                       {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
}

}  // namespace

void SceneDrawer::DrawParticles(const Frame& frame, RenderStats& stats) {
    if (_visibleParticles.empty()) return;
    // Whole systems are sorted far to near; inside one system additive blending needs no order and
    // soft alpha sprites hide what little disorder there is.
    std::sort(_visibleParticles.begin(), _visibleParticles.end(),
              [&](const ParticleSystem* a, const ParticleSystem* b) {
                  // Sorts the member list itself, so the index into `ranges` below also finds the
                  // matching system.
                  return Distance(a->transform().position(), frame.cameraPos) >
                         Distance(b->transform().position(), frame.cameraPos);
              });
    Vector3 right = frame.camera.transform().right();
    Vector3 up = frame.camera.transform().up();
    _particleVertices.clear();
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // first quad, count
    for (const ParticleSystem* system : _visibleParticles) {
        std::size_t first = _particleVertices.size() / 4;
        const Transform& t = system->transform();
        for (const ParticleSystem::Particle& p : system->particles()) {
            // The transform is applied here to the centre only; the quad's axes stay the camera's.
            Vector3 center = system->worldSpace() ? p.position : t.TransformPoint(p.position);
            float half = system->SizeAt(p) * 0.5f;
            AppendQuad(_particleVertices, center, right * half, up * half, system->ColorAt(p));
        }
        // Added even when a system yields no quads, to keep `ranges` in step with the list.
        ranges.emplace_back(first, _particleVertices.size() / 4 - first);
    }
    std::size_t quads = _particleVertices.size() / 4;
    stats.particles += static_cast<int>(quads);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(Vertex)),
                 _particleVertices.data(), GL_STREAM_DRAW);
    DescribeVertices();
    // The vertex array records this binding, so it must already be bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _particleIbo);
    // Indices depend only on the quad's number (quad 2 gives 8, 9, 10, 8, 10, 11), so they are
    // rebuilt only when more quads are needed than ever before.
    if (quads > _particleQuads) {
        _particleQuads = std::max<std::size_t>(quads, 1024);
        std::vector<std::uint32_t> indices;
        indices.reserve(_particleQuads * 6);
        for (std::uint32_t q = 0; q < _particleQuads; ++q) {
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    const RenderSettings& s = frame.view.settings;
    GlProgram& p = *_particle;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    glUniform3f(p.Uniform("uFogColor"), s.fogColor.r, s.fogColor.g, s.fogColor.b);
    // The floor avoids dividing by zero when the fog's start and end coincide.
    glUniform3f(p.Uniform("uFog"), s.fogStart, 1.0f / std::max(s.fogEnd - s.fogStart, 1e-3f), s.fog ? 1.0f : 0.0f);
    glUniform3f(p.Uniform("uCameraPos"), frame.cameraPos.x, frame.cameraPos.y, frame.cameraPos.z);
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        bool additive = _visibleParticles[i]->additive();
        glUniform1f(p.Uniform("uAdditive"), additive ? 1.0f : 0.0f);
        if (additive) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 +
            // 0.5 = 1, not 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        // A byte offset into the indices: first quad 10 starts at 10 * 6 * 4 = 240.
        auto offset = ranges[i].first * 6 * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ranges[i].second * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++stats.drawCalls;
    }
}

}  // namespace engine::detail
