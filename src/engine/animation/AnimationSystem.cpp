/*
 * Drives the registered animators from two application callbacks: the animation stage advances
 * their time, and the picture callback has them write poses still owed. Both copy the registered
 * pointers into the shared `_frame` before looping, so animators may register or unregister during
 * the loop without disturbing it. The callbacks capture `this`, so the system must stay at its
 * address while the application can call them.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    Application& app = Application::Current();
    app.OnPicture([this] {
        _frame.assign(_animators.begin(), _animators.end());
        for (const Ref<Animator>& animator : _frame) {
            if (animator) Guarded("animator", [&] { animator->UpdatePose(); });
        }
    });
    app.OnStage(Stage::Animation, [this] {
        const float dt = GetTime().deltaTime();
        // Matching the capacity of `_animators` means `_frame` grows only when that list has
        // grown.
        if (_frame.capacity() < _animators.capacity()) _frame.reserve(_animators.capacity());
        _frame.assign(_animators.begin(), _animators.end());
        for (const Ref<Animator>& animator : _frame) {
            if (animator) Guarded("animator", [&] { animator->Advance(dt); });
        }
    });
}

// Registering twice has no further effect, so an animator is never advanced twice in a frame.
void AnimationSystem::Register(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) { std::erase(_animators, &animator); }

}  // namespace engine
