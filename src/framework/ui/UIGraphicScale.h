#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace LFramework {

struct UIGraphicScaleFields {
    engine::Ref<engine::Transform> _tfTarget{};  // its own transform when empty
    engine::Vector2 _scaleValue{1.0f, 0.9f};     // rest and pressed scale
    float _scaleSpeed = 1.0f;                    // scale units per unscaled second
};

/// Press feedback for any pointer target: shrinks while held with the finger over it.
class UIGraphicScale final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerClickHandler,
                             private UIGraphicScaleFields {
public:
    using Fields = UIGraphicScaleFields;
    explicit UIGraphicScale(Fields fields = {}) : UIGraphicScaleFields(std::move(fields)) {}

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& /*e*/) override {}
    void OnDisable() override;
    void OnDestroy() override;

    /// Plays the press forwards, towards the pressed scale.
    void ScaleUp();
    /// Plays it backwards, towards the rest scale.
    void ScaleDown();

private:
    engine::Tween& PressTween();
    engine::Tween _tween;
    bool _isDown = false;
};

}  // namespace LFramework
