#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Event_BladeBall_Result;

struct BladeBall_ResultFields {
    engine::AssetReference _viewResultLose{};  // the revive offer
    engine::AssetReference _viewResultWin{};
};

/// Opens the win view or the revive offer for the first result of a match.
class BladeBall_Result final : public LFramework::MonoCached, private BladeBall_ResultFields {
public:
    using Fields = BladeBall_ResultFields;
    static constexpr float kWinDelay = 2.0f;  // seconds of game time
    static constexpr float kLoseDelay = 1.0f;

    BladeBall_Result() = default;
    explicit BladeBall_Result(Fields fields) : BladeBall_ResultFields(std::move(fields)) {}

    void Awake() override;
    void OnDestroy() override;

    void ReviveView_EventRevive(bool isRevive);
    [[nodiscard]] bool isEnded() const noexcept { return _isEnded; }

private:
    void OnResult(Event_BladeBall_Result* e);
    engine::Task<> ShowWin();
    engine::Task<> ShowRevive();

    bool _isEnded = false;
};

}  // namespace Game
