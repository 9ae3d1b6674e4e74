#include "game/hud/UINotificationText.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/ViewContainer.h"
#include "game/data/FactoryPrefab.h"

namespace Game {
namespace {

/// The launch's pool of toasts: one, so that a new message replaces the one on screen.
struct ToastPool {
    std::array<engine::Ref<UINotificationText>, 1> slots;
    std::size_t index = 0;
};

}  // namespace

void UINotificationText::Push(std::string msg) {
    ToastPool& pool = engine::AppStore<ToastPool>();
    if (pool.index >= pool.slots.size()) pool.index = 0;
    engine::Ref<UINotificationText>& slot = pool.slots[pool.index];
    if (!slot) {
        const engine::Template* prefab = FactoryPrefab::uiNotificationText();
        if (prefab == nullptr) return;
        slot = engine::Instantiate(*prefab).Get<UINotificationText>();
        if (!slot) return;
    }
    engine::GameObject& object = slot->gameObject();
    if (LFramework::ViewContainer* container = LFramework::ViewContainer::Instance()) {
        object.transform().SetParent(&container->transform(), false);
        object.transform().SetAsLastSibling();  // over every view
    }
    object.SetActive(true);
    slot->Show(std::move(msg));
    ++pool.index;
}

void UINotificationText::Show(std::string msg) {
    if (_txtMain) _txtMain->SetText(std::move(msg));
    if (!_built) BuildSequence();
    _sequence.Restart(true);
    _sequence.Play();
}

void UINotificationText::BuildSequence() {
    _built = true;
    auto& root = static_cast<engine::RectTransform&>(transformCached());
    auto* group = gameObjectCached().Get<engine::CanvasGroup>();
    if (root.childCount() == 0 || group == nullptr) return;
    auto& box = static_cast<engine::RectTransform&>(root.GetChild(0));
    const float h = root.rect().height;
    engine::Ref<engine::RectTransform> boxRef = &box;
    engine::Ref<engine::CanvasGroup> groupRef = group;
    engine::Ref<engine::GameObject> self = &gameObjectCached();
    const float startY = h * _anchorY.x;
    const float endY = h * _anchorY.y;

    auto place = [boxRef, startY] {
        if (!boxRef) return;
        boxRef->SetAnchoredPosition({boxRef->anchoredPosition().x, startY});
        boxRef->SetLocalScale(engine::Vector3(0.0f));
    };
    auto alpha = [groupRef](float from, float to, float seconds) {
        return engine::Tweens::To([groupRef, from] { return groupRef ? groupRef->alpha() : from; },
                                  [groupRef](float a) {
                                      if (groupRef) groupRef->SetAlpha(a);
                                  },
                                  to, seconds)
            .From(from);
    };
    auto rise = engine::Tweens::To([boxRef, startY] { return boxRef ? boxRef->anchoredPosition().y : startY; },
                                   [boxRef](float y) {
                                       if (boxRef) boxRef->SetAnchoredPosition({boxRef->anchoredPosition().x, y});
                                   },
                                   endY, _moveDuration)
                    .From(startY)
                    .SetEase(_moveEase);
    const float opened = std::max({_scaleDuration, _fadeInDuration, _moveDuration});
    _sequence = engine::Tweens::NewSequence();
    _sequence.AppendCallback(place)
        .Insert(0.0f, engine::Tweens::Scale(box, 1.0f, _scaleDuration).From(engine::Vector3(0.0f)).SetEase(_scaleEase))
        .Insert(0.0f, alpha(0.0f, 1.0f, _fadeInDuration))
        .Insert(0.0f, rise)
        .Insert(opened + _fadeOutDelay, alpha(1.0f, 0.0f, _fadeOutDuration))
        .AppendCallback([self] {
            if (self) self->SetActive(false);
        })
        .SetUpdate(true)
        .SetAutoKill(false)
        .SetTarget(gameObjectCached());
}

void UINotificationText::OnDestroy() { _sequence.Kill(); }

}  // namespace Game
