#pragma once

#include <vector>
#include "game/ai/AI.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Map.h"

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

#include "engine/animation/AnimatorController.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class Event_BladeBall_LevelConstructed;
class Event_BladeBall_Result;

struct BladeBall_AI_ManagerFields {
    engine::Ref<engine::Template> _aiPrefab{};  // a computer-driven avatar: AI and Character
    engine::Ref<engine::AnimatorController> _animator{};
    engine::Vector2 _aiIdleDurationRange{0.0f, 0.5f};  // seconds; one fixed idle is drawn per opponent
    engine::Ref<LFramework::AudioConfig> _slash{};
    engine::Ref<LFramework::AudioConfig> _atkSfx{};
    engine::Ref<engine::Template> _vfxSlash{};
};

/// Spawns the level's opponents at the map's start points, one type weaker on a losing streak.
class BladeBall_AI_Manager final : public LFramework::MonoCached, private BladeBall_AI_ManagerFields {
public:
    using Fields = BladeBall_AI_ManagerFields;
    BladeBall_AI_Manager() = default;
    explicit BladeBall_AI_Manager(Fields fields) : BladeBall_AI_ManagerFields(std::move(fields)) {}

    void Awake() override;
    void OnDestroy() override;

    void SetMap(BladeBall_Map* map) { _map = map; }
    [[nodiscard]] const std::vector<engine::Ref<AI>>& ais() const noexcept { return _ai; }

private:
    void Spawn(Event_BladeBall_LevelConstructed* e);
    void Result(Event_BladeBall_Result* e);
    void SpawnOne(std::size_t index, int type);

    engine::Ref<BladeBall_Map> _map;
    engine::Ref<BladeBall_Ball> _ball;
    std::vector<engine::Ref<AI>> _ai;
};

}  // namespace Game
