#pragma once

#include <string>

#include "GameLaunch.h"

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
    [[nodiscard]] static std::string Result(const nlohmann::json& state) {
        return state["result"].is_string() ? state["result"].get<std::string>() : std::string();
    }
};

}  // namespace blade_ball_test
