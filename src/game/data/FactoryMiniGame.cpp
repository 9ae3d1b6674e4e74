/*
 * Looks up mini-game configs in the authored catalogue and separately remembers a chosen one in
 * the application's store.
 */
#include "game/data/FactoryMiniGame.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace Game {

namespace {

struct CurrentMiniGame {
    engine::Ref<MiniGameConfig> config;
};

}  // namespace

MiniGameConfig* MiniGameStatic::current() { return engine::AppStore<CurrentMiniGame>().config.Get(); }

void MiniGameStatic::SetCurrent(MiniGameConfig* config) { engine::AppStore<CurrentMiniGame>().config = config; }

std::vector<MiniGameConfig*> FactoryMiniGame::Configs() {
    std::vector<MiniGameConfig*> configs;
    if (FactoryMiniGame* factory = instance()) {
        for (const auto& config : factory->_configs) {
            // Empty references are dropped here, so callers can use each pointer unchecked, but an
            // index may differ from the one in `_configs`.
            if (config) configs.push_back(config.Get());
        }
    }
    return configs;
}

MiniGameConfig* FactoryMiniGame::ConfigTheFloorIsLava() {
    FactoryMiniGame* factory = instance();
    return factory ? factory->_configTheFloorIsLava.Get() : nullptr;
}

MiniGameConfig* FactoryMiniGame::GetCurrent() {
    const std::string& active = engine::Application::Current().scenes().GetActiveScene().name;
    // Goes by the active scene, not by what MiniGameStatic::SetCurrent stored, so the two can
    // differ.
    for (MiniGameConfig* config : Configs()) {
        if (config->SceneName() == active) return config;
    }
    return nullptr;
}

}  // namespace Game
