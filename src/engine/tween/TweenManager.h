#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

/// Drives the tweens of one application: normal tweens at `Stage::Tweens` on scaled or unscaled
/// frame time, late ones at `Stage::LateUpdate`, fixed ones in each physics step. Manual tweens
/// move only when their owner calls `ManualUpdate`. Killed tweens (by hand, by auto-kill on
/// completion, or because their target died) are dropped after the pass.
///
/// One per application: `AppStore<TweenManager>()`.
class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    /// Advances every manual tween by `dt` seconds.
    void ManualUpdate(float dt);
    /// Tweens alive and not owned by a sequence.
    [[nodiscard]] int activeCount() const;

private:
    void Update(UpdateType type, float scaledDelta, float unscaledDelta);

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
