#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/Character.h"
#include "minigames/blade_ball/BladeBallLevels.h"

namespace Game {

// The arena's happenings. Those without a payload are posted empty.

/// The level's map exists; the opponents are spawned while this is posted.
class Event_BladeBall_LevelConstructed final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_LevelConstructed(std::vector<AIType> ais) : _ais(std::move(ais)) {}
    [[nodiscard]] const std::vector<AIType>& ais() const noexcept { return _ais; }

private:
    std::vector<AIType> _ais;
};

/// A round begins: at "Start !" and three seconds after each death that leaves opponents.
class Event_BladeBall_LevelStart final : public LFramework::IEvent {};

class Event_BladeBall_AiDie final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_AiDie(Character* character) : _character(character) {}
    [[nodiscard]] Character* character() const noexcept { return _character.Get(); }

private:
    engine::Ref<Character> _character;
};

class Event_BladeBall_Result final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_Result(bool isWin) : _isWin(isWin) {}
    [[nodiscard]] bool isWin() const noexcept { return _isWin; }

private:
    bool _isWin;
};

/// A paid revive: the player comes back where it fell.
class Event_BladeBall_Revive final : public LFramework::IEvent {};

class Event_BladeBall_SelectWeapon final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_SelectWeapon(int id) : _id(id) {}
    [[nodiscard]] int id() const noexcept { return _id; }

private:
    int _id;
};

class Event_BladeBall_Skill final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_Skill(float cooldown) : _cooldown(cooldown) {}
    [[nodiscard]] float cooldown() const noexcept { return _cooldown; }

private:
    float _cooldown;
};

class Event_BladeBall_SkillTarget final : public LFramework::IEvent {
public:
    explicit Event_BladeBall_SkillTarget(engine::Template* vfx) : _vfx(vfx) {}
    [[nodiscard]] engine::Template* vfx() const noexcept { return _vfx.Get(); }

private:
    engine::Ref<engine::Template> _vfx;
};

/// The shape of every deflection: who (or whom, for a return) and the burst of the sword.
class BladeBallDeflection : public LFramework::IEvent {
public:
    BladeBallDeflection(engine::Transform* transform, engine::Template* vfx) : _transform(transform), _vfx(vfx) {}
    [[nodiscard]] engine::Transform* transform() const noexcept { return _transform.Get(); }
    [[nodiscard]] engine::Template* vfx() const noexcept { return _vfx.Get(); }

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Template> _vfx;
};

/// The player returns a ball to the opponent that aimed it; `transform` is that opponent.
class Event_BladeBall_Target final : public BladeBallDeflection {
public:
    using BladeBallDeflection::BladeBallDeflection;
};

/// An aiming opponent sends the ball to the player.
class Event_BladeBall_TargetPlayer final : public BladeBallDeflection {
public:
    using BladeBallDeflection::BladeBallDeflection;
};

/// An ordinary deflection: the ball goes on to a random other fighter.
class Event_BladeBall_TargetRandom final : public BladeBallDeflection {
public:
    using BladeBallDeflection::BladeBallDeflection;
    [[nodiscard]] engine::Template* explosion() const noexcept { return vfx(); }
};

/// Declared for completeness; nothing posts or hears it.
class Event_BladeBall_TargetExceptPlayer final : public LFramework::IEvent {};

}  // namespace Game
