/*
 * Holds a picture's settings and turns them into quads when drawn. Draw picks a path by image
 * type, and the fill settings matter only to the filled one. Setters that alter the picture bump
 * the inherited change count, which lets the UI notice that a kept draw list is stale.
 */
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

struct ImageFields {
    Sprite _sprite{};  // empty: a plain white rectangle
    Color _color{};
    bool _raycastTarget = true;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    /// Horizontal: fills from the right; vertical: from the top; radial: anticlockwise.
    bool _fillReversed = false;
    bool _preserveAspect = false;
};

/// A sprite or a plain rectangle: stretched, nine-sliced, or filled along an axis or around.
class Image final : public Graphic, private ImageFields {
public:
    using Fields = ImageFields;
    Image() = default;
    explicit Image(Fields fields) : ImageFields(std::move(fields)) {}

    [[nodiscard]] Color color() const override { return _color; }
    void SetColor(const Color& color) override {
        _color = color;
        Changed();
    }
    [[nodiscard]] bool raycastTarget() const override { return _raycastTarget; }
    // No change is counted, since this affects hits and not what is drawn.
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    [[nodiscard]] const Sprite& sprite() const noexcept { return _sprite; }
    void SetSprite(const Sprite& sprite) {
        _sprite = sprite;
        Changed();
    }
    [[nodiscard]] float fillAmount() const noexcept { return _fillAmount; }
    void SetFillAmount(float amount) {
        _fillAmount = Clamp01(amount);
        Changed();
    }
    void SetType(ImageType type) {
        _type = type;
        Changed();
    }
    void SetFillMethod(FillMethod method) {
        _fillMethod = method;
        Changed();
    }

    void Draw(const DrawState& state) const override;

private:
    // Fits the sprite's aspect inside the rectangle and centres it: a square sprite in 200x100 is
    // drawn 100x100, inset 50 on each side.
    [[nodiscard]] Rect DrawnRect() const;
    // Left and right borders of 30 in a width of 40 shrink to 20 each.
    void DrawSliced(const DrawState& state, const Rect& r, const Color& c) const;
    void DrawFilled(const DrawState& state, const Rect& r, const Color& c) const;
    // A fill of 0.25 sweeps 90 degrees, split at the 45-degree corner into two triangles.
    void DrawRadial(const DrawState& state, const Rect& r, const Color& c) const;
};

}  // namespace engine
