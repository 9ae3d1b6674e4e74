// One physics step of a level-sized scene: 6 walking characters among 2,000 static colliders.
// Target: 60 µs or less a step in a release build.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/motor/ICharacterController.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

/// Walks in a slow circle under gravity; enough to keep the motor's solver busy.
class Walker final : public Component, public ICharacterController {
public:
    void Awake() override {
        _motor = gameObject().Get<KinematicCharacterMotor>();
        if (_motor) _motor->SetController(this);
    }
    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3& v, float dt) override {
        _heading += dt * 0.7f;
        const Vector3 input(std::sin(_heading), 0, std::cos(_heading));
        const GroundingReport& ground = _motor->groundingStatus();
        if (ground.isStableOnGround) {
            v = _motor->GetDirectionTangentToSurface(input, ground.groundNormal) * 4.5f;
        } else {
            v += Vector3(0, -30, 0) * dt;
        }
    }

private:
    KinematicCharacterMotor* _motor = nullptr;
    float _heading = 0;
};

void Box(const Vector3& position, const Vector3& size) {
    GameObject& object = GameObject::Create("box");
    object.transform().SetPosition(position);
    object.Add<BoxCollider>({._size = size});
}

void BM_PhysicsStepSixMotorsAmongTwoThousandColliders(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "hopyard-physics-bench";
    Application app(ApplicationOptions{.dataDir = dataDir});
    // A 40 x 40 floor of 1 m tiles with 400 crates and low steps scattered over it.
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 40; ++z) Box({x - 20.0f, -0.5f, z - 20.0f}, {1, 1, 1});
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>((i * 37) % 40) - 20.0f;
        const float z = static_cast<float>((i * 53) % 40) - 20.0f;
        const float h = i % 3 == 0 ? 0.3f : 1.5f;
        Box({x, h * 0.5f, z}, {0.8f, h, 0.8f});
    }
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        GameObject& avatar = GameObject::Create("avatar");
        avatar.transform().SetPosition({i * 3.0f - 9.0f, 0.5f, 0.5f});
        avatar.Add<KinematicCharacterMotor>();
        avatar.Add<Walker>();
    }
    PhysicsWorld& world = AppStore<PhysicsWorld>();
    for (int i = 0; i < 50; ++i) world.Step(Time::kFixedDeltaTime);  // settle on the ground
    for (auto _ : state) world.Step(Time::kFixedDeltaTime);
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
}
BENCHMARK(BM_PhysicsStepSixMotorsAmongTwoThousandColliders)->Arg(6)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
