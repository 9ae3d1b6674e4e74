#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace Game {

/// Numbers and names that the rules share with the content.
struct GameConstants {
    static constexpr int sceneHome = 1;  // build index of the home scene
    static constexpr int sceneTheFloorIsLava = 3;
    static constexpr std::string_view tagKill = "Kill";
    static constexpr std::string_view tagDecoration = "Decoration";
};

struct Constant {
    static constexpr std::string_view tagPlayer = "Player";
};

/// The character animator's parameter ids.
struct HashDictionary {
    static constexpr int velocityX = engine::AnimatorHash("VelocityX");
    static constexpr int velocityZ = engine::AnimatorHash("VelocityZ");
    static constexpr int climbY = engine::AnimatorHash("ClimbY");
    static constexpr int jumping = engine::AnimatorHash("Jumping");
    static constexpr int climbing = engine::AnimatorHash("Climbing");
    static constexpr int win = engine::AnimatorHash("Win");
    static constexpr int block = engine::AnimatorHash("SlashEnd");
};

}  // namespace Game
