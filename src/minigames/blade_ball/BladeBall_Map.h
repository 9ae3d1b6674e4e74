#pragma once

#include <vector>
#include "game/player/Player.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/core/MonoCached.h"

namespace Game {

struct BladeBall_MapFields {
    engine::Ref<engine::Transform> playerStartPosition{};
    std::vector<engine::Ref<engine::Transform>> AiStartPosition{};  // opponent i starts at entry i
};

/// The root of an arena's map: where everyone starts.
class BladeBall_Map final : public LFramework::MonoCached, private BladeBall_MapFields {
public:
    using Fields = BladeBall_MapFields;
    BladeBall_Map() = default;
    explicit BladeBall_Map(Fields fields) : BladeBall_MapFields(std::move(fields)) {}

    [[nodiscard]] engine::Transform* playerStart() const noexcept { return playerStartPosition.Get(); }
    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& aiStarts() const noexcept {
        return AiStartPosition;
    }
};

struct BladeBall_Map_ManagerFields {
    engine::Ref<engine::Transform> _pStartPosition{};
    engine::Ref<Player> _player{};
};

/// Puts the player on a start point when it starts; for maps that place the player themselves.
class BladeBall_Map_Manager final : public LFramework::MonoCached, private BladeBall_Map_ManagerFields {
public:
    using Fields = BladeBall_Map_ManagerFields;
    BladeBall_Map_Manager() = default;
    explicit BladeBall_Map_Manager(Fields fields) : BladeBall_Map_ManagerFields(std::move(fields)) {}

    void Start() override;
};

}  // namespace Game
