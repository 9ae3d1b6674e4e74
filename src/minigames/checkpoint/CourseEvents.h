#pragma once

#include "framework/patterns/StaticBus.h"

namespace Game {

class Character;

/// A character entered a pad's trigger. Each course posts its own type (Tag), so one course's
/// pads never reach another's trackers.
template <class Tag, class Checkpoint>
class CourseCheckpointEvent : public LFramework::IEvent {
public:
    CourseCheckpointEvent(Checkpoint* checkpoint, Character* character)
        : _checkpoint(checkpoint), _character(character) {}
    [[nodiscard]] Checkpoint* checkpoint() const noexcept { return _checkpoint; }
    [[nodiscard]] Character* character() const noexcept { return _character; }

private:
    Checkpoint* _checkpoint;
    Character* _character;
};

/// The HUD is up: the course may create the player. Posted empty.
template <class Tag>
class CourseConstructedEvent : public LFramework::IEvent {};

}  // namespace Game
