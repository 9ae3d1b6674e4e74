/*
 * Answers look-ups on the authored layers by searching them afresh on each call. Animator keeps
 * the indices that FindState returns, so they stay meaningful only for the controller they came
 * from.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"

namespace engine {

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    // If two states of a layer share a name, the first one is found.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (AnimatorHash(states[i].name) == hash) return static_cast<int>(i);
    return -1;
}

std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    auto add = [&](const AnimationClip* clip) {
        // A clip used by several states or blend children is listed once, at its first use; empty
        // slots are skipped.
        if (clip != nullptr && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    };
    for (const AnimatorLayer& layer : _layers) {
        for (const AnimatorState& state : layer.states) {
            add(state.clip);
            for (const auto& child : state.blend.children) add(child.clip);
        }
    }
    return out;
}

float AnimatorController::GetLength(std::string_view clipName) const {
    // Each call gathers the whole clip list before searching it by name.
    for (const AnimationClip* clip : clips())
        if (clip->name() == clipName) return clip->length();
    return 0.0f;
}

}  // namespace engine
