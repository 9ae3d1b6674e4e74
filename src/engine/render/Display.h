#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

namespace engine {

/// A window or GL context that could not be made. The message is one line, fit for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    int width = 1280;  // pixels
    int height = 720;
    std::string title = "Hopyard";
    /// No window: SDL's offscreen driver gives a GL context without any display server. Chosen on
    /// its own when no display server is named in the environment.
    bool headless = false;
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;  // the desktop's size, borderless
};

/// The window and its OpenGL ES 3.0 context. One per application, in its store:
/// `AppStore<Display>().Open({...})`. Drawing opens a headless one on demand.
class Display {
public:
    static constexpr float kFallbackDpi = 96.0f;  // the query fails offscreen and under Xvfb

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Throws `DisplayError` when no GL ES 3 context can be had.
    void Open(const DisplayOptions& options);
    void Close();
    /// Opens a headless display of the default size unless one is open.
    void EnsureOpen();

    [[nodiscard]] bool isOpen() const noexcept;
    /// A window that someone can see; without one nothing is drawn until a picture is asked for.
    [[nodiscard]] bool hasWindow() const noexcept;
    /// The window system took the window away (destroyed it, or broke the connection to it).
    [[nodiscard]] bool lost() const noexcept;
    /// Drawable size in pixels.
    [[nodiscard]] Vector2Int size() const;
    [[nodiscard]] float dpi() const noexcept;
    /// A software rasteriser: multisampling and anisotropic filtering stall it, so they stay off.
    [[nodiscard]] bool softwareRenderer() const noexcept;
    [[nodiscard]] const std::string& rendererName() const noexcept;

    void Present();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
