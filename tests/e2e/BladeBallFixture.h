#pragma once

#include <cstdint>
#include <string>

#include "GameLaunch.h"
#include "framework/scene/SceneLoader.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace blade_ball_test {

/// The real game on its own data folder, driven by the playtest driver, opened on the arena.
class ArenaTest : public e2e::GameTest {
protected:
    /// A launch from the splash, then the arena opened from its home tile.
    playtest::Driver& Launch(std::uint64_t seed) {
        playtest::Driver& launched = GameTest::Launch({.seed = seed});
        Do("open BladeBall");
        return launched;
    }
    /// Runs until the arena is loaded and settled again (after a reload).
    bool WaitForArena() {
        driver().Run(0.5);  // the reload begins behind the loading screen
        return WaitForScene("MiniGame_BladeBall", 30.0);
    }
    /// A launch on `seed` past the tutorial, the arena reloaded, its weapon offer refused and the
    /// ad after it closed: the first round is about to start.
    void EnterFirstRound(std::uint64_t seed) {
        Launch(seed);
        Game::DataBladeBall::SetTutorialCompleted(true);
        LFramework::SceneLoaderHelper::Reload();
        ASSERT_TRUE(WaitForArena());
        ASSERT_TRUE(driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); }));
        if (driver().RunUntil(3.0, [&] { return !Do("wait 0")["ad"].is_null(); })) {
            ASSERT_TRUE(driver().RunUntil(4.0, [&] { return driver().Tap("CloseAd"); }));
        }
    }
    [[nodiscard]] static std::string Result(const nlohmann::json& state) {
        return state["result"].is_string() ? state["result"].get<std::string>() : std::string();
    }
};

}  // namespace blade_ball_test
