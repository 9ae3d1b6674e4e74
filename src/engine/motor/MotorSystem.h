#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class KinematicCharacterMotor;
class PhysicsMover;

/// Steps the movers, then the motors, inside every physics step and before the rigid bodies.
/// Lives in the application's store; components join in OnEnable and leave in OnDisable.
class MotorSystem {
public:
    MotorSystem();
    MotorSystem(const MotorSystem&) = delete;
    MotorSystem& operator=(const MotorSystem&) = delete;

    void Add(KinematicCharacterMotor& motor);
    void Remove(KinematicCharacterMotor& motor);
    void Add(PhysicsMover& mover);
    void Remove(PhysicsMover& mover);

    void Step(float dt);
    [[nodiscard]] std::uint64_t step() const noexcept { return _step; }

private:
    std::vector<KinematicCharacterMotor*> _motors;
    std::vector<PhysicsMover*> _movers;
    std::uint64_t _step = 0;
};

}  // namespace engine
