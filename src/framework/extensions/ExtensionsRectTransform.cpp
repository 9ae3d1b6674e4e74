/*
 * Relates a rectangle's own width to its world x extent: 100 across 2 units gives 50 one way, 0.02
 * the other.
 */
#include "framework/extensions/ExtensionsRectTransform.h"

namespace LFramework {

float ExtensionsRectTransform::GetPixelPerUnit(const R& r) {
    const auto corners = r.GetWorldCorners();
    return r.rect().width / (corners[2].x - corners[0].x);
}

float ExtensionsRectTransform::GetUnitPerPixel(const R& r) {
    const auto corners = r.GetWorldCorners();
    return (corners[2].x - corners[0].x) / r.rect().width;
}

}  // namespace LFramework
