#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "game/ai/AIWaypoint.h"

namespace Game {

struct CourseStageFields {
    std::vector<engine::Ref<AIWaypoint>> _aiWaypoints{};  // the runners' way through the stage
};

/// The stretch from one pad to the next; runners read its waypoints.
class CourseStage : public LFramework::MonoCached, private CourseStageFields {
public:
    using Fields = CourseStageFields;
    explicit CourseStage(Fields fields = {}) : CourseStageFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<AIWaypoint>>& aiWaypoints() const noexcept { return _aiWaypoints; }
};

}  // namespace Game
