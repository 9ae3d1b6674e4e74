#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

TweenManager::TweenManager() {
    Application& app = Application::Current();
    app.OnStage(Stage::Tweens, [this] {
        const Time& time = GetTime();
        Update(UpdateType::Normal, time.deltaTime(), time.unscaledDeltaTime());
    });
    app.OnStage(Stage::LateUpdate, [this] {
        const Time& time = GetTime();
        Update(UpdateType::Late, time.deltaTime(), time.unscaledDeltaTime());
    });
    app.OnStage(Stage::PhysicsStep, [this] {
        // A step only runs when scaled time moves, so both clocks advance by one step.
        Update(UpdateType::Fixed, Time::kFixedDeltaTime, Time::kFixedDeltaTime);
    });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { _tweens.push_back(std::move(tween)); }

void TweenManager::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    // Tweens made during the pass start in the next one; indices survive the growth of the list.
    const std::size_t count = _tweens.size();
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (!tween->nested && !tween->killed && tween->updateType == type)
            tween->Update(tween->ignoreTimeScale ? unscaledDelta : scaledDelta);
        dropped = dropped || tween->nested || tween->killed;
    }
    if (dropped) std::erase_if(_tweens, [](const auto& t) { return t->nested || t->killed; });
}

void TweenManager::ManualUpdate(float dt) { Update(UpdateType::Manual, dt, dt); }

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return !t->nested && !t->killed && !t->TargetGone(); }));
}

}  // namespace engine
