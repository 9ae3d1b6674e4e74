#pragma once

#include <cstdint>
#include <variant>

#include "engine/math/Math.h"

namespace engine {

/// The keys the game reads. The window layer maps its own key codes onto these, so nothing above it
/// sees the windowing library.
enum class Key : std::uint8_t { None, W, A, S, D, E, F, Up, Down, Left, Right, Space, Escape, F1, Count };

/// The finger id the window layer gives the mouse: the mouse is one more finger.
inline constexpr int kMouseFinger = -1;

/// A finger put down, moved or lifted. Positions run 0..1 from the window's top left.
struct FingerEvent {
    enum class Phase : std::uint8_t { Down, Move, Up };
    Phase phase = Phase::Down;
    int id = 0;
    Vector2 position{0.0f};
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

/// The buttons of a desktop's mouse. The left one also puts the mouse's finger down.
enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

/// Notches of the wheel; positive away from the user. The mouse stands at `position`, 0 to 1 from
/// the top left like a finger's, or outside that when it is not over the window.
struct WheelEvent {
    float delta = 0.0f;
    Vector2 position{-1.0f};
};

/// Focus gained or lost; a lost focus lifts every finger and key.
struct FocusEvent {
    bool focused = true;
};

/// The drawable size of the window in pixels, and the part of it that no notch covers.
struct WindowEvent {
    Vector2Int size{1280, 720};
    Rect safeArea{0, 0, 1280, 720};  // pixels from the bottom left
};

using InputEvent = std::variant<FingerEvent, KeyEvent, MouseButtonEvent, WheelEvent, FocusEvent, WindowEvent>;

}  // namespace engine
