#pragma once

#include <vector>

namespace engine {

class Animator;

/// Advances every enabled animator once a frame at `Stage::Animation`, on scaled time.
///
/// One per application: `AppStore<AnimationSystem>()`.
class AnimationSystem {
public:
    AnimationSystem();
    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    std::vector<Animator*> _animators;
};

}  // namespace engine
