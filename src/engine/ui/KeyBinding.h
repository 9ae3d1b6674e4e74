#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputEvents.h"

namespace engine {

struct KeyBindingFields {
    Key _key = Key::None;
    Key _alternate = Key::None;
};

/// Lets a desktop key press the control on its object exactly as a finger would: held while the
/// key is, clicked on release: Space on the action button, F and E on block and skill. A control
/// that is hidden or locked ignores its key.
class KeyBinding final : public Component, private KeyBindingFields {
public:
    using Fields = KeyBindingFields;
    KeyBinding() = default;
    explicit KeyBinding(Fields fields) : KeyBindingFields(fields) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(const KeyEvent& e);
    [[nodiscard]] int fingerId(Key key) const { return kFingerBase - static_cast<int>(key); }
    static constexpr int kFingerBase = -1000;  // far from the mouse's and the device's ids
    ListenerId _listener = 0;
};

}  // namespace engine
