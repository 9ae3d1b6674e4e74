/*
 * Turns pointer events into button state and clicks; state changes go through SetState, which
 * raises pressedChanged only when pressed() gives a new answer.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiSystem.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && UiSystem::Interactable(transform());
}

void Button::SetState(bool pressed, bool over) {
    const bool was = this->pressed();
    _pressed = pressed;
    _over = over;
    if (was != this->pressed()) pressedChanged.Raise(this->pressed());
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetState(true, true);
}
// Not gated by IsInteractable, so a button made non-interactable while held still lets go.
void Button::OnPointerUp(const PointerEventData&) { SetState(false, _over); }
void Button::OnPointerEnter(const PointerEventData&) { SetState(_pressed, true); }
// Only _over changes, so a held press survives leaving the button and coming back.
void Button::OnPointerExit(const PointerEventData&) { SetState(_pressed, false); }
void Button::OnDisable() { SetState(false, false); }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
