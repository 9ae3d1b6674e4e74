/*
 * Folds the groups from an object up to its root into one state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Resolve(const Transform& t) {
    State state;
    for (const Transform* at = &t; at != nullptr; at = at->parent()) {
        const CanvasGroup* group = at->gameObject().Get<CanvasGroup>();
        // A disabled group is skipped whole, so its ignore flag does not stop the walk either.
        if (group == nullptr || !group->enabled()) continue;
        state.alpha *= group->_alpha;
        state.interactable = state.interactable && group->_interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
        // Tested last, so this group's own values still count.
        if (group->_ignoreParentGroups) break;
    }
    return state;
}

}  // namespace engine
