#pragma once

#include "engine/ui/RectTransform.h"

namespace LFramework {

/// Sizing and placing UI rectangles by one value at a time.
class ExtensionsRectTransform {
public:
    using R = engine::RectTransform;

    /// Along one axis, keeping the anchors.
    static void SetWidth(R& r, float width) { r.SetWidth(width); }
    static void SetHeight(R& r, float height) { r.SetHeight(height); }
    static void SetAnchoredPositionX(R& r, float x) { r.SetAnchoredPositionX(x); }
    static void SetAnchoredPositionY(R& r, float y) { r.SetAnchoredPositionY(y); }
    static void TranslateX(R& r, float x) { r.TranslateXY(x, 0); }
    static void TranslateY(R& r, float y) { r.TranslateXY(0, y); }
    static void TranslateXY(R& r, float x, float y) { r.TranslateXY(x, y); }
    /// Anchors 0..1, no offsets, at the parent's origin: fills the parent.
    static void StretchByParent(R& r) { r.StretchByParent(); }
    /// Rectangle width over its world width (corner 2 x minus corner 0 x).
    [[nodiscard]] static float GetPixelPerUnit(const R& r);
    [[nodiscard]] static float GetUnitPerPixel(const R& r);
};

}  // namespace LFramework
