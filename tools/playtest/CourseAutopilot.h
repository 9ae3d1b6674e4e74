#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

/// The autopilot of the checkpoint courses: follows each stage's authored route with the stick
/// (deflection worked out from the camera's heading) and the action button, closes ads and offers
/// in its way, never skips and never uses a booster. Returns when the win view is up or time is out.
nlohmann::json PlayCourse(Driver& driver, double seconds);

/// The player's avatar as the probe reports it, or null.
nlohmann::json CoursePlayerState();
/// Where the other avatars (the runners) are.
nlohmann::json CourseAvatars();

}  // namespace playtest
