#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace Game {
class Character;
}

namespace playtest {

class Driver;

/// The autopilot of the checkpoint courses: follows each stage's authored route with the stick
/// (deflection worked out from the camera's heading) and the action button, closes ads and offers
/// in its way, never skips and never uses a booster. Returns when the win view is up or time is out.
nlohmann::json PlayCourse(Driver& driver, double seconds);

/// The pad a course will revive the avatar at, where it is on a course.
std::optional<int> CoursePad(const Game::Character& avatar);

}  // namespace playtest
