#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/Character.h"
#include "game/character/CharacterDie.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterScale.h"
#include "game/character/Ladder.h"
#include "game/data/FactoryConfig.h"
#include "support/EngineFixture.h"

namespace avatar_test {

using namespace engine;
using namespace Game;

inline constexpr int kCharacterLayer = 9;
inline constexpr int kLadderLayer = 10;

/// Hands the controller a player record every frame, as the player's controls do; a press is one
/// frame of `jumpDown`.
class InputFeeder final : public Component {
public:
    void Update() override {
        gameObject().Get<CharacterKC>()->SetInputs(input);
        input.jumpDown = false;
    }
    void Press() { input.jumpDown = true; }
    void Stick(float right, float forward) {
        input.moveAxisRight = right;
        input.moveAxisForward = forward;
    }
    CharacterKCInputPlayer input;
};

/// Watches the avatar at every physics step, before the motor moves it.
class StepProbe final : public Component {
public:
    void FixedUpdate() override {
        const auto& motor = *gameObject().Get<KinematicCharacterMotor>();
        const float vy = motor.velocity().y;
        if (vy > 5.0f && lastVy < 5.0f) ++jumps;
        lastVy = vy;
        top = std::max(top, transform().position().y);
    }
    void ResetTop() { top = transform().position().y; }
    int jumps = 0;
    float lastVy = 0.0f;
    float top = -1e9f;
};

/// Lets a test put a skin on the avatar without the asset loader.
class TestRenderer final : public CharacterRenderer {
public:
    void Wear(CharacterSkin& skin) { _skin = &skin; }
};

struct Avatar {
    Character* character = nullptr;
    CharacterKC* kc = nullptr;
    KinematicCharacterMotor* motor = nullptr;
    InputFeeder* feeder = nullptr;
    StepProbe* probe = nullptr;

    [[nodiscard]] Vector3 feet() const { return character->transform().position(); }
    [[nodiscard]] float speed() const { return Magnitude(motor->velocity()); }
    [[nodiscard]] bool grounded() const { return motor->groundingStatus().isStableOnGround; }
    [[nodiscard]] bool climbing() const { return kc->stateCurrent() == CharacterKC::State::Climbing; }
};

/// The avatar of the game built in a test: capsule of 1.8 m and radius 0.4, the motor, the
/// controller, the character and its death, fall and size parts, on a level of boxes. Time runs in
/// whole frames at the case's frame rate; the physics step is 0.02 s.
class AvatarTest : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets& assets = GetAssets();
        assets.Register(FactoryConfig::path(), [] {
            return std::make_unique<FactoryConfig>(
                FactoryConfig::Fields{._layerMaskDefault = kAllLayers & ~(1 << kCharacterLayer) & ~(1 << kLadderLayer),
                                      ._layerMaskLadder = 1 << kLadderLayer});
        });
        RegisterAvatar("Test/Avatar", {});
    }

    static void RegisterAvatar(const std::string& path, CharacterFallDetector::Fields fall,
                               CharacterDie::Fields die = {}) {
        GetAssets().RegisterTemplate(path, [fall, die](GameObject& root) {
            root.SetLayer(kCharacterLayer);
            root.Add<KinematicCharacterMotor>(
                {._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
            root.Add<CharacterKC>();
            root.Add<TestRenderer>();
            root.Add<Character>();
            root.Add<CharacterFallDetector>(fall);
            root.Add<CharacterScale>();
            root.Add<CharacterDie>(die);
            root.Add<InputFeeder>();
            root.Add<StepProbe>();
        });
    }

    [[nodiscard]] double frame() const { return 1.0 / GetParam(); }
    void Advance(double seconds) { Run(seconds, frame()); }
    /// Frames until `done` holds, at most `seconds`; false when it never did.
    template <class F>
    bool AdvanceUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += frame()) {
            if (done()) return true;
            Frames(1, frame());
        }
        return done();
    }

    GameObject& Box(const std::string& name, const Vector3& center, const Vector3& size) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(center);
        object.Add<BoxCollider>({._size = size});
        return object;
    }
    /// A slab whose top is at `top`, spanning x and z in [-extent, extent] unless given.
    GameObject& Floor(float top = 0.0f, float zMin = -100.0f, float zMax = 100.0f) {
        return Box("floor", {0, top - 0.5f, (zMin + zMax) * 0.5f}, {200, 1, zMax - zMin});
    }
    /// A small world round `centre` that code turns: a kinematic sphere and its mover.
    PhysicsMover& TurningWorld(const Vector3& centre, float radius) {
        GameObject& object = GameObject::Create("planet");
        object.transform().SetPosition(centre);
        object.Add<SphereCollider>({._radius = radius});
        object.Add<Rigidbody>({._isKinematic = true});
        return object.Add<PhysicsMover>();
    }
    /// A ladder whose climbing face looks towards -z, with its foot at `foot`.
    Ladder& MakeLadder(const Vector3& foot, float height) {
        GameObject& object = GameObject::Create("ladder");
        object.SetLayer(kLadderLayer);
        object.transform().SetPosition(foot);
        object.Add<BoxCollider>({._center = {0, height * 0.5f, 0.1f}, ._size = {1.0f, height, 0.2f}});
        return object.Add<Ladder>({._height = height});
    }

    Avatar Spawn(const Vector3& feet, const Quaternion& rotation = kIdentity, const char* path = "Test/Avatar") {
        GameObject& object = Instantiate(*GetAssets().Load<Template>(path), feet, rotation);
        Avatar a{object.Get<Character>(), object.Get<CharacterKC>(), object.Get<KinematicCharacterMotor>(),
                 object.Get<InputFeeder>(), object.Get<StepProbe>()};
        a.character->Revive(feet, rotation);
        return a;
    }
    /// Spawned and let settle on the ground below.
    Avatar Settled(const Vector3& feet, const Quaternion& rotation = kIdentity) {
        Avatar a = Spawn(feet, rotation);
        Advance(0.5);
        return a;
    }

public:
    static std::string RateName(const ::testing::TestParamInfo<int>& info) {
        return "fps" + std::to_string(info.param);
    }
};

#define AVATAR_RATES(Suite) INSTANTIATE_TEST_SUITE_P(Rates, Suite, ::testing::Values(30, 60, 144), AvatarTest::RateName)

}  // namespace avatar_test
