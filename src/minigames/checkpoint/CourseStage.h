#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"
#include "game/ai/AIWaypoint.h"

namespace Game {

struct CourseStageFields {
    std::vector<engine::Ref<AIWaypoint>> _aiWaypoints{};  // the runners' way through the stage
    // How the stage was laid out; nothing in play reads these. The offsets are in the stage's
    // frame (its pad's centre, facing on after the turn), the box in the world.
    engine::Vector3 _boundsExpandMax{0.0f};   // added to the pieces' box at its upper corner
    engine::Vector3 _boundsExpandMin{0.0f};   // taken off at its lower corner
    engine::Vector3 _startPointOffset{0.0f};  // where the way in starts: the pad the stage leaves from
    engine::Vector3 _endPointOffset{0.0f};    // the next pad's centre
    engine::Bounds _bounds{};                 // the stage's pieces as built, grown by the two above
};

/// The stretch from one pad to the next; runners read its waypoints.
class CourseStage : public LFramework::MonoCached, private CourseStageFields {
public:
    using Fields = CourseStageFields;
    explicit CourseStage(Fields fields = {}) : CourseStageFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<AIWaypoint>>& aiWaypoints() const noexcept { return _aiWaypoints; }
    [[nodiscard]] const engine::Bounds& bounds() const noexcept { return _bounds; }
    [[nodiscard]] const engine::Vector3& startPointOffset() const noexcept { return _startPointOffset; }
    [[nodiscard]] const engine::Vector3& endPointOffset() const noexcept { return _endPointOffset; }
};

}  // namespace Game
