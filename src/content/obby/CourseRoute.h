#pragma once

#include <vector>

#include "content/levels/LevelData.h"
#include "engine/core/Component.h"

namespace content::obby {

/// The authored way through each stage of the course, in world space, kept in the scene for
/// tools that play the course as a player would. Nothing in the game reads it.
class CourseRoute final : public engine::Component {
public:
    struct Stage {
        std::vector<RouteStep> steps;  // `to` in world space
        engine::Vector3 entry{0.0f};   // this stage's pad, top centre
        engine::Vector3 exit{0.0f};    // the next pad's top centre
    };

    explicit CourseRoute(std::vector<Stage> stages) : _stages(std::move(stages)) {}

    [[nodiscard]] const std::vector<Stage>& stages() const noexcept { return _stages; }

private:
    std::vector<Stage> _stages;
};

}  // namespace content::obby
