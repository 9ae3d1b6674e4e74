#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

class RectTransform;

/// What a graphic needs while it draws: where to, under which clip, how faded.
struct DrawState {
    ICanvasRenderer* renderer = nullptr;
    const IFontMetrics* font = nullptr;
    Rect clip;
    float alpha = 1.0f;
};

/// Anything on a UI rectangle that draws and can be hit.
class Graphic : public Component {
public:
    [[nodiscard]] RectTransform& rectTransform() const;
    [[nodiscard]] virtual Color color() const = 0;
    virtual void SetColor(const Color& color) = 0;
    [[nodiscard]] virtual bool raycastTarget() const = 0;
    virtual void Draw(const DrawState& state) const = 0;
    /// Counts changes to what the graphic draws (beyond its rectangle, which its transform's
    /// version tracks), so the UI can keep its draw list while nothing changed.
    [[nodiscard]] std::uint32_t changes() const noexcept { return _changes; }

protected:
    void Changed() noexcept { ++_changes; }

private:
    std::uint32_t _changes = 0;
};

/// Rectangle overlap; an empty result has zero size.
[[nodiscard]] Rect Intersect(const Rect& a, const Rect& b);
[[nodiscard]] inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace engine
