#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Application;
}

namespace content {

/// Puts the game's scenes in build order and registers its assets, from the deployment settings.
void InstallGame(engine::Application& application, const nlohmann::json& settings);

}  // namespace content
