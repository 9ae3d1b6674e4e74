#pragma once

#include "Driver.h"

namespace playtest {

/// What the game lends the driver: the views on the stack, the result on screen, the ad showing.
[[nodiscard]] Probe GameProbe();
/// The `open` command: from the splash or home, clears the way, scrolls to the tile and taps it.
void InstallGameHooks(Driver& driver);

}  // namespace playtest
