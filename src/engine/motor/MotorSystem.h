#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class KinematicCharacterMotor;
class PhysicsMover;

/// What could see or touch a mover: a place and how far from it.
struct Onlooker {
    Vector3 at{0.0f};
    float reach = 0.0f;  // metres
};

/// Steps the movers, then the motors, inside every physics step and before the rigid bodies.
/// Lives in the application's store; components join in OnEnable and leave in OnDisable.
///
/// A mover whose controller goes by time alone rests while it is out of reach of every onlooker:
/// the motors (whatever a character's own code looks at lies within `kMotorReach`) and what the
/// application adds (its cameras). It catches up the moment one comes near, before any motor
/// steps, so a long course costs its far stages nothing. With no onlooker at all, nothing rests.
class MotorSystem {
public:
    static constexpr float kMotorReach = 80.0f;

    MotorSystem();
    MotorSystem(const MotorSystem&) = delete;
    MotorSystem& operator=(const MotorSystem&) = delete;

    void Add(KinematicCharacterMotor& motor);
    void Remove(KinematicCharacterMotor& motor);
    void Add(PhysicsMover& mover);
    void Remove(PhysicsMover& mover);

    /// Fills in the onlookers besides the motors, once a step.
    void SetOnlookers(std::function<void(std::vector<Onlooker>&)> more) { _moreOnlookers = std::move(more); }

    void Step(float dt);
    [[nodiscard]] std::uint64_t step() const noexcept { return _step; }

private:
    [[nodiscard]] bool Unseen(const PhysicsMover& mover) const;

    std::function<void(std::vector<Onlooker>&)> _moreOnlookers;
    std::vector<Onlooker> _onlookers;  // this step's
    std::vector<KinematicCharacterMotor*> _motors;
    std::vector<PhysicsMover*> _movers;
    std::uint64_t _step = 0;
};

}  // namespace engine
