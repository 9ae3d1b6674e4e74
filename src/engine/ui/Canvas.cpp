/*
 * Keeps a UI root matched to the window: the rectangle is pinned at the bottom left, and its size
 * times its scale equals the window. It is registered with the UI system only while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform& Canvas::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect == nullptr) throw std::logic_error("a canvas needs an object made by GameObject::CreateUI");
    return *rect;
}

float Canvas::ScaleFor(Vector2 window, Vector2 reference, float match) {
    if (window.x <= 0 || window.y <= 0) return 1.0f;
    const float w = std::log2(window.x / reference.x);
    const float h = std::log2(window.y / reference.y);
    // Twice the reference width at the same height with match 0.5 averages 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(LerpUnclamped(w, h, Clamp01(match)));
}

void Canvas::Awake() {
    RectTransform& rect = rectTransform();
    rect.SetPivot(Vector2(0.0f));
    rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    Fit(Vector2(Input::Get().windowSize()));
}

void Canvas::OnEnable() { UiSystem::Get().Register(*this); }
void Canvas::OnDisable() { UiSystem::Get().Unregister(*this); }

void Canvas::Fit(Vector2 windowSize) {
    float scale = ScaleFor(windowSize, _referenceResolution, _matchWidthOrHeight);
    const float narrowest = _referenceResolution.y * _narrowestAspect;
    // With the defaults, 600x800 first scales by 800/720, leaving 540 units. That is under 720 *
    // 4/3 = 960, so the scale becomes 0.625 and the canvas 960x1280.
    if (windowSize.x > 0 && windowSize.x / scale < narrowest) scale = windowSize.x / narrowest;
    RectTransform& rect = rectTransform();
    const Vector2 size = windowSize / scale;
    if (scale == _scale && size == rect.sizeDelta()) return;
    _scale = scale;
    rect.SetLocalScale(Vector3(scale, scale, 1.0f));
    rect.SetSizeDelta(size);
}

}  // namespace engine
