#pragma once

#include "engine/math/Math.h"

namespace Game {

/// What the player's controls want this frame; owned by the controls and reused every frame.
struct CharacterKCInputPlayer {
    float moveAxisForward = 0.0f;                           // -1..1
    float moveAxisRight = 0.0f;                             // -1..1
    engine::Quaternion cameraRotation = engine::kIdentity;  // the camera's world rotation
    bool jumpDown = false;                                  // one jump wanted now (one frame per press)
    bool jetpackDown = false;                               // the jetpack is held

    void Reset() { *this = CharacterKCInputPlayer{}; }
};

/// What a computer-driven avatar wants this frame, in world space.
struct CharacterKCInputAI {
    engine::Vector3 moveVector{0.0f};  // wish direction; flattened and normalised when handed over
    engine::Vector3 lookVector{0.0f};  // direction to face
    bool jump = false;
};

}  // namespace Game
