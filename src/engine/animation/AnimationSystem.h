#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Animator;

/// Advances every enabled animator once a frame at `Stage::Animation`, on scaled time, and writes
/// the poses that undrawn frames left as a picture is about to be drawn.
///
/// One per application: `AppStore<AnimationSystem>()`.
class AnimationSystem {
public:
    AnimationSystem();
    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    std::vector<Animator*> _animators;
    // This frame's animators as handles, kept between frames: one destroyed by another's pose
    // callback is skipped, and steady play allocates nothing.
    std::vector<Ref<Animator>> _frame;
};

}  // namespace engine
