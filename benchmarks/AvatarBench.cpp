#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <vector>

#include "content/character/CharacterContent.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Views.h"
#include "content/world/WorldContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "game/character/Character.h"
#include "game/character/CharacterDie.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterScale.h"
#include "game/character/Ladder.h"
#include "game/data/FactoryConfig.h"
#include "game/player/Player.h"

namespace {

using namespace engine;
using namespace Game;

constexpr int kCharacterLayer = 9;
constexpr int kLadderLayer = 10;

/// Runs an avatar round a closed square over the steps, jumping at the corners: the player's record
/// for the first avatar, the runners' record for the others, handed over every frame as in play.
/// Steering for fixed corners keeps every lap on the same ground.
class Driver final : public Component {
public:
    Driver(bool player, float phase) : _player(player), _phase(phase) {}
    void Update() override {
        const Vector3 corner = Corner(_corner);
        Vector3 to = corner - transform().position();
        to.y = 0.0f;
        // A jump at every corner, so every lap is the same lap.
        const bool jump = Magnitude(to) < 1.0f;
        if (jump) {
            _corner = (_corner + 1) % 4;
            ++corners;
        }
        const Vector3 wish = Normalize(to);
        CharacterKC& kc = *gameObject().Get<CharacterKC>();
        if (_player) {
            _input.moveAxisRight = wish.x;
            _input.moveAxisForward = wish.z;
            _input.jumpDown = jump;
            kc.SetInputs(_input);
        } else {
            _ai.moveVector = wish;
            _ai.lookVector = wish;
            _ai.jump = jump;
            kc.SetInputs(_ai);
        }
    }

    long long corners = 0;

private:
    [[nodiscard]] Vector3 Corner(int i) const {
        const float a = _phase + static_cast<float>(i) * 1.5708f;
        return {std::cos(a) * 14.0f, 0.0f, std::sin(a) * 14.0f};
    }

    CharacterKCInputPlayer _input;
    CharacterKCInputAI _ai;
    bool _player;
    float _phase;
    int _corner = 0;
};

void Box(const Vector3& center, const Vector3& size) {
    GameObject& object = GameObject::Create("box");
    object.transform().SetPosition(center);
    object.Add<BoxCollider>({._size = size});
}

void BuildLevel() {
    Box({0, -0.5f, 0}, {120, 1, 120});
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.52f;
        Box({std::cos(a) * 14, 0.2f, std::sin(a) * 14}, {2, 0.4f, 2});  // steps on the runners' circles
    }
    GameObject& ladder = GameObject::Create("ladder");
    ladder.SetLayer(kLadderLayer);
    ladder.transform().SetPosition({30, 0, 0});
    ladder.Add<BoxCollider>({._center = {0, 1.5f, 0.1f}, ._size = {1, 3, 0.2f}});
    ladder.Add<Ladder>({._height = 3});
}

void RegisterAssets() {
    Assets& assets = GetAssets();
    assets.Register(FactoryConfig::path(), [] {
        return std::make_unique<FactoryConfig>(
            FactoryConfig::Fields{._layerMaskDefault = kAllLayers & ~(1 << kCharacterLayer) & ~(1 << kLadderLayer),
                                  ._layerMaskLadder = 1 << kLadderLayer});
    });
    assets.RegisterTemplate("Bench/Avatar", [](GameObject& root) {
        root.SetLayer(kCharacterLayer);
        root.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
        root.Add<CharacterKC>();
        root.Add<Character>();
        root.Add<CharacterFallDetector>();
        root.Add<CharacterScale>();
        root.Add<CharacterDie>();
    });
}

// One frame of play at 60 frames a second with the player and five runners: input, the motor
// steps with the controller's rules, contacts, fall checks. Nothing is drawn without a window.
void PlayerAndFiveRunners(benchmark::State& state) {
    Application app({.dataDir = std::filesystem::temp_directory_path() / "hopyard-avatar-bench"});
    RegisterAssets();
    BuildLevel();
    const Template& avatar = *GetAssets().Load<Template>("Bench/Avatar");
    std::vector<Driver*> drivers;
    for (int i = 0; i < 6; ++i) {
        const float phase = static_cast<float>(i) * 1.05f;
        const Vector3 at(std::cos(phase) * 12, 0, std::sin(phase) * 12);
        GameObject& object = Instantiate(avatar, at, kIdentity);
        drivers.push_back(&object.Add<Driver>(i == 0, phase));
        object.Get<Character>()->Revive(at, kIdentity);
    }
    // Warm for 40 s: several laps, so the contact pools and lists have grown to the most that a lap
    // has touching at once.
    for (int i = 0; i < 2400; ++i) app.Frame(1.0 / 60.0);
    long long corners = 0;
    for (const Driver* driver : drivers) corners -= driver->corners;
    const long long before = bench::Allocations();
    for (auto _ : state) app.Frame(1.0 / 60.0);
    const long long allocations = bench::Allocations() - before;
    for (const Driver* driver : drivers) corners += driver->corners;
    // Shows that the avatars really run their laps: about one corner each per 4 s.
    state.counters["corners_per_avatar"] = static_cast<double>(corners) / static_cast<double>(drivers.size());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("steady play allocated");
}

/// The component an object's template promised; a bench on a broken template stops here.
template <class T>
T& Need(GameObject& object) {
    T* component = object.Get<T>();
    if (component == nullptr) throw std::logic_error("a template lacks a part the bench drives");
    return *component;
}

/// The same frame with the game's own templates: the player object (skin, animator, sounds, follow
/// camera, HUD and its controls) and five runners driven by their AI round a ring of waypoints.
void GamePlayerAndFiveRunners(benchmark::State& state) {
    Application app({.dataDir = std::filesystem::temp_directory_path() / "hopyard-avatar-bench"});
    Assets& assets = GetAssets();
    content::ui::RegisterViews(assets);
    content::InstallCharacter(assets);
    content::InstallWorld(assets);
    content::InstallPlayer(assets);
    Box({0, -0.5f, 0}, {120, 1, 120});
    GameObject& route = GameObject::Create("Waypoints");
    std::vector<AIWaypoint*> ring;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        GameObject& point = GameObject::Create("Waypoint", &route.transform());
        point.transform().SetPosition({std::cos(a) * 14, 0, std::sin(a) * 14});
        ring.push_back(&point.Add<AIWaypoint>({._x = 2, ._z = 2}));
    }
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i]->SetNext({ring[(i + 1) % ring.size()]});
    route.Add<AIWaypointManager>().Construct();
    GameObject& player = Instantiate(*assets.Load<Template>(content::kPlayerTemplate));
    Character* avatar = Need<Player>(player).character();
    if (avatar == nullptr) throw std::logic_error("the player has no avatar");
    avatar->Revive({0, 0, 0}, kIdentity);
    avatar->gameObject().Add<Driver>(true, 0.0f);
    std::vector<AI*> runners;
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2f;
        const Vector3 at(std::cos(a) * 10, 0, std::sin(a) * 10);
        GameObject& runner = Instantiate(*assets.Load<Template>(content::kRunnerTemplate), at, kIdentity);
        runner.Add<AIFollowWaypoint>();
        Need<Character>(runner).Revive(at, kIdentity);
        runners.push_back(&Need<AI>(runner));
    }
    for (int i = 0; i < 2400; ++i) app.Frame(1.0 / 60.0);
    Vector3 start[5];
    for (int i = 0; i < 5; ++i) start[i] = runners[static_cast<std::size_t>(i)]->character().transform().position();
    const long long before = bench::Allocations();
    for (auto _ : state) app.Frame(1.0 / 60.0);
    const long long allocations = bench::Allocations() - before;
    float moved = 0.0f;
    for (int i = 0; i < 5; ++i)
        moved += Distance(start[i], runners[static_cast<std::size_t>(i)]->character().transform().position());
    state.counters["runner_metres_moved"] = moved / 5.0f;  // shows the runners really run
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("steady play allocated");
}

}  // namespace

BENCHMARK(PlayerAndFiveRunners)->Unit(benchmark::kMicrosecond);
BENCHMARK(GamePlayerAndFiveRunners)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
