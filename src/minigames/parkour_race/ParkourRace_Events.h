#pragma once

#include "engine/core/Handle.h"
#include "framework/patterns/StaticBus.h"

namespace Game {

class Character;
class ParkourRace_Checkpoint;
class ParkourRace_Level;

// The race's happenings; all but the checkpoint are posted empty.
struct Event_ParkourRace_Construct_Start final : LFramework::IEvent {};
struct Event_ParkourRace_Construct_Complete final : LFramework::IEvent {};
struct Event_ParkourRace_Gameplay_Start final : LFramework::IEvent {};
struct Event_ParkourRace_Gameplay_End final : LFramework::IEvent {};

/// A racer entered a checkpoint's trigger.
class Event_ParkourRace_Checkpoint final : public LFramework::IEvent {
public:
    Event_ParkourRace_Checkpoint(ParkourRace_Checkpoint& checkpoint, Character& character)
        : _checkpoint(&checkpoint), _character(&character) {}
    [[nodiscard]] ParkourRace_Checkpoint* checkpoint() const noexcept { return _checkpoint; }
    void SetCheckpoint(ParkourRace_Checkpoint* checkpoint) { _checkpoint = checkpoint; }
    [[nodiscard]] Character* character() const noexcept { return _character; }
    void SetCharacter(Character* character) { _character = character; }

private:
    ParkourRace_Checkpoint* _checkpoint;
    Character* _character;
};

/// The level of the race now running; set by its constructor before anyone reads it.
struct ParkourRace_Static {
    [[nodiscard]] static ParkourRace_Level* level();
    static void SetLevel(ParkourRace_Level* level);
};

}  // namespace Game
