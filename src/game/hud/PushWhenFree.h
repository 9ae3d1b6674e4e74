#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"

namespace LFramework {
class View;
}

namespace Game {

/// Pushes a view that the player needs in order to go on (a HUD, a result, a revive offer): when
/// another push is still loading, the stack takes none, so this waits for it to finish and pushes
/// again. It yields the view, or null when the stack is gone or `owner` died first. Optional views
/// (an ads break, an offer) use `ViewHelper::PushAsync` and are skipped when it yields nothing.
engine::Task<LFramework::View*> PushWhenFree(engine::CancellationToken owner, engine::AssetReference reference);

}  // namespace Game
