#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"
#include "framework/patterns/StaticBus.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/data/GameConstants.h"
#include "game/hud/PushWhenFree.h"
#include "game/results/ResultViews.h"

namespace Game {

struct CourseMasterFields {
    engine::AssetReference _viewGUI{};        // the course HUD
    engine::AssetReference _viewResultWin{};  // the win view
};

/// Puts the course HUD up, then lets the course create the player; shows the win view at the end.
template <class V>
class CourseMaster : public LFramework::MonoCached, private CourseMasterFields {
public:
    using Fields = CourseMasterFields;
    using Gui = typename V::Gui;
    explicit CourseMaster(Fields fields = {}) : CourseMasterFields(std::move(fields)) {}

    [[nodiscard]] Gui* gui() const noexcept { return _gui.Get(); }

    void Start() override { ConstructStart(); }

    /// One second after the finish, the win view; it must not be lost to a busy stack, since it
    /// is shown once per save.
    engine::Task<> SpawnResultView() {
        co_await engine::Delay(1.0f);
        LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultWin);
        if (view == nullptr) co_return;
        if (auto* win = view->gameObject().template Get<ResultWin>())
            win->Construct(V::kWinContinue, V::kWinHome,
                           [] { LFramework::SceneLoaderHelper::Load(GameConstants::sceneHome); });
    }

private:
    engine::Task<> ConstructStart() {
        LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewGUI);
        if (view == nullptr) co_return;
        _gui = view->gameObject().template Get<Gui>();
        LFramework::StaticBus<typename V::EventConstructed>::Post(nullptr);
    }

    engine::Ref<Gui> _gui;
};

}  // namespace Game
