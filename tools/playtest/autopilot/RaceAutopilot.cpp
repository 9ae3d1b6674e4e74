// The race's autopilot: waits for "GO!", runs the level's authored route, and after a fall picks
// the route up again at the pad it was revived on. It stops when a result view is up.
#include "Autopilots.h"
#include "autopilot/Pilot.h"
#include "content/parkour_race/RaceContent.h"
#include "content/parkour_race/RaceLevels.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/results/ResultViews.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Master.h"

namespace playtest {

namespace {

// A revive view does not count, so the race goes on through it.
bool ResultShowing() {
    const engine::World& world = *engine::World::current;
    return world.FindObjectOfType<Game::ResultWin>() != nullptr ||
           world.FindObjectOfType<Game::ResultLose>() != nullptr;
}

std::vector<content::RouteStep> LevelRoute() {
    const auto& levels = content::race::RaceLevels();
    const int count = static_cast<int>(levels.size());
    // Wraps the index into the list even when it is negative, as % keeps the sign: with 5 levels,
    // 7 gives 2 and -1 gives 4. The list must not be empty.
    const int index = ((Game::DataParkourRace::levelIndex() % count) + count) % count;
    return levels[static_cast<std::size_t>(index)].WorldRoute();
}

nlohmann::json PlayRace(Driver& driver, double seconds) {
    Pilot pilot(driver);
    Pilot::Route route(LevelRoute());
    const double end = Pilot::Now() + seconds;
    bool down = false;
    while (Pilot::Now() < end && !ResultShowing()) {
        // Closing an ad runs frames, so the pass starts over and looks up the master and the
        // avatar afresh.
        if (pilot.CloseAd()) continue;
        const auto* master = engine::World::current->FindObjectOfType<Game::ParkourRace_Master>();
        const Game::Character* avatar = Pilot::Avatar();
        if (master == nullptr || avatar == nullptr || !master->isInitialized() || master->isFinished()) {
            pilot.Release();
            pilot.Frame();
            continue;
        }
        // Only noted here; the route is resumed on the first pass after the Die state ends, when
        // the position is that of the revival and not of the fall.
        if (avatar->state() == Game::Character::State::Die) {
            down = true;
            pilot.Release();
            pilot.Frame();
            continue;
        }
        if (down) route.Resume(avatar->transform().position());
        down = false;
        // Once the route is finished Drive returns without running a frame, so one is run here;
        // otherwise the clock that ends this loop would stand still.
        if (!route.Drive(pilot)) pilot.Frame();
    }
    pilot.Release();
    return driver.State();
}

}  // namespace

void RegisterRacePilot() { RegisterScenePilot(content::race::kSceneName, &PlayRace); }

}  // namespace playtest
