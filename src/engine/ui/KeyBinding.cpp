/*
 * Translates key changes into virtual finger presses on its own object, one finger id per key.
 */
#include "engine/ui/KeyBinding.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void KeyBinding::OnEnable() {
    _listener = Input::Get().keyChanged.Add(*this, [this](const KeyEvent& e) { OnKey(e); });
}

void KeyBinding::OnDisable() {
    Input::Get().keyChanged.Remove(_listener);
    // With the listener gone, the release of a held key would go unheard, so both fingers are
    // lifted here.
    UiSystem::Get().LiftFinger(fingerId(_key));
    UiSystem::Get().LiftFinger(fingerId(_alternate));
}

void KeyBinding::OnKey(const KeyEvent& e) {
    // An unset binding is also None and would otherwise match.
    if (e.key == Key::None || (e.key != _key && e.key != _alternate)) return;
    if (e.down) {
        UiSystem::Get().PressVirtual(fingerId(e.key), gameObject());
    } else {
        UiSystem::Get().ReleaseVirtual(fingerId(e.key));
    }
}

}  // namespace engine
