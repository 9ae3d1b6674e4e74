#include "engine/render/detail/WindowSystemWatch.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

XID g_window = 0;
bool g_lost = false;
XErrorHandler g_previousHandler = nullptr;

void MarkLost(const char* why) {
    if (!g_lost) Log::Warning("display: {}; the game quits", why);
    g_lost = true;
}

int OnError(::Display* display, XErrorEvent* error) {
    // Once the window is gone, whatever still names it (drawing, input selection, the final
    // teardown) fails the same way; none of it is worth ending the process for.
    const bool aboutWindow =
        error->resourceid == g_window && (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (g_lost || aboutWindow) {
        MarkLost("the window was destroyed");
        return 0;
    }
    return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
}

int OnConnectionBroken(::Display*) {
    MarkLost("the connection to the X server was broken");
    return 0;
}

// Returning leaves the connection marked dead: later calls on it do nothing.
void OnConnectionBrokenExit(::Display*, void*) {}

}  // namespace

void WatchWindowSystem(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    g_window = info.info.x11.window;
    g_lost = false;
    XErrorHandler previous = XSetErrorHandler(OnError);
    if (previous != OnError) g_previousHandler = previous;
    XSetIOErrorHandler(OnConnectionBroken);
    XSetIOErrorExitHandler(info.info.x11.display, OnConnectionBrokenExit, nullptr);
}

bool WindowSystemLost() noexcept { return g_lost; }

}  // namespace engine::detail
