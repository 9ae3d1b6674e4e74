/*
 * Scrolls by changing the content's anchored position, from three sources: drags, the wheel, and
 * Update, which coasts and springs back. A drag records its starting points, and later drag events
 * place the content from those; meanwhile Update only measures the speed, which it uses once the
 * drag ends. Overshoot gives the signed distance past an end, and subtracting it from the position
 * puts the content back at rest.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// Past an end the content follows the finger less and less: it can be pulled, but not far.
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // The result keeps the sign of the pull and stays below the view size: 100 past the end of a
    // 400 view gives (1 - 1 / 1.1375) * 400, about 48.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           std::copysign(1.0f, overStretch);
}

}  // namespace

RectTransform& ScrollRect::content() const { return *_content; }
RectTransform& ScrollRect::viewport() const {
    // The reference cast throws std::bad_cast if there is no viewport and this object's own
    // transform is not a RectTransform.
    return _viewport ? *_viewport : dynamic_cast<RectTransform&>(transform());
}

Vector2 ScrollRect::Overshoot() const {
    // Content bounds in the viewport's space.
    const RectTransform& view = viewport();
    const Rect v = view.rect();
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& corner : content().GetWorldCorners()) {
        const Vector2 p(view.InverseTransformPoint(corner));
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    }
    Vector2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? v.x : v.y, viewMax = axis == 0 ? v.xMax() : v.yMax();
        // Here the sign can go either way. A content top at 250 under a view top at 300 gives -50,
        // and subtracting that raises the content by 50.
        if (hi[axis] - lo[axis] <= viewMax - viewMin) {
            // Shorter than the view: it rests at the top (or the left).
            out[axis] = axis == 0 ? lo[axis] - viewMin : hi[axis] - viewMax;
        } else if (lo[axis] > viewMin) {
            out[axis] = lo[axis] - viewMin;
        } else if (hi[axis] < viewMax) {
            out[axis] = hi[axis] - viewMax;
        }
    }
    return Mask(out);
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    // An unchanged position raises no event, so resting content stays silent although Update calls
    // this every frame.
    if (anchored == content().anchoredPosition()) return;
    content().SetAnchoredPosition(anchored);
    onScrolled.Raise();
}

Vector2 ScrollRect::PointerInViewport(Vector2 windowPoint) const {
    return Vector2(viewport().InverseTransformPoint({windowPoint, 0}));
}

void ScrollRect::OnEnable() {
    _wheel = Input::Get().wheelMoved.Add(*this, [this](float notches) { OnWheel(notches); });
}

void ScrollRect::OnDisable() {
    if (_wheel != 0) Input::Get().wheelMoved.Remove(_wheel);
    _wheel = 0;
}

void ScrollRect::OnWheel(float notches) {
    if (!_content || _dragging || !UiSystem::Interactable(transform())) return;
    // Only the list under the mouse, and not one under a view that covers it.
    const GameObject* hit = UiSystem::Get().HitTest(Input::Get().wheelPosition());
    bool under = false;
    // The hit object may be deep inside the content, so its ancestors are searched for this one.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t != nullptr && !under; t = t->parent())
        under = t == &transform();
    if (!under) return;
    StopMovement();
    // Away from the user shows what is above (or to the left).
    const Vector2 position = content().anchoredPosition();
    // One positive notch with a step of 120 moves the content 120 down or right.
    SetContentPosition(position + Mask(Vector2(notches, -notches) * _wheelStep));
    // Overshoot measures where the content is now, so the step has to be applied before it can be
    // cut back to the end. onScrolled may be raised for both moves.
    SetContentPosition(content().anchoredPosition() - Overshoot());
}

void ScrollRect::OnPointerDown(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    _dragging = true;
    _dragStartPointer = PointerInViewport(e.position);
    _dragStartContent = content().anchoredPosition();
    _lastPosition = _dragStartContent;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!_dragging) return;
    // Measured from the start of the drag, not from the last event, so the rubber effect does not
    // build up. The viewport's space is used because it stays put while the content moves.
    Vector2 target = _dragStartContent + Mask(PointerInViewport(e.position) - _dragStartPointer);
    SetContentPosition(target);
    const Vector2 over = Overshoot();
    if (over != Vector2(0.0f)) {
        const Rect v = viewport().rect();
        const Vector2 size(v.width, v.height);
        // The raw overshoot is swapped for its softened value: 100 past the end of a 400 view
        // becomes about 48, so the target moves back by about 52.
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0) target[axis] += Rubber(over[axis], size[axis]) - over[axis];
        SetContentPosition(target);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::Update() {
    if (!_content) return;
    const float dt = GetTime().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vector2 position = content().anchoredPosition();
    if (_dragging) {
        // The flick speed is what the finger did lately, smoothed over a few frames.
        const Vector2 now = (position - _lastPosition) / dt;
        // At 60 frames a second the newest speed weighs about 0.17; a frame of 0.1 seconds or
        // longer replaces the old speed entirely.
        _velocity = _inertia ? glm::mix(_velocity, now, std::min(1.0f, dt * 10.0f)) : Vector2(0.0f);
        _lastPosition = position;
        return;
    }
    const Vector2 over = Overshoot();
    Vector2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0.0f) {
            float speed = _velocity[axis];
            // The coasting speed is fed into the spring, so a flick that runs past an end slows
            // down and turns back without a jolt.
            next[axis] = SmoothDamp(position[axis], position[axis] - over[axis], speed, _elasticity, dt);
            // Close enough is home: a spring never quite arrives.
            if (std::abs(next[axis] - (position[axis] - over[axis])) < 0.5f)
                next[axis] = position[axis] - over[axis], speed = 0;
            _velocity[axis] = speed;
        } else if (_inertia) {
            // The power makes the slowdown independent of frame rate: at 0.135, two half-second
            // steps keep 0.367 each, again 0.135 together.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            next[axis] += _velocity[axis] * dt;
        }
    }
    // Mask zeroes a locked axis, so its present position is added back.
    SetContentPosition(Mask(next) + Vector2(_horizontal ? 0.0f : position.x, _vertical ? 0.0f : position.y));
}

}  // namespace engine
