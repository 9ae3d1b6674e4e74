#pragma once

#include "engine/core/Handle.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/BoosterConfig.h"
#include "game/character/Character.h"

namespace Game {

/// The player's avatar died. Posted by the player after the avatar's own death callbacks.
class Event_Player_Die final : public LFramework::IEvent {
public:
    explicit Event_Player_Die(Character* character) : _character(character) {}
    [[nodiscard]] Character* character() const noexcept { return _character.Get(); }
    void SetCharacter(Character* character) { _character = character; }

private:
    engine::Ref<Character> _character;
};

/// The player's avatar was placed or brought back.
class Event_Player_Revive final : public LFramework::IEvent {
public:
    explicit Event_Player_Revive(Character* character) : _character(character) {}
    [[nodiscard]] Character* character() const noexcept { return _character.Get(); }
    void SetCharacter(Character* character) { _character = character; }

private:
    engine::Ref<Character> _character;
};

/// A new skin was equipped; posted empty.
class Event_Player_SkinChanged final : public LFramework::IEvent {};

/// Reserved for the blade buttons; nothing posts them yet.
class Event_Player_Block final : public LFramework::IEvent {};
class Event_Player_Skill final : public LFramework::IEvent {};

/// A booster was granted (`isActive`) or ran out.
class Event_Booster final : public LFramework::IEvent {
public:
    Event_Booster(BoosterConfig* config, bool isActive) : _config(config), _isActive(isActive) {}
    [[nodiscard]] BoosterConfig* config() const noexcept { return _config.Get(); }
    void SetConfig(BoosterConfig* config) { _config = config; }
    [[nodiscard]] bool isActive() const noexcept { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

private:
    engine::Ref<BoosterConfig> _config;
    bool _isActive = false;
};

}  // namespace Game
