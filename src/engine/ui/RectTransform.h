#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask2D;

/// A UI rectangle placed in its parent's rectangle by anchors and a pivot.
///
/// The anchors are fractions of the parent's rectangle; the anchored position is where the pivot
/// sits relative to the point of the anchor rectangle that the pivot names; sizeDelta is how much
/// bigger than the anchor rectangle this one is. Its local position is derived from these each time
/// one of them, or the parent's rectangle, changes, and also read lazily, so a re-parented rectangle
/// is right on its next use. Under a `Canvas`, world space is window pixels from the bottom left.
class RectTransform final : public Transform {
public:
    [[nodiscard]] Vector2 anchorMin() const noexcept { return _anchorMin; }
    [[nodiscard]] Vector2 anchorMax() const noexcept { return _anchorMax; }
    [[nodiscard]] Vector2 pivot() const noexcept { return _pivot; }
    [[nodiscard]] Vector2 anchoredPosition() const noexcept { return _anchoredPosition; }
    [[nodiscard]] Vector3 anchoredPosition3D() const;
    [[nodiscard]] Vector2 sizeDelta() const noexcept { return _sizeDelta; }
    /// Lower-left corner relative to the lower-left anchor, and upper-right to the upper-right one.
    [[nodiscard]] Vector2 offsetMin() const { return _anchoredPosition - _pivot * _sizeDelta; }
    [[nodiscard]] Vector2 offsetMax() const { return _anchoredPosition + (Vector2(1.0f) - _pivot) * _sizeDelta; }
    /// In this rectangle's own space: the pivot is at the origin.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vector2 size() const;

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Sizes along one axis, keeping the anchors.
    void SetWidth(float width);
    void SetHeight(float height);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    void TranslateXY(float x, float y) { SetAnchoredPosition(_anchoredPosition + Vector2(x, y)); }
    /// Fills the parent: anchors 0..1, no offsets, anchored position (0, 0, 0).
    void StretchByParent();

    /// Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    /// Axis-aligned bounds of the world corners, in window pixels under a canvas.
    [[nodiscard]] Rect worldRect() const;
    /// Rectangle width per world unit (pixels per unit under a scaled canvas).
    [[nodiscard]] float pixelPerUnit() const;
    [[nodiscard]] float unitPerPixel() const;
    /// Whether a world point (z ignored) falls inside, through any rotation and scale.
    [[nodiscard]] bool ContainsWorldPoint(Vector2 point) const;

    /// Re-derives the local position of this rectangle and of its ancestors' chain from the top.
    void Refresh() const;

    static void Install();

    /// What the UI's walks look for on this node: the first group, graphic and mask among its
    /// object's components. They ask at every node several times a frame, so the answer is kept
    /// until some object anywhere gains or loses a component.
    struct Parts {
        const CanvasGroup* group = nullptr;
        const Graphic* graphic = nullptr;
        const RectMask2D* mask = nullptr;
    };
    [[nodiscard]] const Parts& parts() const;
    /// The same looked up afresh, on any object.
    [[nodiscard]] static Parts FindParts(const GameObject& object);

private:
    [[nodiscard]] const RectTransform* parentRect() const;
    [[nodiscard]] Rect ParentRect() const;
    void Changed();
    void ApplyPosition() const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0.0f};
    Vector2 _sizeDelta{100.0f};
    mutable Parts _parts;
    mutable std::uint64_t _partsFoundAt = ~std::uint64_t{0};  // `GameObject::componentChanges` then
};

}  // namespace engine
