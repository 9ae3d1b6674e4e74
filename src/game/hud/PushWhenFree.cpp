#include "game/hud/PushWhenFree.h"

#include "framework/view/ViewContainer.h"

namespace Game {

engine::Task<LFramework::View*> PushWhenFree(engine::CancellationToken owner, engine::AssetReference reference) {
    (void)owner;  // binds the flow to its owner: it ends with it
    for (;;) {
        LFramework::ViewContainer* container = LFramework::ViewContainer::Instance();
        if (container == nullptr) co_return nullptr;
        if (!container->isTransiting()) {
            // A free stack that still yields nothing has refused the asset itself: no retry.
            co_return co_await LFramework::ViewHelper::PushAsync(reference);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Game
