/*
 * Maps scene names to autopilots; Play picks the one for the scene active when the command comes.
 */
#include "autopilot/Autopilots.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace playtest {

namespace {

// Built on first use, so Add works from any file's namespace-scope initialiser, whatever order
// those run in.
std::map<std::string, Driver::Autopilot>& Registry() {
    static std::map<std::string, Driver::Autopilot> registry;
    return registry;
}

}  // namespace

// A second autopilot for a scene replaces the first.
bool Autopilots::Add(std::string scene, Driver::Autopilot autopilot) {
    Registry()[std::move(scene)] = std::move(autopilot);
    return true;
}

nlohmann::json Autopilots::Play(Driver& driver, double seconds) {
    const std::string& scene = engine::Application::Current().scenes().GetActiveScene().name;
    const auto found = Registry().find(scene);
    if (found == Registry().end())
        return {{"ok", false}, {"error", fmt::format("there is no autopilot for {}", scene)}};
    return found->second(driver, seconds);
}

}  // namespace playtest
