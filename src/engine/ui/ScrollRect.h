#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

struct ScrollRectFields {
    Ref<RectTransform> _content{};   // moved by its anchored position
    Ref<RectTransform> _viewport{};  // usually carries a RectMask2D
    bool _horizontal = false;
    bool _vertical = true;
    float _elasticity = 0.1f;  // seconds to spring back from past an end
    bool _inertia = true;
    float _decelerationRate = 0.135f;  // velocity kept after one second of coasting
    float _wheelStep = 120.0f;         // viewport units a wheel notch scrolls on a desktop
};

/// Drags its content inside its viewport, coasts after a flick and springs back from past an end.
/// The mouse wheel over it scrolls it too, no further than its ends. Runs on unscaled time.
class ScrollRect final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         private ScrollRectFields {
public:
    using Fields = ScrollRectFields;
    ScrollRect() = default;
    explicit ScrollRect(Fields fields) : ScrollRectFields(std::move(fields)) {}

    [[nodiscard]] RectTransform& content() const;
    [[nodiscard]] RectTransform& viewport() const;
    [[nodiscard]] Vector2 velocity() const noexcept { return _velocity; }
    void StopMovement() { _velocity = Vector2(0.0f); }
    /// How far the content sits past its ends, in viewport units (0 when within).
    [[nodiscard]] Vector2 Overshoot() const;
    /// Moves the content, in viewport units; the grid and scroll-to use it.
    void SetContentPosition(Vector2 anchored);

    Event<> onScrolled;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    [[nodiscard]] Vector2 PointerInViewport(Vector2 windowPoint) const;
    void OnWheel(float notches);
    [[nodiscard]] Vector2 Mask(Vector2 v) const { return {_horizontal ? v.x : 0.0f, _vertical ? v.y : 0.0f}; }

    Vector2 _velocity{0.0f};
    Vector2 _dragStartPointer{0.0f};
    Vector2 _dragStartContent{0.0f};
    Vector2 _lastPosition{0.0f};
    bool _dragging = false;
    ListenerId _wheel = 0;
};

}  // namespace engine
