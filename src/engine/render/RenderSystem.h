#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Display;
namespace detail {
class SceneDrawer;
class UiDrawer;
}  // namespace detail

/// What the last picture cost; tests read it to see culling and batching at work.
struct RenderStats {
    int drawCalls = 0;
    int visibleRenderers = 0;  // mesh renderers that passed culling, over all cameras
    int shadowCasters = 0;
    std::int64_t triangles = 0;        // sent to be drawn, instances counted, shadow passes included
    std::int64_t shadowTriangles = 0;  // of those, drawn into the shadow map
    int particles = 0;
    int uiQuads = 0;
};

/// Draws the world: one per application (`AppStore<RenderSystem>()`). At `Stage::Draw` it draws a
/// frame to the window, when there is one to see and drawing is on. Without a window nothing is
/// drawn until a picture is asked for (`Capture`, `Screenshot`); the game runs the same either way.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

    [[nodiscard]] const std::vector<Camera*>& cameras() const noexcept { return _cameras; }
    [[nodiscard]] Light* sun() const noexcept { return _lights.empty() ? nullptr : _lights.front(); }

    /// Drawing at `Stage::Draw`; on by default only when a window is open.
    void SetDrawEveryFrame(bool on) noexcept { _drawEveryFrame = on; }
    [[nodiscard]] bool drawEveryFrame() const;

    /// Draws one frame into the screen (a window) and shows it.
    void DrawFrame();
    /// Draws one frame offscreen at the display's size (opening a headless one if needed) and reads it.
    [[nodiscard]] Picture Capture();
    /// `Capture` written as a PNG. Throws std::runtime_error naming the path when it cannot.
    void Screenshot(const std::filesystem::path& path);
    /// Waits until the GPU has finished what it was given (benchmarks).
    void Finish();

    [[nodiscard]] const RenderStats& stats() const noexcept { return _stats; }

private:
    void Prepare();
    void Render(unsigned framebuffer, int width, int height);
    void EnsureCaptureTarget(Vector2Int size);

    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<ParticleSystem*> _particles;
    std::unique_ptr<detail::SceneDrawer> _scene;
    std::unique_ptr<detail::UiDrawer> _ui;
    RenderStats _stats;
    bool _drawEveryFrame = true;
    unsigned _captureFbo = 0, _captureColor = 0, _captureDepth = 0;
    int _captureWidth = 0, _captureHeight = 0;
    std::uint32_t _captureGeneration = 0;
};

}  // namespace engine
