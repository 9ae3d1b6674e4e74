#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Game {

class Event_TheFloorIsLava_Result;

struct TheFloorIsLava_ResultFields {
    engine::AssetReference _viewResultLose;  // the revive offer
    engine::AssetReference _viewResultWin;
};

/// Turns the first decided result of a round into progress and a view: a win is counted and
/// marks its map, a loss offers a revive. Later results are ignored until a revive.
class TheFloorIsLava_Result final : public engine::Component, private TheFloorIsLava_ResultFields {
public:
    using Fields = TheFloorIsLava_ResultFields;
    explicit TheFloorIsLava_Result(Fields fields = {}) : TheFloorIsLava_ResultFields(std::move(fields)) {}

    [[nodiscard]] bool isEnded() const noexcept { return _isEnded; }

    void Awake() override;
    void OnDestroy() override;

    void ReviveView_EventRevive(bool isRevive);

private:
    void OnResult(Event_TheFloorIsLava_Result* event);
    engine::Task<> ShowWin();
    engine::Task<> ShowRevive();

    bool _isEnded = false;
};

}  // namespace Game
