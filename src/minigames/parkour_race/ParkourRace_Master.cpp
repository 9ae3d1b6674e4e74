/*
 * Runs the race from loading to result, as coroutines tied together by bus events. Start launches
 * Construct, which loads the HUD and the level, announces them, waits out the countdown and
 * announces the start. From then on the checkpoint handler picks Win or Lose, and both must pass
 * Finish, so one result stands. _isInitialized opens the part in which pads count, and _isFinished
 * closes it to further results.
 */
#include "minigames/parkour_race/ParkourRace_Master.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/hud/PushWhenFree.h"
#include "game/log/LogHelper.h"
#include "game/player/Player.h"
#include "game/results/ResultViews.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
#include "minigames/parkour_race/ParkourRace_GUI.h"
#include "minigames/parkour_race/ParkourRace_Level.h"

namespace Game {

namespace {

Character* PlayerCharacter() {
    const Player* player = Player::Instance();
    return player ? player->character() : nullptr;
}

}  // namespace

void ParkourRace_Master::Awake() {
    LFramework::StaticBus<Event_ParkourRace_Checkpoint>::Subscribe(this, &ParkourRace_Master::StaticBus_Checkpoint);
}

void ParkourRace_Master::OnDestroy() {
    LFramework::StaticBus<Event_ParkourRace_Checkpoint>::Unsubscribe(this, &ParkourRace_Master::StaticBus_Checkpoint);
}

void ParkourRace_Master::Start() {
    LFramework::StaticBus<Event_ParkourRace_Construct_Start>::Post(nullptr);
    // Construct reads this handle first, so it has to be filled in before the call.
    _levelConstrcutor = gameObject().GetInChildren<ParkourRace_LevelConstructor>();
    (void)Construct();
}

engine::Task<> ParkourRace_Master::Construct() {
    ParkourRace_LevelConstructor* constructor = _levelConstrcutor.Get();
    if (constructor == nullptr) {
        engine::Log::Error("ParkourRace: no level constructor under {}", gameObject().name());
        co_return;
    }
    // The HUD and the level load side by side; the race waits for both.
    engine::Task<LFramework::View*> view = PushWhenFree(engine::CancellationToken(*this), _viewGUI);
    engine::Task<ParkourRace_Level*> level = constructor->LoadLevelAsync(DataParkourRace::levelIndex());
    LFramework::View* gui = co_await view;
    ParkourRace_Level* built = co_await level;
    _gui = gui ? gui->gameObject().Get<ParkourRace_GUI>() : nullptr;
    // With a single pad the start would also be the finish, and standing on it would end the race.
    // Leaving here keeps _isInitialized false, so checkpoint events stay ignored.
    if (!_gui || built == nullptr || built->checkpoints().size() < 2) {
        engine::Log::Error("ParkourRace: {} did not load", !_gui ? "the race HUD" : "the level");
        co_return;
    }
    // Listeners place the racers and add them to the strip on this event, so _gui and the level
    // have to be in place before it goes out.
    LFramework::StaticBus<Event_ParkourRace_Construct_Complete>::Post(nullptr);
    co_await engine::Delay(1.0f);
    if (Announcement_Coundown* countdown = _gui->announcementCountdown()) co_await countdown->Countdown();
    LFramework::StaticBus<Event_ParkourRace_Gameplay_Start>::Post(nullptr);
    LogHelper::ParkourRace_Start(DataParkourRace::levelIndex());
    _isInitialized = true;
}

void ParkourRace_Master::StaticBus_Checkpoint(Event_ParkourRace_Checkpoint* event) {
    // Nothing counts before "GO!".
    if (!_isInitialized || event->checkpoint() == nullptr || event->character() == nullptr) return;
    const ParkourRace_Level* level = ParkourRace_Static::level();
    const ParkourRace_Checkpoint* finish = level ? level->last() : nullptr;
    // Indices are positions in the level's list, so they are unique within it: on a course of 5
    // pads only index 4 gets past this line.
    if (finish == nullptr || event->checkpoint()->index() != finish->index()) return;
    if (event->character()->isPlayer()) {
        (void)(_characterFinishCount != 0 ? Lose() : Win());
    } else {
        // A runner that enters the pad twice is counted twice, which is harmless because the count
        // is only compared with zero. At 0 the player's arrival wins; at 1 or 2 it loses.
        ++_characterFinishCount;  // only whether any runner arrived matters
    }
}

// Each entry of the player into the finish pad starts a new Win or Lose task, so both have to test
// this result before they touch the save or push a view.
bool ParkourRace_Master::Finish() {
    if (_isFinished) return false;
    LFramework::StaticBus<Event_ParkourRace_Gameplay_End>::Post(nullptr);
    _isFinished = true;
    return true;
}

engine::Task<> ParkourRace_Master::Win() {
    if (!Finish()) co_return;
    const int index = DataParkourRace::levelIndex();
    LogHelper::ParkourRace_Win(index);
    // Saved before the delay and the result view, so the reload behind Continue already reads the
    // new index. It may run past the list, since LoadLevelAsync wraps it.
    DataParkourRace::SetLevelIndex(index + 1);
    if (Character* character = PlayerCharacter()) {
        character->SetEnabled(false);
        if (CharacterAnimator* animator = character->animator()) animator->PlayWin();
    }
    co_await engine::Delay(1.0f);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultWin);
    // Continue reloads the race, which then builds the next level.
    if (auto* win = view ? view->gameObject().Get<ResultWin>() : nullptr)
        win->Construct(AdsPlacement::ParkourRace_Win_Continue, AdsPlacement::ParkourRace_Win_Home,
                       &LFramework::SceneLoaderHelper::Reload);
}

// The saved level index is left as it is, so the next race builds the same level again.
engine::Task<> ParkourRace_Master::Lose() {
    if (!Finish()) co_return;
    if (Character* character = PlayerCharacter()) character->SetEnabled(false);
    co_await engine::Delay(1.0f);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultLose);
    if (auto* lose = view ? view->gameObject().Get<ResultLose>() : nullptr)
        lose->Construct(AdsPlacement::ParkourRace_Lose_Retry, AdsPlacement::ParkourRace_Lose_Home);
}

}  // namespace Game
