#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Character;
class Event_ParkourRace_Checkpoint;
class ParkourRace_Checkpoint;

/// One racer's progress: the furthest checkpoint reached, where it is revived after a death.
/// Added at run time to the player's avatar and to both runners'.
class ParkourRace_Character final : public LFramework::MonoCached {
public:
    [[nodiscard]] ParkourRace_Checkpoint* checkpoint() const noexcept { return _checkpoint.Get(); }
    [[nodiscard]] Character* character() const noexcept { return _character.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_Checkpoint(Event_ParkourRace_Checkpoint* event);
    void Character_EventDie();
    void Respawn();

    engine::Ref<ParkourRace_Checkpoint> _checkpoint;
    engine::Ref<Character> _character;
    engine::Tween _tween;
};

}  // namespace Game
