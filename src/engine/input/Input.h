#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvents.h"

namespace engine {

/// One finger on the glass (or the mouse with a button held).
struct Finger {
    int id = 0;
    Vector2 position{0.0f};  // 0..1 from the top left
    Vector2 delta{0.0f};     // since the last frame, same units
};

/// Device state of one launch. The window layer queues events at any time; they are applied at the
/// start of `Stage::Input`, so a whole frame sees one consistent state and key presses last exactly
/// one frame. Listeners (the UI) hear each finger and key as it is applied.
class Input {
public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Get();

    void Queue(const InputEvent& event) { _queue.push_back(event); }
    /// Applies what was queued; the frame does this itself at `Stage::Input`.
    void Apply();

    [[nodiscard]] bool GetKey(Key key) const { return _held[Index(key)]; }
    [[nodiscard]] bool GetKeyDown(Key key) const { return _pressed[Index(key)]; }
    /// The device's back key is Escape on a desktop.
    [[nodiscard]] bool backPressed() const { return GetKeyDown(Key::Escape); }
    /// Pressed in this frame; a phone has no mouse and never says so.
    [[nodiscard]] bool GetMouseButtonDown(MouseButton button) const { return _mousePressed[Index(button)]; }
    [[nodiscard]] const std::vector<Finger>& fingers() const noexcept { return _fingers; }
    [[nodiscard]] const Finger* FindFinger(int id) const;

    [[nodiscard]] Vector2Int windowSize() const noexcept { return _window.size; }
    [[nodiscard]] Rect safeArea() const noexcept { return _window.safeArea; }
    /// Where the mouse stood at the last wheel notch, 0 to 1 from the top left.
    [[nodiscard]] Vector2 wheelPosition() const noexcept { return _wheelPosition; }

    Event<const FingerEvent&> fingerChanged;
    Event<const KeyEvent&> keyChanged;
    Event<float> wheelMoved;
    /// Every finger and key was lifted (focus lost): captures must let go without a click.
    Event<> allLifted;
    Event<> windowChanged;

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
    void Handle(const FingerEvent& e);
    void Handle(const KeyEvent& e);
    void Handle(const MouseButtonEvent& e);
    void Handle(const WheelEvent& e);
    void Handle(const FocusEvent& e);
    void Handle(const WindowEvent& e);
    void LiftAll();

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::vector<InputEvent> _queue;
    std::vector<Finger> _fingers;
    std::array<bool, kKeys> _held{};
    std::array<bool, kKeys> _pressed{};
    static constexpr std::size_t kMouseButtons = static_cast<std::size_t>(MouseButton::Count);
    std::array<bool, kMouseButtons> _mouseHeld{};
    std::array<bool, kMouseButtons> _mousePressed{};
    WindowEvent _window;
    Vector2 _wheelPosition{-1.0f};
};

}  // namespace engine
