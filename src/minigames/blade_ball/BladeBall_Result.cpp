/*
 * Answers a match result with a delayed win view or revive offer. OnResult closes the gate on
 * further results and starts one of two coroutines, which wait, push a view and hand it callbacks.
 * A refused revive reloads the scene; an accepted one reopens the gate and posts the revive event.
 */
#include "minigames/blade_ball/BladeBall_Result.h"

#include "engine/core/GameObject.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/hud/PushWhenFree.h"
#include "game/results/ResultViews.h"
#include "minigames/blade_ball/BladeBallEvents.h"

namespace Game {

using LFramework::StaticBus;

void BladeBall_Result::Awake() { StaticBus<Event_BladeBall_Result>::Subscribe(this, &BladeBall_Result::OnResult); }

void BladeBall_Result::OnDestroy() {
    StaticBus<Event_BladeBall_Result>::Unsubscribe(this, &BladeBall_Result::OnResult);
}

void BladeBall_Result::OnResult(Event_BladeBall_Result* e) {
    if (_isEnded || e == nullptr) return;  // a death just after the last kill shows nothing more
    // Set before the delayed flows start, so a second result during the wait is dropped too.
    _isEnded = true;
    if (e->isWin()) {
        ShowWin();
    } else {
        ShowRevive();
    }
}

engine::Task<> BladeBall_Result::ShowWin() {
    co_await engine::Delay(kWinDelay);
    // The token is tied to this component, and the push may yield no view, in which case the flow
    // ends quietly.
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultWin);
    if (view == nullptr) co_return;
    if (auto* win = view->gameObject().Get<ResultWin>())
        win->Construct(AdsPlacement::BladeBall_Win_Continue, AdsPlacement::BladeBall_Win_Home,
                       [] { LFramework::SceneLoaderHelper::Reload(); });
}

engine::Task<> BladeBall_Result::ShowRevive() {
    co_await engine::Delay(kLoseDelay);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultLose);
    if (view == nullptr) co_return;
    // The view may outlive this component, so its callback holds a checked reference instead of a
    // bare this.
    engine::Ref<BladeBall_Result> self = this;
    if (auto* revive = view->gameObject().Get<ResultRevive>())
        revive->Construct(AdsPlacement::BladeBall_Revive_OK, AdsPlacement::BladeBall_Revive_Cancel,
                          [self](bool isRevive) {
                              if (self) self->ReviveView_EventRevive(isRevive);
                          });
}

void BladeBall_Result::ReviveView_EventRevive(bool isRevive) {
    if (!isRevive) {
        LFramework::SceneLoaderHelper::Reload();  // the same level again
        return;
    }
    // Reopened before the post, so a death after the revival can bring up a result again.
    _isEnded = false;
    StaticBus<Event_BladeBall_Revive>::Post(nullptr);
}

}  // namespace Game
