#include "Autopilots.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace playtest {
namespace {

std::map<std::string, Driver::Autopilot>& Registry() {
    static std::map<std::string, Driver::Autopilot> registry;  // filled before main, read after
    return registry;
}

}  // namespace

AutopilotRegistration::AutopilotRegistration(std::string scene, Driver::Autopilot autopilot) {
    Registry()[std::move(scene)] = std::move(autopilot);
}

nlohmann::json PlayActiveScene(Driver& driver, double seconds) {
    const std::string& scene = engine::Application::Current().scenes().GetActiveScene().name;
    auto it = Registry().find(scene);
    if (it == Registry().end()) return {{"ok", false}, {"error", fmt::format("there is no autopilot for {}", scene)}};
    return it->second(driver, seconds);
}

}  // namespace playtest
