/*
 * Builds the panel behind a view and the tween that fades it in. CreateDimmer leaves the image
 * fully clear and drops the alpha of the colour it is given, so the caller has to pass that alpha
 * to FadeDimmer for the panel to show.
 */
#include "framework/view/Dimmer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace LFramework {

namespace {

// The search includes the starting transform and climbs to the root; a null start gives null.
engine::Canvas* CanvasAbove(const engine::Transform* t) {
    for (; t != nullptr; t = t->parent())
        if (auto* canvas = t->gameObject().Get<engine::Canvas>()) return canvas;
    return nullptr;
}

}  // namespace

engine::GameObject& CreateDimmer(engine::GameObject& front, const engine::Sprite& sprite, const engine::Color& color) {
    engine::Transform* parent = front.transform().parent();
    engine::GameObject& dimmer = engine::GameObject::CreateUI(front.name() + " Background", parent);
    // Taking over the index of front puts the dimmer directly behind it among the siblings.
    dimmer.transform().SetSiblingIndex(front.transform().GetSiblingIndex());
    dimmer.transform().SetLocalScale(engine::Vector3(1.0f));
    static_cast<engine::RectTransform&>(dimmer.transform()).StretchByParent();
    if (CanvasAbove(parent) == nullptr) {
        // A view brings its own canvas and its parent has none; the dimmer must be drawn too, and
        // beneath the view (same order, registered first).
        const engine::Canvas* frontCanvas = front.Get<engine::Canvas>();
        dimmer.Add<engine::Canvas>({._sortOrder = frontCanvas ? frontCanvas->sortOrder() : 0});
    }
    dimmer.Add<engine::Image>({._sprite = sprite, ._color = color.WithAlpha(0.0f)});
    return dimmer;
}

engine::Tween FadeDimmer(engine::GameObject& dimmer, float alpha, float duration) {
    engine::Image* image = dimmer.Get<engine::Image>();
    if (image == nullptr) return {};
    // The tween can outlive the image, so both callbacks go through a reference that they test on
    // each use.
    engine::Ref<engine::Image> ref = image;
    return engine::Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->SetColor(ref->color().WithAlpha(a));
                              },
                              alpha, duration)
        .ChangeStartValue(0.0f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*image);
}

}  // namespace LFramework
