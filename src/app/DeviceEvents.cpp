/*
 * Turns SDL events into queued engine input and into focus and pause calls on the application.
 * Each pump drains the whole queue, translating keys, buttons and positions through small helpers
 * and handing window events to OnWindowEvent. Mouse and touch positions share one scale, fractions
 * of the window, so both can travel as FingerEvents. Stop signals take another path: their handler
 * sets an atomic flag that the pump reads after the queue is empty.
 */
#include "app/DeviceEvents.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// Nothing clears this flag, so once a stop is requested every later pump returns false.
std::atomic<bool> g_stopRequested{false};

// A signal can interrupt the program at any point, even inside SDL or an allocation, so the
// handler does no more than store to the atomic.
void OnStopSignal(int) { g_stopRequested = true; }

engine::Key MapKey(SDL_Keycode code) {
    using engine::Key;
    switch (code) {
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_e:
            return Key::E;
        case SDLK_f:
            return Key::F;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_F1:
            return Key::F1;
        default:
            return Key::None;
    }
}

// Divides window coordinates by the window's size to match the 0 to 1 range SDL reports for
// touches: (640, 180) in a 1280x720 window becomes (0.5, 0.25). The max calls keep the divisors
// above zero.
engine::Vector2 MouseFraction(int x, int y) {
    int w = 1, h = 1;
    if (SDL_Window* window = SDL_GetMouseFocus()) SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(x) / static_cast<float>(std::max(w, 1)),
            static_cast<float>(y) / static_cast<float>(std::max(h, 1))};
}

void Finger(engine::Input& input, engine::FingerEvent::Phase phase, int id, engine::Vector2 position) {
    input.Queue(engine::FingerEvent{phase, id, position});
}

void MouseButton(engine::Input& input, Uint8 button, bool down) {
    using engine::MouseButton;
    switch (button) {
        case SDL_BUTTON_LEFT:
            return input.Queue(engine::MouseButtonEvent{MouseButton::Left, down});
        case SDL_BUTTON_RIGHT:
            return input.Queue(engine::MouseButtonEvent{MouseButton::Right, down});
        case SDL_BUTTON_MIDDLE:
            return input.Queue(engine::MouseButtonEvent{MouseButton::Middle, down});
        default:
            return;
    }
}

/// Focus, minimising, resizing and closing; false when the window was closed.
bool OnWindowEvent(engine::Application& application, engine::Input& input, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.Queue(engine::FocusEvent{true});
            application.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.Queue(engine::FocusEvent{false});
            application.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            application.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            application.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0, h = 0;
            // This size is in pixels, which can differ from window units on high-DPI displays. The
            // clamp below keeps each side at least 1.
            SDL_GL_GetDrawableSize(SDL_GetWindowFromID(e.windowID), &w, &h);
            const engine::Vector2Int size{std::max(w, 1), std::max(h, 1)};
            input.Queue(engine::WindowEvent{size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}});
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            return false;
        default:
            break;
    }
    return true;
}

}  // namespace

void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool PumpDeviceEvents(engine::Application& application, engine::Input& input) {
    using Phase = engine::FingerEvent::Phase;
    SDL_Event e;
    bool open = true;
    // A close does not leave the loop, so events queued behind it are still delivered by this
    // call.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. Without this check a tap would
                // arrive twice, once as its own finger and once as the mouse's.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton(input, e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
                // The left button is queued both as a button and as a finger; the other buttons
                // stop here.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                Finger(input, e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, engine::kMouseFinger,
                       MouseFraction(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                Finger(input, Phase::Move, engine::kMouseFinger, MouseFraction(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                                    : e.type == SDL_FINGERUP ? Phase::Up
                                                             : Phase::Move;
                // SDL finger ids are 64-bit. Keeping the low 30 bits gives a non-negative int that
                // stays the same from a touch's down to its up.
                Finger(input, phase, static_cast<int>(e.tfinger.fingerId & 0x3fffffff), {e.tfinger.x, e.tfinger.y});
                break;
            }
            case SDL_MOUSEWHEEL: {
                // The wheel scrolls what lies under the mouse, which need not be pressed.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                // With the mouse over no window the position is negative, which lies outside the
                // window's 0 to 1 range.
                const engine::Vector2 at =
                    SDL_GetMouseFocus() != nullptr ? MouseFraction(x, y) : engine::Vector2(-1.0f);
                input.Queue(engine::WheelEvent{static_cast<float>(e.wheel.y), at});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Drops the system's auto-repeats, so a held key queues one down and one up.
                if (e.key.repeat) break;
                if (const engine::Key key = MapKey(e.key.keysym.sym); key != engine::Key::None)
                    input.Queue(engine::KeyEvent{key, e.type == SDL_KEYDOWN});
                break;
            case SDL_WINDOWEVENT:
                if (!OnWindowEvent(application, input, e.window)) open = false;
                break;
            default:
                break;
        }
    }
    // A close is reported only by the call that drained it, while a stop request persists, so the
    // caller must act on the first false.
    return open && !g_stopRequested;
}

}  // namespace app
