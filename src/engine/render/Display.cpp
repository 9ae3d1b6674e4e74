#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GpuContext.h"
#include "engine/render/detail/WindowSystemWatch.h"

namespace engine {

namespace {

constexpr int kHardwareSamples = 4;

bool DisplayServerNamed() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && *driver != '\0') return std::string_view(driver) != "offscreen";
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void RequestGles3(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

/// SDL's video system runs once per process and is restarted only to change between offscreen and
/// windowed: restarting it unloads the GL driver, which leaks a little of its own each time.
void StartVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const char* current = SDL_GetCurrentVideoDriver();
        bool offscreen = current != nullptr && std::string_view(current) == "offscreen";
        if (offscreen == headless) return;
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The hint outlives a display; a later one with a window must not inherit it.
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(std::string("cannot start the video system: ") + SDL_GetError());
    // SDL unloads the GL library with the last GL window; holding one load of our own keeps the
    // driver, and what it set up once, for the whole process.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no OpenGL ES library: " + why);
    }
}

bool IsSoftware(std::string_view name) {
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
           name.find("SwiftShader") != std::string_view::npos;
}

}  // namespace

struct Display::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    bool software = true;
    float dpi = kFallbackDpi;
    std::string renderer;

    void Create(const DisplayOptions& options, int samples) {
        RequestGles3(samples);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (options.resizable && !headless) flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullscreen && !headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
        if (window == nullptr) throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            std::string why = SDL_GetError();
            Destroy();
            throw DisplayError("no OpenGL ES 3.0 context: " + why);
        }
        SDL_GL_MakeCurrent(window, context);
        gpu::ContextCreated();
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        renderer = name != nullptr ? name : "unknown";
        software = IsSoftware(renderer);
        gpu::SetSoftware(software);
    }

    void Destroy() {
        // A window the window system has taken away is left as it is: tearing its GL context down
        // after the drawable is gone crashes the driver, and the process is ending anyway.
        const bool keep = !headless && detail::WindowSystemLost();
        if (context != nullptr) {
            gpu::ContextDestroyed();
            if (!keep) SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        if (window != nullptr && !keep) SDL_DestroyWindow(window);
        window = nullptr;
    }

    void QueryDpi() {
        float reported = 0.0f;
        int index = SDL_GetWindowDisplayIndex(window);
        bool known = index >= 0 && SDL_GetDisplayDPI(index, &reported, nullptr, nullptr) == 0 && reported > 1.0f;
        dpi = known ? reported : kFallbackDpi;
    }
};

Display::Display() : _state(std::make_unique<State>()) {}

Display::~Display() { Close(); }

void Display::Open(const DisplayOptions& options) {
    Close();
    State& s = *_state;
    s.headless = options.headless || !DisplayServerNamed();
    StartVideo(s.headless);
    s.Create(options, 0);
    if (!s.software && !s.headless) {
        // A hardware renderer affords multisampling; it must be asked for when the window is made.
        s.Destroy();
        s.Create(options, kHardwareSamples);
    }
    if (!s.headless) detail::WatchWindowSystem(s.window);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    s.QueryDpi();
    Log::Info("display: {} ({}x{}, {}, {} dpi)", s.renderer, options.width, options.height,
              s.headless ? "offscreen" : "window", s.dpi);
}

void Display::Close() { _state->Destroy(); }

void Display::EnsureOpen() {
    if (!isOpen()) Open({.headless = true});
}

bool Display::isOpen() const noexcept { return _state->context != nullptr; }
bool Display::hasWindow() const noexcept { return isOpen() && !_state->headless; }
bool Display::lost() const noexcept { return hasWindow() && detail::WindowSystemLost(); }
float Display::dpi() const noexcept { return _state->dpi; }
bool Display::softwareRenderer() const noexcept { return _state->software; }
const std::string& Display::rendererName() const noexcept { return _state->renderer; }
Vector2Int Display::size() const {
    if (_state->window == nullptr) return {0, 0};
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_state->window, &w, &h);
    return {w, h};
}

void Display::Present() {
    if (hasWindow() && !lost()) SDL_GL_SwapWindow(_state->window);
}

}  // namespace engine
