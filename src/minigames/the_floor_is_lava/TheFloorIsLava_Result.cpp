/*
 * Handles the end of a lava round. A result event closes the round through _isEnded, then a win
 * saves progress and shows the win view, while a loss shows the revive view. The answer to that
 * view either reloads the scene or reopens the round and posts Event_TheFloorIsLava_Revive. The
 * config in TheFloorIsLava_Static carries the choice across a reload: kept, the same map starts
 * again; cleared, the carousel opens.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_Result.h"

#include "engine/core/GameObject.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/hud/PushWhenFree.h"
#include "game/log/LogHelper.h"
#include "game/results/ResultViews.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

namespace Game {

using LFramework::StaticBus;

void TheFloorIsLava_Result::Awake() {
    StaticBus<Event_TheFloorIsLava_Result>::Subscribe(this, &TheFloorIsLava_Result::OnResult);
}

void TheFloorIsLava_Result::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_Result>::Unsubscribe(this, &TheFloorIsLava_Result::OnResult);
}

void TheFloorIsLava_Result::OnResult(Event_TheFloorIsLava_Result* event) {
    if (_isEnded || event == nullptr) return;
    // Set before the delayed views, so a second result during the wait cannot count another win or
    // push another view.
    _isEnded = true;
    if (!event->isWin()) {
        ShowRevive();
        return;
    }
    // The count also picks the carousel's centre map, so a win moves that pick on by one.
    DataTheFloorIsLava::SetWinCount(DataTheFloorIsLava::winCount() + 1);
    if (TheFloorIsLava_LevelConfig* config = TheFloorIsLava_Static::levelConfig()) {
        DataTheFloorIsLava::GetLevelData(config->name())._isCompleted = true;
        LogHelper::TheFloorIsLava_Win(config->title());
    }
    // Cleared only after the block above has used it to mark and log the map.
    TheFloorIsLava_Static::SetLevelConfig(nullptr);
    ShowWin();
}

engine::Task<> TheFloorIsLava_Result::ShowWin() {
    co_await engine::Delay(2.0f);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultWin);
    if (auto* win = view ? view->gameObject().GetInChildren<ResultWin>(true) : nullptr)
        win->Construct(AdsPlacement::TheFloorIsLava_Win_Continue, AdsPlacement::TheFloorIsLava_Win_Home,
                       [] { LFramework::SceneLoaderHelper::Reload(); });
}

engine::Task<> TheFloorIsLava_Result::ShowRevive() {
    co_await engine::Delay(1.0f);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultLose);
    // The view may answer after this component is gone, so the callback holds a Ref and tests it
    // before the call.
    engine::Ref<TheFloorIsLava_Result> self = this;
    if (auto* revive = view ? view->gameObject().GetInChildren<ResultRevive>(true) : nullptr)
        revive->Construct(AdsPlacement::TheFloorIsLava_Revive_OK, AdsPlacement::TheFloorIsLava_Revive_Cancel,
                          [self](bool isRevive) {
                              if (self) self->ReviveView_EventRevive(isRevive);
                          });
}

void TheFloorIsLava_Result::ReviveView_EventRevive(bool isRevive) {
    if (!isRevive) {
        LFramework::SceneLoaderHelper::Reload();  // the map stays in the statics: a direct replay
        return;
    }
    // Reopened before the post, so a result raised by a listener of the revive is already
    // accepted.
    _isEnded = false;
    StaticBus<Event_TheFloorIsLava_Revive>::Post(nullptr);
}

}  // namespace Game
