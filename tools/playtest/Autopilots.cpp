/*
 * Picks the autopilot for whichever scene is active and offers the helpers that pilots share for
 * steering and getting past ads. Pilots are kept in one map by scene name, filled when the
 * autopilots are installed and consulted afresh on each play command. The helpers act through the
 * driver's stick and taps, and read game state only to decide when.
 */
#include "Autopilots.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "framework/scene/SceneLoader.h"
#include "sdk/ads/AdsLoading.h"
#include "services/AdMediation.h"

namespace playtest {
namespace {

// The map is created on first use, so registering does not depend on the order in which source
// files are initialized.
std::map<std::string, ScenePilot>& Pilots() {
    static std::map<std::string, ScenePilot> pilots;
    return pilots;
}

bool Loading() {
    auto* loader = LFramework::SceneLoader::Instance();
    return loader != nullptr && loader->isTransiting();
}

nlohmann::json Play(Driver& driver, double seconds) {
    // The scene name is read after this wait, since a load in progress may still change it. The
    // wait gives up after 30 s and goes on with the scene then active.
    driver.RunUntil(30.0, [] { return !Loading(); });
    const std::string& scene = engine::Application::Current().scenes().GetActiveScene().name;
    auto it = Pilots().find(scene);
    if (it == Pilots().end()) return {{"ok", false}, {"error", "no autopilot plays " + scene}};
    return it->second(driver, seconds);
}

}  // namespace

// A second pilot for the same scene replaces the first.
void RegisterScenePilot(std::string sceneName, ScenePilot pilot) { Pilots()[std::move(sceneName)] = std::move(pilot); }

void InstallAutopilots(Driver& driver) {
    RegisterCoursePilots();
    RegisterBladeBallPilot();
    RegisterTowerPilot();
    RegisterRacePilot();
    RegisterColorBlockPilot();
    RegisterLavaPilot();
    driver.SetAutopilot(&Play);
}

void SteerTowards(Driver& driver, const engine::Vector3& direction, float strength) {
    const engine::Camera* camera = engine::Camera::main();
    engine::Vector3 forward =
        camera ? engine::ProjectOnPlane(camera->transform().forward(), {0, 1, 0}) : engine::Vector3(0, 0, 1);
    forward = engine::Normalize(forward);
    const engine::Vector3 right = engine::Cross({0, 1, 0}, forward);
    engine::Vector3 flat = engine::Normalize(engine::Vector3(direction.x, 0.0f, direction.z));
    // Splits the heading into camera right and forward, the axes a camera-relative stick uses.
    // With the camera facing +z, a direction of +x and strength 0.5 give the stick (0.5, 0).
    // Height and length of `direction` are dropped, so distance does not affect the push.
    const float x = engine::Dot(flat, right) * strength;
    const float y = engine::Dot(flat, forward) * strength;
    driver.Stick(x, y);
}

bool WaitOutAdBreak(Driver& driver) {
    auto fullBreak = [] {
        const Quoril::AdsLoading* overlay = Quoril::AdsLoading::INSTANCE();
        return overlay != nullptr && overlay->shown() == Quoril::AdsLoading::Shown::Full;
    };
    if (!fullBreak()) return false;
    driver.Stick(0, 0);
    // Waits at most 4 s; the true that follows says a break was up, not that it has gone.
    driver.RunUntil(4.0, [&] { return !fullBreak(); });
    return true;
}

bool CloseAd(Driver& driver) {
    // After a break this returns at once, so an ad that follows it is left for the caller's next
    // call.
    if (WaitOutAdBreak(driver)) return true;
    if (!engine::AppStore<services::AdMediation>().showingFormat()) return false;
    // The close button may not be reachable as soon as the ad shows, so it is awaited before the
    // tap.
    driver.RunUntil(4.0, [] {
        for (const auto& button : engine::UiSystem::Get().ReachableButtons())
            if (button.name == "CloseAd") return true;
        return false;
    });
    driver.Tap("CloseAd");
    // Gives the game a moment to act on the tap before the pilot goes on.
    driver.Run(0.2);
    return true;
}

}  // namespace playtest
