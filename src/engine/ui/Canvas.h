#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

struct CanvasFields {
    Vector2 _referenceResolution{1280, 720};
    /// 0 keeps the reference width across the window, 1 the height; between, a blend in log space,
    /// so a 20:9 phone and a 4:3 tablet both keep a sane scale.
    float _matchWidthOrHeight = 1.0f;
    /// Width over height of the narrowest layout: a narrower window (a desktop window dragged to
    /// portrait) is given this width in units and grows taller, so that what fits side by side on
    /// that shape still does.
    float _narrowestAspect = 4.0f / 3.0f;
    int _sortOrder = 0;  // higher draws over lower and is hit first
};

/// The root of a UI tree: sizes its rectangle to the window, scaled from the reference resolution.
/// Its world space is window pixels from the bottom left.
class Canvas final : public Component, private CanvasFields {
public:
    using Fields = CanvasFields;
    Canvas() = default;
    explicit Canvas(Fields fields) : CanvasFields(std::move(fields)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] float scaleFactor() const noexcept { return _scale; }
    [[nodiscard]] int sortOrder() const noexcept { return _sortOrder; }
    [[nodiscard]] RectTransform& rectTransform() const;
    /// Re-fits the canvas to a window of that size in pixels.
    void Fit(Vector2 windowSize);
    [[nodiscard]] static float ScaleFor(Vector2 window, Vector2 reference, float match);

private:
    float _scale = 1.0f;
};

}  // namespace engine
