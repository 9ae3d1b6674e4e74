/*
 * Keeps lists of motors and movers and advances them from a stepper registered with the physics
 * world. Step first gathers the onlookers, then lets each mover either rest or simulate, then
 * simulates the motors, so both depend on that order. The lists hold plain pointers without owning
 * them, so whatever joins has to leave before it is destroyed.
 */
#include "engine/motor/MotorSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

MotorSystem::MotorSystem() {
    AppStore<PhysicsWorld>().AddStepper([this](float dt) { Step(dt); });
}

void MotorSystem::Add(KinematicCharacterMotor& motor) {
    if (std::find(_motors.begin(), _motors.end(), &motor) == _motors.end()) _motors.push_back(&motor);
}

void MotorSystem::Add(PhysicsMover& mover) {
    if (std::find(_movers.begin(), _movers.end(), &mover) == _movers.end()) _movers.push_back(&mover);
}

// Leaving blanks the slot rather than erasing, so that a callback may switch a motor off mid-step.
void MotorSystem::Remove(KinematicCharacterMotor& motor) {
    // The cast gives both values one type, which std::replace needs to deduce its template
    // argument.
    std::replace(_motors.begin(), _motors.end(), &motor, static_cast<KinematicCharacterMotor*>(nullptr));
}

void MotorSystem::Remove(PhysicsMover& mover) {
    std::replace(_movers.begin(), _movers.end(), &mover, static_cast<PhysicsMover*>(nullptr));
}

bool MotorSystem::Unseen(const PhysicsMover& mover) const {
    if (_onlookers.empty() || !mover.controller() || !mover.controller()->TimeAlone()) return false;
    const Vector3 at = mover.transform().position();
    return std::none_of(_onlookers.begin(), _onlookers.end(), [&](const Onlooker& o) {
        // Squared lengths spare a root: at 79 m from a motor, 6241 is within 80 * 80 = 6400, so
        // the mover is seen.
        const Vector3 d = at - o.at;
        return Dot(d, d) <= o.reach * o.reach;
    });
}

void MotorSystem::Step(float dt) {
    ++_step;
    _onlookers.clear();
    for (const KinematicCharacterMotor* motor : _motors)
        if (motor) _onlookers.push_back({motor->transientPosition(), kMotorReach});
    if (_moreOnlookers) _moreOnlookers(_onlookers);
    // Movers first, so that riders see where their platform went during this step.
    for (std::size_t i = 0; i < _movers.size(); ++i) {
        PhysicsMover* mover = _movers[i];
        if (!mover) continue;
        if (Unseen(*mover)) {
            mover->Rest(dt);
            continue;
        }
        Guarded("mover step", [&] { mover->Simulate(dt, _step); });
    }
    for (std::size_t i = 0; i < _motors.size(); ++i)
        if (KinematicCharacterMotor* motor = _motors[i]) Guarded("motor step", [&] { motor->Simulate(dt); });
    // Blanked slots go once both loops are over; erasing sooner would shift entries under a
    // running index.
    std::erase(_motors, nullptr);
    std::erase(_movers, nullptr);
}

}  // namespace engine
