#include "engine/render/detail/SceneDrawer.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Frustum.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/Shaders.h"
#include "engine/render/detail/ShadowMap.h"
#include "engine/render/detail/Stillness.h"
#include "engine/render/detail/VertexLayout.h"

namespace engine::detail {

namespace {

constexpr float kShadowDepthBias = 0.0006f;  // clip-space depth: a few steps of a 16-bit map
constexpr int kSoftwareShadowSize = 1024;    // what a software rasteriser affords at 90 frames a second
constexpr int kHardwareShadowSize = 2048;
constexpr float kShadowReach = 60.0f;  // metres towards the sun beyond the view that still cast
// How much a software rasteriser is handed at a time: enough that its threads' start-up is small
// beside the work, little enough that they start early in the frame. Each hand-over wakes every
// worker, and on a busy machine a late one holds up the rest: two or three a frame pay best.
constexpr std::int64_t kSliceTriangles = 12000;
constexpr int kSliceDraws = 75;

const Material& DefaultMaterial() {
    static const Material material{};
    return material;
}

void SetColor3(int location, const Color& c, float scale = 1.0f) {
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

/// Smooth value noise that tiles, three octaves summed, baked into a texture: sampling it twice is
/// far cheaper for a software rasteriser than hashing noise per pixel.
unsigned MakeCloudNoise() {
    constexpr int kSize = 128;
    std::vector<float> lattice(kSize * kSize);
    std::uint32_t seed = 0x9e3779b9u;
    for (float& v : lattice) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
    auto value = [&](float x, float y, int period) {
        int step = kSize / period;
        int x0 = static_cast<int>(x) / step;
        int y0 = static_cast<int>(y) / step;
        float fx = (x - static_cast<float>(x0 * step)) / static_cast<float>(step);
        float fy = (y - static_cast<float>(y0 * step)) / static_cast<float>(step);
        fx = fx * fx * (3.0f - 2.0f * fx);
        fy = fy * fy * (3.0f - 2.0f * fy);
        auto at = [&](int i, int j) { return lattice[static_cast<std::size_t>((j % period) * kSize + (i % period))]; };
        float top = LerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
        float bottom = LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
        return LerpUnclamped(top, bottom, fy);
    };
    std::vector<std::uint8_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            auto fx = static_cast<float>(x);
            auto fy = static_cast<float>(y);
            float n = value(fx, fy, 8) * 0.55f + value(fx, fy, 16) * 0.3f + value(fx, fy, 32) * 0.15f;
            pixels[static_cast<std::size_t>(y * kSize + x)] = static_cast<std::uint8_t>(n * 255.0f);
        }
    }
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return name;
}

/// The part of the screen (in clip coordinates) whose view rays point above the horizon. The rest
/// is the horizon colour the screen was cleared to; a software rasteriser pays for every pixel a
/// pass covers, even those the depth test then rejects.
std::vector<Vector2> SkyPolygon(const Matrix4& viewProj) {
    Matrix4 inverse = glm::inverse(viewProj);
    // The rise of the ray through a point of the screen: affine in the clip coordinates.
    auto rise = [&](float x, float y) {
        Vector4 n = inverse * Vector4(x, y, -1.0f, 1.0f);
        Vector4 f = inverse * Vector4(x, y, 1.0f, 1.0f);
        return f.y / f.w - n.y / n.w;
    };
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vector2> out;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = corners[i];
        Vector2 b = corners[(i + 1) % 4];
        float ra = rise(a.x, a.y);
        float rb = rise(b.x, b.y);
        if (ra >= 0.0f) out.push_back(a);
        if ((ra >= 0.0f) != (rb >= 0.0f)) out.push_back(a + (b - a) * (ra / (ra - rb)));
    }
    return out;
}

/// The mesh itself or the coarsest of its far stand-ins (each may have a farther one) that the
/// distance allows.
const Mesh* DrawnMesh(const Mesh& mesh, const Matrix4& model, float distance) {
    const Mesh* drawn = &mesh;
    if (!drawn->far.mesh) return drawn;
    float scale =
        std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
    while (drawn->far.mesh && distance > drawn->far.distance * scale) drawn = drawn->far.mesh.get();
    return drawn;
}

bool CastsShadow(const Material& m) { return m.blend != BlendMode::Additive && m.color.a >= 0.5f && !m.unlit; }

bool SameCaster(const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.meshVersion == b.meshVersion && a.model == b.model;
}

}  // namespace

SceneDrawer::SceneDrawer(bool hardware) : _softShadows(hardware), _slices(!hardware), _generation(gpu::Generation()) {
    _depth = std::make_unique<GlProgram>(shaders::kDepthVertex, shaders::kDepthFragment, "depth");
    _sky = std::make_unique<GlProgram>(shaders::kSkyVertex, shaders::kSkyFragment, "sky");
    _particle = std::make_unique<GlProgram>(shaders::kParticleVertex, shaders::kParticleFragment, "particle");
    _shadow = std::make_unique<ShadowMap>(hardware ? kHardwareShadowSize : kSoftwareShadowSize);
    _stillness = std::make_unique<Stillness>();
    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_skyVao);
    glGenBuffers(1, &_skyVbo);
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleVbo);
    glGenBuffers(1, &_particleIbo);
    _cloudNoise = MakeCloudNoise();
    _white = MakeWhiteTexture();
}

SceneDrawer::~SceneDrawer() {
    if (!gpu::IsLive(_generation)) return;
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_skyVao);
    glDeleteBuffers(1, &_skyVbo);
    glDeleteVertexArrays(1, &_particleVao);
    glDeleteBuffers(1, &_particleVbo);
    glDeleteBuffers(1, &_particleIbo);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_cloudNoise);
}

void SceneDrawer::Draw(const Camera& camera, const SceneView& view, unsigned framebuffer, Vector2Int size,
                       RenderStats& stats) {
    ++_picture;
    Frame frame = LightFrame(camera, view);
    Collect(camera, view, frame.viewProj, stats);
    bool shadows = frame.shadowStrength > 0.0f;
    bool redrawStill = shadows && StillCastersChanged(_shadowBoxMoved);
    if (!redrawStill) _stillCasters.clear();  // already in the kept map: no need to upload them
    if (!shadows) _movingCasters.clear();
    BuildBatches(_opaque, _opaqueBatches, Order::ByState);
    BuildBatches(_stillCasters, _stillBatches, Order::ByMesh);
    BuildBatches(_movingCasters, _movingBatches, Order::ByMesh);
    BuildBatches(_transparent, _transparentBatches, Order::BackToFront);
    UploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    if (shadows) {
        DrawShadows(redrawStill, stats);
        HandOver(true);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    Color clear = camera.clear() == CameraClear::Sky ? view.settings.skyHorizon : camera.clearColor();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear((camera.clear() == CameraClear::DepthOnly ? 0u : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // left-handed, clockwise from the front
    DrawLit(frame, _opaqueBatches, stats);
    if (camera.clear() == CameraClear::Sky) DrawSky(frame, stats);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawLit(frame, _transparentBatches, stats);
    DrawParticles(frame, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

SceneDrawer::Frame SceneDrawer::LightFrame(const Camera& camera, const SceneView& view) {
    Frame frame{camera, view, camera.viewProjection(), camera.transform().position()};
    const Light* sun = view.sun;
    if (sun == nullptr) return frame;
    frame.toSun = -sun->direction();
    frame.sunColor = sun->color();
    frame.sunColor.r *= sun->intensity();
    frame.sunColor.g *= sun->intensity();
    frame.sunColor.b *= sun->intensity();
    if (sun->shadows() && sun->shadowStrength() > 0.0f) {
        frame.shadowStrength = sun->shadowStrength();
        float distance = std::min(sun->shadowDistance(), camera.farClip());
        // A box that moved stays stale until the still casters are drawn again, even if shadows are
        // switched off meanwhile.
        _shadowBoxMoved |= _shadow->Fit(glm::inverse(frame.viewProj), camera.nearClip(), camera.farClip(), distance,
                                        sun->direction(), kShadowReach);
    }
    return frame;
}

void SceneDrawer::Collect(const Camera& camera, const SceneView& view, const Matrix4& viewProj, RenderStats& stats) {
    _opaque.clear();
    _transparent.clear();
    _stillCasters.clear();
    _movingCasters.clear();
    std::int64_t frameNumber = GetTime().frameCount();
    Frustum frustum(viewProj);
    Frustum light(_shadow->viewProjection());
    Vector3 eye = camera.transform().position();
    for (const MeshRenderer* r : view.renderers) {
        const Mesh* mesh = r->mesh();
        if (mesh == nullptr || mesh->indices.empty() || !camera.Draws(r->gameObject().layer())) continue;
        const Material& material = r->sharedMaterial() ? *r->sharedMaterial() : DefaultMaterial();
        Bounds box = r->bounds();
        const Matrix4& model = r->transform().localToWorldMatrix();
        float distance = Distance(eye, box.center);
        const Mesh* drawn = DrawnMesh(*mesh, model, distance);
        if (r->castShadows() && CastsShadow(material) && light.Intersects(box)) {
            // A caster casts with the stand-in it is drawn with, or with the proxy that stand-in
            // names for the shadow map.
            const Mesh* caster = drawn->shadowProxy ? drawn->shadowProxy.get() : drawn;
            Item item{caster, &material, model, 0.0f, caster->version()};
            if (_stillness->IsStill(*r, item.meshVersion, frameNumber)) {
                _stillCasters.push_back(item);
            } else {
                _movingCasters.push_back(item);
                // A tenth more all round, for a stand-in that bulges out of the full mesh's box.
                _shadow->AddMoving({box.center, box.extents * 1.1f});
            }
        }
        if (!frustum.Intersects(box)) continue;
        ++stats.visibleRenderers;
        Item item{drawn, &material, model, distance};
        (material.transparent() ? _transparent : _opaque).push_back(item);
    }
    _stillness->Forget(frameNumber, view.renderers.size());
    stats.shadowCasters += static_cast<int>(_stillCasters.size() + _movingCasters.size());
    _visibleParticles.clear();
    for (const ParticleSystem* p : view.particles) {
        if (p->particleCount() > 0 && camera.Draws(p->gameObject().layer()) && frustum.Intersects(p->bounds()))
            _visibleParticles.push_back(p);
    }
}

void SceneDrawer::BuildBatches(std::vector<Item>& items, std::vector<Batch>& batches, Order order) {
    batches.clear();
    std::size_t firstInstance = _instances.size();
    switch (order) {
        case Order::ByState:
            // Near to far inside each batch, so the depth test spares the shading of hidden pixels.
            std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
                if (a.material != b.material) return a.material < b.material;
                return a.mesh != b.mesh ? a.mesh < b.mesh : a.distance < b.distance;
            });
            break;
        case Order::ByMesh:
            // Depth does not care about the material, so casters share a call per mesh.
            std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
            for (Item& item : items) item.material = nullptr;
            break;
        case Order::BackToFront:
            std::stable_sort(items.begin(), items.end(),
                             [](const Item& a, const Item& b) { return a.distance > b.distance; });
            break;
    }
    for (const Item& item : items) {
        bool joins = !batches.empty() && batches.back().mesh == item.mesh && batches.back().material == item.material;
        if (joins) {
            ++batches.back().count;
        } else {
            batches.push_back({item.mesh, item.material, _instances.size(), 1});
        }
        _instances.push_back(item.model);
    }
    if (order == Order::ByState) {
        // And batches by their nearest member, which puts the wide ground, whose centre is far, last.
        std::stable_sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
            return items[a.first - firstInstance].distance < items[b.first - firstInstance].distance;
        });
    }
}

void SceneDrawer::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    auto bytes = static_cast<GLsizeiptr>(_instances.size() * sizeof(Matrix4));
    glBufferData(GL_ARRAY_BUFFER, bytes, _instances.data(), GL_STREAM_DRAW);
    _instances.clear();
}

void SceneDrawer::DrawBatch(const Batch& batch, RenderStats& stats) {
    batch.mesh->BindGpu();
    const auto triangles = static_cast<std::int64_t>(batch.mesh->triangleCount() * batch.count);
    stats.triangles += triangles;
    _sliceTriangles += triangles;
    ++_sliceDraws;
    ++stats.drawCalls;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    DescribeInstances(batch.first * sizeof(Matrix4));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
}

void SceneDrawer::HandOver(bool always) {
    if (!_slices || (!always && _sliceTriangles < kSliceTriangles && _sliceDraws < kSliceDraws)) return;
    glFlush();
    _sliceTriangles = 0;
    _sliceDraws = 0;
}

bool SceneDrawer::StillCastersChanged(bool boxMoved) {
    // The casters come in the renderers' order, which holds from frame to frame; any change, even
    // of order, only costs one redraw.
    bool same =
        !boxMoved && std::equal(_stillCasters.begin(), _stillCasters.end(), _keptCasters.begin(), _keptCasters.end(),
                                [](const Item& a, const Item& b) { return SameCaster(a, b); });
    if (same) return false;
    _keptCasters = _stillCasters;
    _shadowBoxMoved = false;
    return true;
}

void SceneDrawer::DrawShadows(bool redrawStill, RenderStats& stats) {
    _depth->Use();
    glUniformMatrix4fv(_depth->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(_shadow->viewProjection()));
    // A constant bias from the vertex shader, with the receivers' normal offset doing the rest: the
    // software rasteriser pays about a millisecond a frame for polygon offset.
    glUniform1f(_depth->Uniform("uDepthBias"), kShadowDepthBias);
    // Only faces turned to the sun: half the triangles, and single-sided planes that face up cast.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    if (redrawStill) {
        _shadow->BeginStillPass();
        DrawCasters(_stillBatches, stats);
    }
    if (_movingBatches.empty()) {
        _shadow->UseStill();
    } else {
        _shadow->BeginMovingPass();
        DrawCasters(_movingBatches, stats);
    }
}

void SceneDrawer::DrawCasters(const std::vector<Batch>& batches, RenderStats& stats) {
    for (const Batch& b : batches) {
        stats.shadowTriangles += static_cast<std::int64_t>(b.mesh->triangleCount() * b.count);
        DrawBatch(b, stats);
    }
}

unsigned SceneDrawer::LitFeatures(const Material& m, const Frame& frame) {
    unsigned features = 0;
    if (m.texture) features |= kTextured;
    if (m.unlit) {
        features |= kUnlit;
    } else if (m.topPattern > 0.0f) {
        features |= kTopPattern;
    }
    if (m.blend == BlendMode::Additive) features |= kAdditive;
    if (frame.shadowStrength > 0.0f && !m.unlit && m.receiveShadows) features |= kShadows;
    return features;
}

GlProgram& SceneDrawer::LitProgram(unsigned features) {
    LitVariant& variant = _lit[features];
    if (variant.program) return *variant.program;
    std::string defines = "#version 300 es\n";
    const std::pair<unsigned, const char*> names[] = {{kTextured, "TEXTURED"},
                                                      {kTopPattern, "TOP_PATTERN"},
                                                      {kUnlit, "UNLIT"},
                                                      {kAdditive, "ADDITIVE"},
                                                      {kShadows, "SHADOWS"}};
    for (const auto& [bit, name] : names) {
        if ((features & bit) != 0) defines += fmt::format("#define {}\n", name);
    }
    if (_softShadows) defines += "#define SOFT_SHADOWS\n";
    variant.program =
        std::make_unique<GlProgram>((defines + shaders::kLitVertex).c_str(), (defines + shaders::kLitFragment).c_str(),
                                    fmt::format("lit{}", features));
    variant.program->Use();
    glUniform1i(variant.program->Uniform("uTexture"), 0);
    glUniform1i(variant.program->Uniform("uShadowMap"), 1);
    return *variant.program;
}

void SceneDrawer::SetFrameUniforms(GlProgram& p, const Frame& frame) {
    const RenderSettings& s = frame.view.settings;
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(_shadow->textureMatrix()));
    glUniform1f(p.Uniform("uNormalBias"), _shadow->texelWorld() * 1.5f);
    glUniform1f(p.Uniform("uShadowTexel"), 1.0f / static_cast<float>(_shadow->size()));
    glUniform1f(p.Uniform("uShadowStrength"), frame.shadowStrength);
    glUniform3f(p.Uniform("uToSun"), frame.toSun.x, frame.toSun.y, frame.toSun.z);
    SetColor3(p.Uniform("uSunColor"), frame.sunColor);
    SetColor3(p.Uniform("uAmbientSky"), s.ambientSky, s.ambientIntensity);
    SetColor3(p.Uniform("uAmbientGround"), s.ambientGround, s.ambientIntensity);
    SetColor3(p.Uniform("uFogColor"), s.fogColor);
    glUniform3f(p.Uniform("uFog"), s.fogStart, 1.0f / std::max(s.fogEnd - s.fogStart, 1e-3f), s.fog ? 1.0f : 0.0f);
    glUniform3f(p.Uniform("uCameraPos"), frame.cameraPos.x, frame.cameraPos.y, frame.cameraPos.z);
}

void SceneDrawer::DrawLit(const Frame& frame, const std::vector<Batch>& batches, RenderStats& stats) {
    if (batches.empty()) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadow->texture());
    glActiveTexture(GL_TEXTURE0);
    _litBlend = -1;  // the passes between have set their own
    _litTexture = 0;
    const Material* current = nullptr;
    unsigned features = ~0u;
    for (const Batch& b : batches) {
        unsigned wanted = LitFeatures(*b.material, frame);
        if (wanted != features) {
            features = wanted;
            GlProgram& p = LitProgram(features);
            p.Use();
            // A program keeps its uniforms: the frame's are set once a picture.
            if (_lit[features].picture != _picture) {
                SetFrameUniforms(p, frame);
                _lit[features].picture = _picture;
            }
            current = nullptr;
        }
        if (b.material != current) SetMaterial(*_lit[features].program, *b.material, frame.view.time);
        current = b.material;
        DrawBatch(b, stats);
        HandOver(false);
    }
}

void SceneDrawer::SetMaterial(GlProgram& p, const Material& m, float time) {
    glUniform4f(p.Uniform("uColor"), m.color.r, m.color.g, m.color.b, std::clamp(m.color.a, 0.0f, 1.0f));
    SetColor3(p.Uniform("uEmissive"), m.emissive);
    Vector2 offset = glm::fract(m.uvScroll * time);
    glUniform4f(p.Uniform("uUvTransform"), m.uvScale.x, m.uvScale.y, offset.x, offset.y);
    glUniform1f(p.Uniform("uTopPattern"), m.topPattern);
    // A software rasteriser revalidates its pipeline on every state call, even one that changes
    // nothing: blending and the texture are set only when they differ from the last material's.
    const int blend = m.blend == BlendMode::Additive ? 1 : 0;
    if (blend != _litBlend) {
        if (blend == 1) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        _litBlend = blend;
    }
    const unsigned texture = m.texture ? m.texture->GpuName() : _white;
    if (texture != _litTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        _litTexture = texture;
    }
}

void SceneDrawer::DrawSky(const Frame& frame, RenderStats& stats) {
    const RenderSettings& s = frame.view.settings;
    GlProgram& p = *_sky;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(frame.viewProj)));
    SetColor3(p.Uniform("uZenith"), s.skyZenith);
    SetColor3(p.Uniform("uHorizon"), s.skyHorizon);
    SetColor3(p.Uniform("uCloudColor"), s.cloudColor);
    Vector2 wind = s.cloudWind * frame.view.time * s.cloudScale;
    glUniform4f(p.Uniform("uClouds"), s.cloudCover, s.cloudScale, wind.x, wind.y);
    glUniform3f(p.Uniform("uToSun"), frame.toSun.x, frame.toSun.y, frame.toSun.z);
    SetColor3(p.Uniform("uSunColor"), frame.sunColor);
    glUniform1f(p.Uniform("uSunDisc"), s.sunDisc);
    glUniform1i(p.Uniform("uNoise"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cloudNoise);
    // Drawn after the opaque scene on the far plane, so only uncovered pixels pay for the clouds.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    std::vector<Vector2> polygon = SkyPolygon(frame.viewProj);
    if (!polygon.empty()) {
        glBindVertexArray(_skyVao);
        glBindBuffer(GL_ARRAY_BUFFER, _skyVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(polygon.size() * sizeof(Vector2)), polygon.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
        glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(polygon.size()));
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
}

}  // namespace engine::detail
