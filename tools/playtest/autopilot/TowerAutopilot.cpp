// The tower's autopilot: climbs the floors' authored routes from wherever the avatar stands (a
// relaunch resumes mid-tower), turns down every revive offer and plays on from where it landed.
// It stops at the top checkpoint.
#include "Autopilots.h"
#include "autopilot/Pilot.h"
#include "content/tower_of_hell/TowerContent.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"
#include "minigames/tower_of_hell/TowerOfHell_Revive.h"

namespace playtest {

namespace {

bool AtTheTop() { return Game::TowerOfHell_Helper::GetProgress() >= 1.0f; }

nlohmann::json PlayTower(Driver& driver, double seconds) {
    Pilot pilot(driver);
    Pilot::Route route(content::tower::TowerRoute());
    const double end = Pilot::Now() + seconds;
    bool lost = true;  // where the climb starts is found from the avatar's place
    while (Pilot::Now() < end && !AtTheTop()) {
        if (pilot.CloseAd()) continue;
        const Game::Character* avatar = Pilot::Avatar();
        if (engine::World::current->FindObjectOfType<Game::TowerOfHell_Revive>() != nullptr) {
            // Never a paid revive: the climb goes on from the landing.
            pilot.Release();
            driver.Tap("Cancel");
            driver.Run(0.3);
            lost = true;
            continue;
        }
        // On a ladder the route goes on: the stick keeps climbing.
        const auto* controller = avatar ? avatar->gameObject().Get<Game::CharacterKC>() : nullptr;
        const bool climbing = controller && controller->stateCurrent() == Game::CharacterKC::State::Climbing;
        if (avatar == nullptr || avatar->state() == Game::Character::State::Die || (!Pilot::Grounded() && !climbing)) {
            if (avatar == nullptr || avatar->state() == Game::Character::State::Die) lost = true;
            if (lost) {
                pilot.Release();
                pilot.Frame();
                continue;
            }
        }
        if (lost) route.Resume(avatar->transform().position());
        lost = false;
        if (!route.Drive(pilot)) pilot.Frame();
    }
    pilot.Release();
    return driver.State();
}

}  // namespace

void RegisterTowerPilot() { RegisterScenePilot(content::tower::kSceneName, &PlayTower); }

}  // namespace playtest
