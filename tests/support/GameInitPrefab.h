#pragma once

#include <memory>

#include "engine/assets/Assets.h"
#include "game/data/FactoryPrefab.h"
#include "game/settings/GameInit.h"

namespace testing_support {

/// The start-up object's template and a prefab list that names only it, so that a test can run the
/// start-up hooks as a launch does.
inline void RegisterGameInitPrefab(engine::Assets& assets) {
    assets.RegisterTemplate("GameInit", [](engine::GameObject& root) { root.Add<Game::GameInit>(); });
    assets.Register(Game::FactoryPrefab::path(), [&assets] {
        return std::make_unique<Game::FactoryPrefab>(
            Game::FactoryPrefab::Fields{._adsBreakPopup = {},
                                        ._gameInit = assets.Load<engine::Template>("GameInit"),
                                        ._uiNotificationText = {},
                                        ._ratingView = {}});
    });
}

}  // namespace testing_support
