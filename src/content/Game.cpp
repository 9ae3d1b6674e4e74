#include "content/Game.h"

#include "engine/core/Application.h"

namespace content {

void InstallGame(engine::Application& application, const nlohmann::json& settings) {
    (void)application;
    (void)settings;
}

}  // namespace content
