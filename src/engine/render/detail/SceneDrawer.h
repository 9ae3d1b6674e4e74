#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/detail/VertexLayout.h"

namespace engine {
class Camera;
class Light;
class Mesh;
class MeshRenderer;
class ParticleSystem;
struct Material;
struct RenderSettings;
struct RenderStats;
}  // namespace engine

namespace engine::detail {

class GlProgram;
class ShadowMap;
class Stillness;

/// What one camera's picture is made of.
struct SceneView {
    const std::vector<MeshRenderer*>& renderers;
    const std::vector<ParticleSystem*>& particles;
    const Light* sun;
    const RenderSettings& settings;
    float time;  // seconds, for scrolling materials and clouds
};

/// The forward renderer's passes for one camera: sun shadow map, opaque instanced batches, sky,
/// sorted transparent objects and particles.
class SceneDrawer {
public:
    explicit SceneDrawer(bool hardware);
    ~SceneDrawer();

    void Draw(const Camera& camera, const SceneView& view, unsigned framebuffer, Vector2Int size, RenderStats& stats);

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Matrix4 model;
        float distance;                 // to the camera, for transparency sorting
        std::uint32_t meshVersion = 0;  // for casters: what the kept shadow map was drawn from
    };
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        std::size_t first;  // into the instance matrices
        std::size_t count;
    };
    struct Frame {
        const Camera& camera;
        const SceneView& view;
        Matrix4 viewProj;
        Vector3 cameraPos;
        Vector3 toSun{0, 1, 0};
        Color sunColor{0, 0, 0, 1};
        float shadowStrength = 0.0f;
    };
    enum class Order { ByState, ByMesh, BackToFront };

    /// The sun's part of the frame, with the shadow map fitted to the camera when it casts.
    Frame LightFrame(const Camera& camera, const SceneView& view);
    void Collect(const Camera& camera, const SceneView& view, const Matrix4& viewProj, RenderStats& stats);
    void BuildBatches(std::vector<Item>& items, std::vector<Batch>& batches, Order order);
    void UploadInstances();
    /// Whether the kept shadow map no longer holds the still casters as they are now.
    [[nodiscard]] bool StillCastersChanged(bool boxMoved);
    void DrawShadows(bool redrawStill, RenderStats& stats);
    void DrawCasters(const std::vector<Batch>& batches, RenderStats& stats);
    // What a lit program variant is built with; see the lit shader's sources.
    static constexpr unsigned kTextured = 1, kTopPattern = 2, kUnlit = 4, kAdditive = 8, kShadows = 16;
    struct LitVariant {
        std::unique_ptr<GlProgram> program;  // built on first use
        std::uint64_t picture = 0;           // the last picture its frame uniforms were set for
    };
    [[nodiscard]] static unsigned LitFeatures(const Material& material, const Frame& frame);
    GlProgram& LitProgram(unsigned features);
    void SetFrameUniforms(GlProgram& program, const Frame& frame);
    void DrawLit(const Frame& frame, const std::vector<Batch>& batches, RenderStats& stats);
    void SetMaterial(GlProgram& program, const Material& material, float time);
    void DrawSky(const Frame& frame, RenderStats& stats);
    void DrawParticles(const Frame& frame, RenderStats& stats);
    void DrawBatch(const Batch& batch, RenderStats& stats);
    /// A software rasteriser starts on the commands it holds only when they are flushed, and the
    /// main thread sets up every triangle before they get there: handed the frame in slices, its
    /// threads shade one slice while the next is set up, instead of the two taking turns. Hands
    /// over what was drawn since the last slice when it is enough, or `always`.
    void HandOver(bool always);

    bool _softShadows;  // four shadow taps: only a hardware renderer affords them at full frame rate
    bool _slices;       // the frame is handed to the rasteriser in slices
    std::int64_t _sliceTriangles = 0;
    int _sliceDraws = 0;
    std::uint32_t _generation;
    std::unique_ptr<GlProgram> _depth, _sky, _particle;
    std::array<LitVariant, 32> _lit;
    std::uint64_t _picture = 0;  // counts the pictures drawn
    std::unique_ptr<ShadowMap> _shadow;
    std::unique_ptr<Stillness> _stillness;
    unsigned _instanceBuffer = 0;
    unsigned _skyVao = 0, _skyVbo = 0;
    unsigned _particleVao = 0, _particleVbo = 0, _particleIbo = 0;
    unsigned _white = 0;
    int _litBlend = -1;        // the lit pass's blending as last set: 0 alpha, 1 additive
    unsigned _litTexture = 0;  // and its texture on unit 0
    unsigned _cloudNoise = 0;
    // Casters that held still go into the kept shadow map; `_keptCasters` is what it was drawn from.
    std::vector<Item> _opaque, _transparent, _stillCasters, _movingCasters, _keptCasters;
    std::vector<Batch> _opaqueBatches, _transparentBatches, _stillBatches, _movingBatches;
    bool _shadowBoxMoved = false;
    std::vector<Matrix4> _instances;
    std::vector<const ParticleSystem*> _visibleParticles;
    std::vector<Vertex> _particleVertices;
    std::size_t _particleQuads = 0;  // quads the index buffer holds
};

}  // namespace engine::detail
