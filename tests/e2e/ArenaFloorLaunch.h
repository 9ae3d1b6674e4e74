#pragma once

#include <string>

#include "GameLaunch.h"

namespace arena_floor {

/// The real game on a fresh install, opened on one mini-game from the home screen.
class ArenaFloorTest : public e2e::GameTest {
protected:
    /// Launches with `seed` and opens the mini-game `type` from the home screen.
    playtest::Driver& Open(const std::string& type, std::uint64_t seed = 7, int fps = 60) {
        Uninstall();  // a first launch each time: later ones may ask for a rating on the way in
        playtest::Driver& launched = Launch({.seed = seed, .fps = fps});
        Do("open " + type);
        return launched;
    }
};

}  // namespace arena_floor
