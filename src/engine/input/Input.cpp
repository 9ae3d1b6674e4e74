/*
 * Turns queued device events into per-frame state and notifies listeners. Apply clears the
 * one-frame values, takes the queue and sends each event to the Handle overload for its type,
 * which updates the state before raising its event.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

Input::Input() {
    Application::Current().OnStage(Stage::Input, [this] { Apply(); });
}

Input& Input::Get() { return AppStore<Input>(); }

void Input::Apply() {
    // Cleared here and not at the frame's end, so presses stay readable until the next Apply.
    _pressed.fill(false);
    _mousePressed.fill(false);
    for (Finger& f : _fingers) f.delta = Vector2(0.0f);
    // Handlers may queue more (a key that presses a control); take the batch first.
    std::vector<InputEvent> batch;
    batch.swap(_queue);
    for (const InputEvent& event : batch) std::visit([this](const auto& e) { Handle(e); }, event);
}

const Finger* Input::FindFinger(int id) const {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
    return it == _fingers.end() ? nullptr : &*it;
}

void Input::Handle(const FingerEvent& e) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == e.id; });
    switch (e.phase) {
        case FingerEvent::Phase::Down:
            if (it != _fingers.end()) return;  // a repeated down is noise from the device
            _fingers.push_back({e.id, e.position, Vector2(0.0f)});
            break;
        case FingerEvent::Phase::Move:
            if (it == _fingers.end()) return;
            // Adds up over a batch: moves from 0.1 to 0.2 and then 0.4 leave a delta of 0.3.
            it->delta += e.position - it->position;
            it->position = e.position;
            break;
        case FingerEvent::Phase::Up:
            if (it == _fingers.end()) return;
            // The finger is gone before listeners hear the Up, so they must use the event's
            // position, not FindFinger.
            _fingers.erase(it);
            break;
    }
    fingerChanged.Raise(e);
}

void Input::Handle(const KeyEvent& e) {
    const std::size_t i = Index(e.key);
    if (e.key == Key::None || i >= kKeys || _held[i] == e.down) return;  // auto-repeat is not a press
    _held[i] = e.down;
    // Stays set even if the release is in the same batch, so a quick tap is not lost.
    if (e.down) _pressed[i] = true;
    keyChanged.Raise(e);
}

void Input::Handle(const MouseButtonEvent& e) {
    const std::size_t i = Index(e.button);
    if (i >= kMouseButtons || _mouseHeld[i] == e.down) return;
    _mouseHeld[i] = e.down;
    if (e.down) _mousePressed[i] = true;
}

void Input::Handle(const WheelEvent& e) {
    _wheelPosition = e.position;
    wheelMoved.Raise(e.delta);
}

void Input::Handle(const FocusEvent& e) {
    // State is lifted before the application learns of the lost focus.
    if (!e.focused) LiftAll();
    Application::Current().SetFocused(e.focused);
}

void Input::Handle(const WindowEvent& e) {
    _window = e;
    windowChanged.Raise();
}

void Input::LiftAll() {
    _held.fill(false);
    _mouseHeld.fill(false);
    _fingers.clear();
    // The only notice given: no Up or key release is raised for what was held.
    allLifted.Raise();
}

}  // namespace engine
