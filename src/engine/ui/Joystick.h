#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

struct JoystickFields {
    Ref<RectTransform> _background{};  // the ring; moves to the finger when floating
    Ref<RectTransform> _knob{};        // the knob, a child of the ring
    float _handleRange = 100.0f;       // reference pixels from the centre to full deflection
    float _deadZone = 0.1f;            // deflections shorter than this read as 0
    bool _floating = true;             // the ring jumps to where the finger lands
    bool _keyboard = true;             // WASD and the arrows deflect it on a desktop
};

/// An on-screen stick on the area that catches its finger. Axes run -1..1, right and up positive.
class Joystick final : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler,
                       private JoystickFields {
public:
    using Fields = JoystickFields;
    Joystick() = default;
    explicit Joystick(Fields fields) : JoystickFields(std::move(fields)) {}

    [[nodiscard]] float horizontal() const { return direction().x; }
    [[nodiscard]] float vertical() const { return direction().y; }
    /// The finger's deflection, else the keys'.
    [[nodiscard]] Vector2 direction() const;
    [[nodiscard]] bool held() const noexcept { return _held; }
    /// The ring's centre and the distance of full deflection, in window pixels from the bottom
    /// left: where a finger goes for a given deflection.
    [[nodiscard]] Vector2 screenCentre() const;
    [[nodiscard]] float screenRange() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    [[nodiscard]] bool usesDragThreshold() const override { return false; }

private:
    void Deflect(Vector2 windowPoint);
    void Release();
    [[nodiscard]] Vector2 KeyDirection() const;

    Vector2 _input{0.0f};
    Vector2 _restPosition{0.0f};
    bool _held = false;
};

}  // namespace engine
