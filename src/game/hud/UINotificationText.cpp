/*
 * Shows a toast whose whole look is worked out from the time since its message arrived. `Push`
 * finds or makes the toast, puts it on top of the views and calls `Show`, which sets the clock to
 * zero. `Update` advances the clock, and `Apply` derives scale, height and opacity from it and
 * hides the object at the end.
 */
#include "game/hud/UINotificationText.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/ViewContainer.h"
#include "game/data/FactoryPrefab.h"

namespace Game {
namespace {

/// The launch's pool of toasts: one, so that a new message replaces the one on screen.
struct ToastPool {
    std::array<engine::Ref<UINotificationText>, 1> _pool;
    std::size_t _poolIndex = 0;
};

}  // namespace

void UINotificationText::Push(std::string msg) {
    ToastPool& pool = engine::AppStore<ToastPool>();
    // With one slot the index goes from 0 to 1 after a push and wraps back here, so the same toast
    // is used again.
    if (pool._poolIndex >= pool._pool.size()) pool._poolIndex = 0;
    engine::Ref<UINotificationText>& slot = pool._pool[pool._poolIndex];
    // Empty before the first message, and again once the toast it referred to has been destroyed.
    if (!slot) {
        const engine::Template* prefab = FactoryPrefab::uiNotificationText();
        // Without a template the message is dropped silently.
        if (prefab == nullptr) return;
        slot = engine::Instantiate(*prefab).Get<UINotificationText>();
        if (!slot) return;
    }
    engine::GameObject& object = slot->gameObject();
    if (LFramework::ViewContainer* container = LFramework::ViewContainer::Instance()) {
        // Done on every push, since the container may not be the one the toast was last attached
        // to.
        object.transform().SetParent(&container->transform(), false);
        object.transform().SetAsLastSibling();  // over every view
    }
    object.SetActive(true);
    slot->Show(std::move(msg));
    ++pool._poolIndex;
}

void UINotificationText::Show(std::string msg) {
    if (_txtMain) _txtMain->SetText(std::move(msg));
    _elapsed = 0.0f;  // a second message starts the animation again from its beginning
    _showing = true;
    // Applied at once, so the toast does not appear for a frame in the state the last message
    // left.
    Apply();
}

void UINotificationText::Update() {
    if (!_showing) return;
    _elapsed += engine::GetTime().unscaledDeltaTime();  // real time: a paused game still shows it
    Apply();
}

float UINotificationText::Duration() const {
    // The three entrance parts run side by side, so only the longest counts: 0.4 + 0.5 + 0.9 = 1.8
    // s.
    return std::max({_scaleDuration, _fadeInDuration, _moveDuration}) + _fadeOutDelay + _fadeOutDuration;
}

void UINotificationText::Apply() {
    // The casts are unchecked: this object and its first child must both have a `RectTransform`.
    auto& root = static_cast<engine::RectTransform&>(transformCached());
    auto* group = gameObjectCached().Get<engine::CanvasGroup>();
    if (root.childCount() == 0 || group == nullptr) return;
    auto& box = static_cast<engine::RectTransform&>(root.GetChild(0));
    const float t = _elapsed;
    const auto part = [t](float start, float length) {
        // A part with no length counts as finished, which also avoids dividing by zero.
        return length <= 0 ? 1.0f : std::clamp((t - start) / length, 0.0f, 1.0f);
    };
    const float h = root.rect().height;
    box.SetLocalScale(engine::Vector3(engine::Evaluate(_scaleEase, part(0.0f, _scaleDuration))));
    const float rise = engine::Evaluate(_moveEase, part(0.0f, _moveDuration));
    // With the default anchors, a toast 1000 high moves its box from 700 to 750.
    box.SetAnchoredPosition({box.anchoredPosition().x, h * (_anchorY.x + (_anchorY.y - _anchorY.x) * rise)});
    const float fadeOutStart = std::max({_scaleDuration, _fadeInDuration, _moveDuration}) + _fadeOutDelay;
    const float in = engine::Evaluate(engine::Ease::OutQuad, part(0.0f, _fadeInDuration));
    const float out = engine::Evaluate(engine::Ease::OutQuad, part(fadeOutStart, _fadeOutDuration));
    // With the defaults the fade-out starts at 0.9 s. At 1.35 s it is half through, `OutQuad`
    // gives 0.75, and the opacity is 0.25.
    group->SetAlpha(t < fadeOutStart ? in : 1.0f - out);
    if (t >= Duration()) {
        _showing = false;
        gameObjectCached().SetActive(false);
    }
}

}  // namespace Game
