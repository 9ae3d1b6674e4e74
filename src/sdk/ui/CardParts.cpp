/*
 * Creates a UI object under `parent`, then sizes and places it through its RectTransform, leaving
 * what it draws to the caller.
 */
#include "sdk/ui/CardParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quoril {

engine::GameObject& UiNode(const char* name, engine::Transform& parent, engine::Vector2 size,
                           engine::Vector2 position) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *object.Get<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

}  // namespace Quoril
