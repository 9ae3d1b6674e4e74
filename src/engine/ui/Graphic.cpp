/*
 * Supplies the rectangle lookup and the clip arithmetic that graphics share.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect == nullptr) throw std::logic_error("a UI graphic needs an object made by GameObject::CreateUI");
    return *rect;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Clamped because disjoint inputs give a negative extent: spans 0..10 and 20..30 yield x 20
    // and width 0, not -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
