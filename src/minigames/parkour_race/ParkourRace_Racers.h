#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;
class Character;
struct Event_ParkourRace_Construct_Start;
struct Event_ParkourRace_Construct_Complete;
struct Event_ParkourRace_Gameplay_Start;
class ParkourRace_Master;
class Player;

/// The player's side of the race: stands the avatar on the start pad, holds it there until "GO!",
/// and asks for a break ad on each of its deaths.
class ParkourRace_Player final : public LFramework::MonoCached {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static Player* _player();
    void StaticBus_Construct_Start(Event_ParkourRace_Construct_Start*) {}
    void StaticBus_Construct_Complete(Event_ParkourRace_Construct_Complete* event);
    void StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start* event);
    void Character_EventDie();

    engine::Ref<ParkourRace_Master> _master;
    engine::Ref<Character> _character;
};

struct ParkourRace_AIManagerFields {
    engine::Ref<engine::Template> _aiPrefab{};       // a runner: an avatar with its AI
    engine::Vector2 _idleDurationRange{0.1f, 0.5f};  // seconds a runner stands at a waypoint
};

/// The two runners: made when the manager wakes, put on the start pad beside the player, and
/// sent along the waypoints at "GO!".
class ParkourRace_AIManager final : public LFramework::MonoCached, private ParkourRace_AIManagerFields {
public:
    using Fields = ParkourRace_AIManagerFields;
    explicit ParkourRace_AIManager(Fields fields = {}) : ParkourRace_AIManagerFields(std::move(fields)) {}

    [[nodiscard]] const std::array<engine::Ref<AI>, 2>& ai() const noexcept { return _ai; }

    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_Construct_Start(Event_ParkourRace_Construct_Start*) {}
    void StaticBus_Construct_Complete(Event_ParkourRace_Construct_Complete* event);
    void StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start* event);

    std::array<engine::Ref<AI>, 2> _ai{};
    engine::Ref<ParkourRace_Master> _master;
};

/// Marks a runner of the race; it has no behaviour of its own.
class ParkourRace_AI final : public LFramework::MonoCached {};

}  // namespace Game
