#pragma once

#include "engine/math/Math.h"

namespace engine {

class GameObject;

/// What a handler learns about a finger. Positions are window pixels from the bottom left.
struct PointerEventData {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 delta{0.0f};          // pixels since the last event of this finger
    Vector2 deltaFraction{0.0f};  // the same as fractions of the window, y up: the same swipe at any DPI
    bool dragging = false;
    GameObject* pressed = nullptr;  // the object that received the down
};

// A component implements the handlers it cares about. Events go to the first object, from the one
// hit upwards, that has a live handler of that kind. Handlers under a non-interactable canvas group
// hear nothing, though the group still blocks what lies beneath it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

/// Heard by whatever heard the down, wherever the finger is lifted, and when the finger is taken
/// away (focus lost, the control deactivated or covered).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

/// A down and an up over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
    /// A stick follows the finger from its first pixel; a scroll view waits for a clear move.
    [[nodiscard]] virtual bool usesDragThreshold() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
