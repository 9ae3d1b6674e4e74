/*
 * Opens the lava scene in stages: the HUD view, then either the map already held in the statics or
 * a carousel of picks, then the map itself. The master only chooses a config; the constructor
 * instantiates its prefab, stores level and config in TheFloorIsLava_Static and posts the event on
 * which the raiser lays its lava. The free functions at the end build the round's texts and keep
 * no state.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/view/View.h"
#include "game/hud/PushWhenFree.h"
#include "game/player/Player.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelSelection.h"

namespace Game {

using LFramework::ExtensionsArray;

engine::Task<> TheFloorIsLava_LevelConstructor::SpawnLevel(TheFloorIsLava_LevelConfig* config) {
    if (config == nullptr) co_return;
    // The coroutine is suspended while the prefab loads, so the config is held through a Ref and
    // tested again afterwards.
    engine::Ref<TheFloorIsLava_LevelConfig> kept = config;
    engine::GameObject* map = co_await engine::GetAssets().InstantiateAsync(config->prefab(), _root.Get());
    if (map == nullptr || !kept) co_return;
    _instance = map;
    _level = map->Get<TheFloorIsLava_Level>();
    // Both statics are set before the post because the raiser reads the level from them; the event
    // itself is null.
    TheFloorIsLava_Static::SetLevel(_level.Get());
    TheFloorIsLava_Static::SetLevelConfig(kept.Get());
    LFramework::StaticBus<Event_TheFloorIsLava_LevelConstructed>::Post(nullptr);
}

void TheFloorIsLava_LevelConstructor::OnDestroy() {
    if (_instance) engine::GetAssets().ReleaseInstance(*_instance);
}

std::array<TheFloorIsLava_LevelConfig*, 3> TheFloorIsLava_Master::GetThreeConfigs() {
    // A copy, because each pick is erased from it to keep the next one different.
    std::vector<TheFloorIsLava_LevelConfig*> rest = FactoryTheFloorIsLava::levelConfigs();
    // The catalogue refuses fewer than three maps, so the three picks always differ.
    const int centreIndex = ExtensionsArray::GetLoopIndex(rest, DataTheFloorIsLava::winCount());
    // With 5 maps and 7 wins the wrapped index is 2.
    TheFloorIsLava_LevelConfig* centre = rest[static_cast<std::size_t>(centreIndex)];
    rest.erase(rest.begin() + centreIndex);
    ExtensionsArray::Shuffle(rest);
    TheFloorIsLava_LevelConfig* left = rest.front();
    rest.erase(rest.begin());
    TheFloorIsLava_LevelConfig* right = rest.front();
    // Left and centre are already out of the list, so a reward map picked there cannot come up
    // again here. With no reward map left, the front one stays.
    for (auto* config : rest) {
        if (config->isReward()) {
            right = config;
            break;
        }
    }
    return {left, centre, right};
}

void TheFloorIsLava_Master::Awake() { _levelConstructor = gameObject().Get<TheFloorIsLava_LevelConstructor>(); }

void TheFloorIsLava_Master::Start() { Open(); }

engine::Task<> TheFloorIsLava_Master::Open() {
    if (Player::HasInstance()) Player::Instance()->SetEnabled(false);
    LFramework::View* hud = co_await PushWhenFree(engine::CancellationToken(*this), _viewGUI);
    if (hud == nullptr) {
        // A round without its HUD would announce nothing: it does not start.
        engine::Log::Error("TheFloorIsLava: the round's view did not load");
        co_return;
    }
    _gui = hud->gameObject().GetInChildren<TheFloorIsLava_GUI>(true);
    // A win clears this config in TheFloorIsLava_Result and a refused revive leaves it, so a lost
    // map is replayed without the carousel.
    if (TheFloorIsLava_LevelConfig* replay = TheFloorIsLava_Static::levelConfig()) {
        StartLevel(replay);
        co_return;
    }
    co_await engine::Delay(0.5f);
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewLevelSelection);
    auto* selection = view ? view->gameObject().GetInChildren<TheFloorIsLava_LevelSelection>(true) : nullptr;
    if (selection == nullptr) co_return;
    selection->Construct(FactoryTheFloorIsLava::levelConfigs(), GetThreeConfigs());
    selection->eventStart.Add(this, &TheFloorIsLava_Master::StartLevel);
}

void TheFloorIsLava_Master::StartLevel(TheFloorIsLava_LevelConfig* config) {
    // The task is not awaited: the map stands only once the constructed event is posted.
    if (_levelConstructor) _levelConstructor->SpawnLevel(config);
}

std::string TheFloorIsLava_CountdownMessage(int seconds) {
    return fmt::format("The floor will become lava in {} second{}", seconds, seconds > 1 ? "s" : "");
}

double TheFloorIsLava_TickerValue(float timeRemain) {
    // Widened before the product: 2.35f is stored just below 2.35, so it gives 23.499999, then 23,
    // then 2.3.
    return std::nearbyint(static_cast<double>(timeRemain) * 10.0) * 0.1;  // the default mode rounds halves to even
}

std::string TheFloorIsLava_TickerMessage(double value) {
    return fmt::format("The floor is lava for {:.1f} more second{}", value, value > 1.0 ? "s" : "");
}

}  // namespace Game
