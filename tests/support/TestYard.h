#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class KinematicCharacterMotor;
}

namespace testing_support {

/// The engine's own proving ground, built only for tests: ramps of 20° and 35°, stairs, a shuttle
/// platform, boxes that fall and tumble, an animated figure that waves, a title, a stick and a jump
/// button (Space) driving a capsule avatar, followed by the camera rig.
void BuildTestYard();

/// The yard's avatar: reads the stick and the jump button each frame, moves in the step.
class YardWalker;
[[nodiscard]] YardWalker* FindYardWalker();
[[nodiscard]] engine::Vector3 YardWalkerPosition();
[[nodiscard]] int YardWalkerJumps();

}  // namespace testing_support
