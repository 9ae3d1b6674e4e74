#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/math/Math.h"

namespace content::race {

/// Where a pad's top centre lies and which way its stage runs (degrees about up).
struct PadFrame {
    engine::Vector3 at{0.0f};
    float yaw = 0.0f;
};

/// One race course from assets/levels/parkour_race: stages from pad to pad, each turned on its
/// entry pad, and the scenery around them in world axes.
struct RaceLevelData {
    std::string name;
    std::string title;
    std::string theme;
    std::vector<StageData> stages;
    std::vector<float> turns;  // one per stage
    StageData scenery;

    /// The start pad first and the finish last: one more than the stages.
    [[nodiscard]] std::vector<PadFrame> Pads() const;
    /// The autopilot's way from the start pad to the finish, in world axes.
    [[nodiscard]] std::vector<RouteStep> WorldRoute() const;
};

/// The levels in race order, read once; a broken file is refused by name.
[[nodiscard]] const std::vector<RaceLevelData>& RaceLevels();

/// A point of a pad's stage frame in world axes.
[[nodiscard]] engine::Vector3 ToWorld(const PadFrame& frame, const engine::Vector3& local);

}  // namespace content::race
