#pragma once

#include "framework/core/MonoCached.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

/// Kills whoever touches it or enters it.
class PlatformKill final : public LFramework::MonoCached, public ICharacterCollidable {
public:
    void OnCollisionEnter(Character& character) override;
    void OnTriggerEnter(Character& character) override;
    void OnTriggerExit(Character&) override {}
};

}  // namespace Game
