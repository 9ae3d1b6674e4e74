/*
 * Gives the character motor tests their avatar, their world and their clock. Avatar builds an
 * object with a motor and a TestController, which hands the motor a velocity from moveInput and
 * jump and counts or records the calls it gets back. Box and Floor place static colliders by their
 * measures. Advance drives time in the way the test's Rate parameter sets, so one test body runs
 * at several frame rates and step lengths.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/motor/ICharacterController.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace motor_test {

using namespace engine;

/// A plain walking controller: runs at 4.5 m/s on stable ground, falls at 30 m/s², jumps at
/// 11 m/s. Records the order of its callbacks.
class TestController final : public Component, public ICharacterController {
public:
    static constexpr float kWalkSpeed = 4.5f;
    static constexpr float kJumpSpeed = 11.0f;
    static constexpr float kGravity = 30.0f;

    void Awake() override {
        // The motor has to be on the object before this component, since Add runs Awake; Avatar
        // adds them in that order.
        motor = gameObject().Get<KinematicCharacterMotor>();
        if (motor) motor->SetController(this);
    }

    void UpdateRotation(Quaternion& /*rotation*/, float /*dt*/) override { Note("rotation"); }
    void UpdateVelocity(Vector3& v, float dt) override {
        Note("velocity");
        const Vector3 up = motor->characterUp();
        const GroundingReport& ground = motor->groundingStatus();
        if (ground.isStableOnGround) {
            // Two cross products lay the input along the slope. On flat ground, input (0, 0, 1)
            // gives right = (-1, 0, 0) and along = (0, 0, 1). Normalizing before scaling keeps the
            // full 4.5 m/s on a slope.
            const Vector3 right = Cross(moveInput, up);
            const Vector3 along = Normalize(Cross(ground.groundNormal, right)) * Magnitude(moveInput);
            v = along * kWalkSpeed;
            // One jump per request; a request made in the air waits for stable ground.
            if (jump) {
                jump = false;
                motor->ForceUnground(0.1f);
                // Replaces the upward part instead of adding to it, so the jump leaves at 11 m/s
                // from a slope too.
                v += up * (kJumpSpeed - Dot(v, up));
            }
        } else {
            const Vector3 planar = ProjectOnPlane(v, up);
            const Vector3 target = moveInput * kWalkSpeed;
            // In the air, a step of 0.02 s closes 0.2 of the gap to the wanted speed, and without
            // input the planar speed is kept.
            v += (target - planar) * Clamp01(dt * 10.0f) * (Magnitude(moveInput) > 0 ? 1.0f : 0.0f);
            v -= up * kGravity * dt;
        }
    }
    void BeforeStep(float) override { Note("before"); }
    void AfterGrounding(float) override {
        Note("grounding");
        stableSteps += motor->groundingStatus().isStableOnGround ? 1 : 0;
        ++steps;
    }
    void AfterStep(float) override { Note("after"); }
    bool IsColliderValidForCollisions(const Collider& collider) override { return &collider != ignored; }
    void OnGroundHit(Collider&, const Vector3&, const Vector3&, HitStabilityReport&) override { Note("ground hit"); }
    void OnMovementHit(Collider&, const Vector3&, const Vector3&, HitStabilityReport&) override {
        Note("movement hit");
    }
    void OnDiscreteCollision(Collider&) override { Note("overlap"); }

    void Note(const char* what) {
        if (recording) calls.emplace_back(what);
    }

    KinematicCharacterMotor* motor = nullptr;
    Vector3 moveInput{0.0f};
    bool jump = false;
    const Collider* ignored = nullptr;
    bool recording = false;
    std::vector<std::string> calls;
    int stableSteps = 0;
    int steps = 0;
};

inline float Feet(const TestController& c) { return c.transform().position().y; }

/// How time is driven: whole frames at a frame rate (steps of 0.02 s), or bare steps of another
/// length straight through the physics world.
struct Rate {
    double frame = 0;  // seconds per frame; 0 steps the world directly
    float step = 0.02f;
    std::string name;
};

inline std::ostream& operator<<(std::ostream& out, const Rate& rate) { return out << rate.name; }

inline std::vector<Rate> Rates() {
    // A frame of 1/30 s holds about 1.7 steps and one of 1/144 s about 0.35, so steps and frames
    // do not line up.
    return {{1.0 / 30.0, 0.02f, "frames30"},
            {1.0 / 60.0, 0.02f, "frames60"},
            {1.0 / 144.0, 0.02f, "frames144"},
            {0.0, 1.0f / 100.0f, "steps100"},
            {0.0, 1.0f / 30.0f, "steps30"}};
}

class MotorTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Rate> {
protected:
    Rate rate() const { return GetParam(); }

    void Advance(double seconds) {
        if (rate().frame > 0) {
            Run(seconds, rate().frame);
            return;
        }
        // Rounds to the nearest step: 0.02 s is two steps at 1/100 s, and 0.6 of a step at 1/30 s,
        // which becomes one. No frame runs here, so work left to a frame's end stays undone.
        const int steps = static_cast<int>(seconds / rate().step + 0.5);
        for (int i = 0; i < steps; ++i) AppStore<PhysicsWorld>().Step(rate().step);
    }

    GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                    const Quaternion& rotation = kIdentity) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPositionAndRotation(position, rotation);
        object.Add<BoxCollider>({._size = size});
        return object;
    }

    // The box is 1 m thick and centred half a metre down, so its upper face lies at top.
    GameObject& Floor(float top = 0.0f) { return Box("floor", {0, top - 0.5f, 0}, {200, 1, 200}); }

    TestController& Avatar(const Vector3& feet, const Quaternion& rotation = kIdentity) {
        GameObject& object = GameObject::Create("avatar");
        object.SetLayer(kCharacterLayer);
        object.transform().SetPositionAndRotation(feet, rotation);
        object.Add<KinematicCharacterMotor>();
        return object.Add<TestController>();
    }

    static constexpr int kCharacterLayer = 9;
};

}  // namespace motor_test
