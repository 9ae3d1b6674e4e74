#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "framework/core/MonoSingleton.h"

namespace LFramework {

class View;

/// The app-wide stack of views; the last one is on top and the others are blocked. It outlives
/// scene loads and holds the views as its children, so a scene change can close them with their
/// transitions rather than cut them off.
class ViewContainer final : public MonoSingleton<ViewContainer> {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Loads, places and opens a view; yields it while it opens, or null when another push is
    /// still loading (nothing is queued) or when the scene it was asked for in is gone by the time
    /// it has loaded. A failed load reaches the caller.
    engine::Task<View*> PushAsync(engine::AssetReference assetReference);

    [[nodiscard]] View* GetTopView();
    void PopTopView();
    void BlockTopView();
    void RevealTopView();
    [[nodiscard]] bool isTransiting() const noexcept { return _isTransiting; }
    [[nodiscard]] std::size_t count();

private:
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene current);
    /// Takes `view` out of the stack; true when it was the top.
    bool Remove(const View& view);
    void Watch(View& view);
    void Prune();

    std::vector<engine::Ref<View>> _views;
    bool _isTransiting = false;
};

/// The game's way onto the view stack.
namespace ViewHelper {
engine::Task<View*> PushAsync(engine::AssetReference assetReference);
}

}  // namespace LFramework
