#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ButtonFields {
    bool _interactable = true;
};

/// A tap target. The press look is a hook (`pressedChanged`) so that a scaler, a tint or a sound
/// can follow it; `PressScale` is the usual one.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     private ButtonFields {
public:
    using Fields = ButtonFields;
    Button() = default;
    explicit Button(Fields fields) : ButtonFields(fields) {}

    [[nodiscard]] bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// Its own flag, its groups' and its object's state together.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool pressed() const noexcept { return _pressed && _over; }

    Event<> onClick;
    /// True while held down with the finger over it.
    Event<bool> pressedChanged;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void SetState(bool pressed, bool over);
    bool _pressed = false;
    bool _over = false;
};

}  // namespace engine
