/*
 * Keeps lists of what can be drawn and turns them into a picture, for the window in DrawFrame or
 * for memory in Capture. Both call Prepare first, since Render needs an open display and both
 * drawers; Render then runs the cameras and lays the UI on top. The lists hold borrowed pointers,
 * so an object must be removed before it is destroyed. GL names belong to one context, whose
 * generation is recorded to tell when they have lapsed.
 */
#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/render/detail/SceneDrawer.h"
#include "engine/render/detail/UiDrawer.h"

namespace engine {

namespace {

template <class T>
void Insert(std::vector<T*>& list, T& item) {
    // Adding the same item again changes nothing, so it is not listed twice.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

/// GL reads rows from the bottom; pictures are stored from the top.
void FlipRows(Picture& image) {
    auto row = static_cast<std::ptrdiff_t>(image.width) * 4;
    auto begin = image.rgba.begin();
    // Stops at half the height, or the rows would be swapped back again; the middle row of an odd
    // height stays put.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(begin + row * y, begin + row * (y + 1), begin + row * (image.height - 1 - y));
    }
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

RenderSystem::RenderSystem() {
    Application& app = Application::Current();
    app.OnStage(Stage::Draw, [this] {
        if (drawEveryFrame()) DrawFrame();
    });
    app.SetDrawsEveryFrame([this] { return drawEveryFrame(); });
}

RenderSystem::~RenderSystem() {
    // The callback captures `this`, so it is cleared before the object goes, provided the
    // application still exists.
    if (Application::HasCurrent()) Application::Current().SetDrawsEveryFrame({});
    // The display may already be gone (it can leave the store first): then the GL names went with
    // its context, and the drawers know not to delete them.
    if (!gpu::IsLive(_captureGeneration) || _captureFbo == 0) return;
    glDeleteFramebuffers(1, &_captureFbo);
    glDeleteRenderbuffers(1, &_captureColor);
    glDeleteRenderbuffers(1, &_captureDepth);
}

void RenderSystem::Add(MeshRenderer& renderer) { Insert(_renderers, renderer); }
void RenderSystem::Remove(MeshRenderer& renderer) { Erase(_renderers, renderer); }
void RenderSystem::Add(Light& light) { Insert(_lights, light); }
void RenderSystem::Remove(Light& light) { Erase(_lights, light); }
void RenderSystem::Add(ParticleSystem& particles) { Insert(_particles, particles); }
void RenderSystem::Remove(ParticleSystem& particles) { Erase(_particles, particles); }

void RenderSystem::Add(Camera& camera) {
    Insert(_cameras, camera);
    // Lower depths draw first, and the stable sort keeps cameras of equal depth in the order they
    // were added.
    std::stable_sort(_cameras.begin(), _cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
}

void RenderSystem::Remove(Camera& camera) { Erase(_cameras, camera); }

// Without a window the Draw stage draws nothing, but Capture still can, as it does not ask here.
bool RenderSystem::drawEveryFrame() const { return _drawEveryFrame && AppStore<Display>().hasWindow(); }

void RenderSystem::Prepare() {
    Display& display = AppStore<Display>();
    display.EnsureOpen();
    // A display opened anew has a new context, so the old generation is no longer live and the
    // drawers must be rebuilt.
    if (_scene && gpu::IsLive(_captureGeneration)) return;
    _scene = std::make_unique<detail::SceneDrawer>(!display.softwareRenderer());
    _ui = std::make_unique<detail::UiDrawer>();
    _captureGeneration = gpu::Generation();
    // Names from a past context are forgotten, not deleted: in the new one the same number could
    // belong to something else.
    _captureFbo = 0;
    _captureWidth = 0;
}

void RenderSystem::Render(unsigned framebuffer, int width, int height) {
    Application::Current().BeforePicture();  // what frames nobody saw left for the picture
    _stats = {};
    const RenderSettings& settings = AppStore<RenderSettings>();
    auto time = static_cast<float>(GetTime().time());
    detail::SceneView view{_renderers, _particles, sun(), settings, time};
    bool screenDrawn = false;
    // Cameras that draw into textures go first, so the screen's cameras can show their pictures.
    for (bool toTextures : {true, false}) {
        for (Camera* camera : _cameras) {
            const auto& target = camera->targetTexture();
            // The first pass takes the cameras with a target, the second those without; within
            // each pass the depth order holds.
            if (static_cast<bool>(target) != toTextures) continue;
            if (target) {
                _scene->Draw(*camera, view, target->GpuFramebuffer(), {target->width(), target->height()}, _stats);
            } else {
                _scene->Draw(*camera, view, framebuffer, {width, height}, _stats);
                screenDrawn = true;
            }
        }
    }
    // Bound again for the UI: a camera's draw may have left another framebuffer bound, and without
    // a screen camera this one has not been drawn to yet.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // With no screen camera the UI would otherwise be laid over whatever the buffer held before.
    if (!screenDrawn) {
        const Color& c = settings.skyHorizon;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    UiBatch& ui = AppStore<UiBatch>();
    // Comes before both the draw and the quad count, so that they see the same refreshed batch.
    ui.Refresh();
    _stats.drawCalls += _ui->Draw(ui, {width, height});
    _stats.uiQuads = ui.quadCount();
}

void RenderSystem::DrawFrame() {
    // Comes first because it opens the display whose size is read next.
    Prepare();
    Vector2Int size = AppStore<Display>().size();
    Render(0, size.x, size.y);
    AppStore<Display>().Present();
}

void RenderSystem::EnsureCaptureTarget(Vector2Int size) {
    // Reused while the size stays the same; a change rebuilds all three objects. Renderbuffers are
    // enough, as the result is read back and not sampled as a texture.
    if (_captureFbo != 0 && _captureWidth == size.x && _captureHeight == size.y) return;
    if (_captureFbo != 0) {
        glDeleteFramebuffers(1, &_captureFbo);
        glDeleteRenderbuffers(1, &_captureColor);
        glDeleteRenderbuffers(1, &_captureDepth);
    }
    glGenRenderbuffers(1, &_captureColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _captureColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &_captureDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _captureDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &_captureFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _captureFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _captureColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _captureDepth);
    _captureWidth = size.x;
    _captureHeight = size.y;
}

Picture RenderSystem::Capture() {
    Prepare();
    Vector2Int size = AppStore<Display>().size();
    EnsureCaptureTarget(size);
    Render(_captureFbo, size.x, size.y);
    Picture image{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
    // Makes sure that glReadPixels reads this target, whatever the UI drawer left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, _captureFbo);
    // Packs rows without padding, as FlipRows expects: an alignment of 8 would add 4 bytes to each
    // row of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlipRows(image);
    return image;
}

void RenderSystem::Screenshot(const std::filesystem::path& path) {
    // WritePng throws on failure, so the log line appears only for a written file.
    Capture().WritePng(path);
    Log::Info("screenshot written to {}", path.string());
}

void RenderSystem::Finish() {
    // glFinish needs a current context, so it is skipped while the display is closed.
    if (AppStore<Display>().isOpen()) glFinish();
}

}  // namespace engine
