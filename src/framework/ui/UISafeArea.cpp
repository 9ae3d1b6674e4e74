/*
 * Converts the input system's safe rectangle from window pixels into anchors, as fractions of the
 * window's size. Refresh runs on enable, and on each update if asked to, and passes a changed area
 * to ApplySafeArea, which does the division.
 */
#include "framework/ui/UISafeArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace LFramework {

engine::RectTransform* UISafeArea::rectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    return _rectTransform;
}

void UISafeArea::Update() {
    if (_refreshOnUpdate) Refresh();
}

void UISafeArea::Refresh() {
    const engine::Input& input = engine::Input::Get();
    const engine::Rect area = input.safeArea();
    const engine::Vector2Int size = input.windowSize();
    // The desktop reports no orientation of its own; the window's shape stands for it.
    const Orientation orientation = size.x >= size.y ? Orientation::Landscape : Orientation::Portrait;
    // The last orientation starts as AutoRotation, which is never computed here, so the first call
    // gets past this test.
    if (area == _lastSafeArea && size == _lastScreenSize && orientation == _lastOrientation) return;
    _lastScreenSize = size;
    _lastOrientation = orientation;
    ApplySafeArea(area);
}

void UISafeArea::ApplySafeArea(engine::Rect area) {
    // Stored before the axes are overwritten below, since Refresh compares it with the area as
    // reported.
    _lastSafeArea = area;
    const engine::Vector2Int screen = engine::Input::Get().windowSize();
    const auto width = static_cast<float>(screen.x);
    const auto height = static_cast<float>(screen.y);
    if (!_conformX) {
        area.x = 0.0f;
        area.width = width;
    }
    if (!_conformY) {
        area.y = 0.0f;
        area.height = height;
    }
    if (width <= 0.0f || height <= 0.0f) return;
    // In a window 2000 high, an area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    const engine::Vector2 min{area.x / width, area.y / height};
    const engine::Vector2 max{(area.x + area.width) / width, (area.y + area.height) / height};
    for (const float v : {min.x, min.y, max.x, max.y})
        if (!(v >= 0.0f)) return;  // negative or not a number
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchors(min, max);
}

}  // namespace LFramework
