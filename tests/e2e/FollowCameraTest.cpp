#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "GameLaunch.h"
#include "content/world/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/player/Player.h"
#include "game/world/Planet.h"
#include "minigames/easy_obby/EasyObbySaves.h"

namespace {

using engine::Vector3;

struct CameraPlay {
    const char* game;
    int seconds;  // of autopilot play: long enough for a few falls and revivals
};

/// What the follow camera showed, frame by frame, while the autopilot played.
struct Sight {
    int frames = 0;
    int insideSolid = 0;
    int behindSolid = 0;  // a solid between the avatar and the eye
    int insideScenery = 0;
    int stay = 0;  // frames in a row inside scenery, so far
    int longestStay = 0;
    std::string firstFault;
};

std::string At(const Vector3& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

bool Scenery(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().layer() == content::layers::kDecoration) return true;
    return false;
}

bool Inside(const engine::Bounds& b, const Vector3& p) {
    const Vector3 lo = b.min(), hi = b.max();
    return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
}

void Look(Sight& sight) {
    auto* rig = engine::World::current->FindObjectOfType<engine::FreeLookCamera>();
    if (rig == nullptr || !rig->enabled() || !rig->follow()) return;  // the fly-by holds the camera
    const Vector3 eye = rig->transform().position();
    const Vector3 avatar = rig->follow()->position();
    const float distance = engine::Distance(eye, avatar);
    if (distance < 1e-3f) return;
    ++sight.frames;
    const auto fault = [&](const std::string& what) {
        if (sight.firstFault.empty()) sight.firstFault = what + ": eye " + At(eye) + ", avatar " + At(avatar);
    };
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(avatar, (eye - avatar) / distance, hit, distance - 0.05f, content::layers::kSolidMask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        ++sight.behindSolid;
        fault("behind " + hit.collider->gameObject().name());
    }
    const auto solids =
        engine::Physics::OverlapSphere(eye, 0.1f, content::layers::kSolidMask, engine::QueryTriggerInteraction::Ignore);
    if (!solids.empty()) {
        ++sight.insideSolid;
        fault("inside " + solids.front()->gameObject().name());
    }
    bool inScenery = false;
    for (const engine::MeshRenderer* r : engine::World::current->FindObjectsOfType<engine::MeshRenderer>()) {
        if (Inside(r->bounds(), eye) && Scenery(r->gameObject())) {
            inScenery = true;
            fault("inside scenery " + r->gameObject().name());
            break;
        }
    }
    sight.insideScenery += inScenery ? 1 : 0;
    sight.stay = inScenery ? sight.stay + 1 : 0;
    sight.longestStay = std::max(sight.longestStay, sight.stay);
}

/// The real game played by its autopilot, the follow camera looked at after every frame.
class FollowCameraTest : public e2e::GameTest, public ::testing::WithParamInterface<CameraPlay> {};

TEST_P(FollowCameraTest, TheEyeStaysOutOfSolidsAndSceneryAndKeepsTheAvatarInSight) {
    Launch({.seed = 7});
    Do(std::string("open ") + GetParam().game);
    Sight sight;
    driver().SetFrameHook([&](const std::function<void()>& frame) {
        frame();
        Look(sight);
    });
    // In spells, as a player picks the game up and puts it down: each spell starts from a standstill,
    // and the falls that come of it are what the camera has to cope with.
    for (int played = 0; played < GetParam().seconds; played += 10) Do("play 10");
    driver().SetFrameHook(nullptr);

    ASSERT_GT(sight.frames, static_cast<int>(GetParam().seconds * 50)) << "the follow camera was seldom in charge";
    EXPECT_EQ(sight.insideSolid, 0) << sight.firstFault;
    EXPECT_EQ(sight.behindSolid, 0) << sight.firstFault;
    // Scenery has no colliders and the camera looks through it: brushing a sign's edge for a frame
    // or two is a flicker, but a camera travelling through a lintel stays in it for many.
    EXPECT_LT(sight.insideScenery, sight.frames / 100) << sight.firstFault;
    EXPECT_LE(sight.longestStay, 3) << sight.firstFault;
    EXPECT_EQ(State()["errors"], 0);
}

/// Whether the segment from `a` to `b` passes through the box.
bool Crosses(const engine::Bounds& box, const Vector3& a, const Vector3& b) {
    float enter = 0.0f, leave = 1.0f;
    const Vector3 lo = box.min(), hi = box.max(), d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

/// The scenery piece an object belongs to, by the name of its root under the stage.
std::string PieceOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (name == "Hint" || name == "Decor_arch" || name == "Decor_brazier") return name;
    }
    return {};
}

/// A course played from its first pad to its last: the growing course's hint signs stand beside
/// tunnel mouths, the crypts' fire posts beside their entrances and every finish gate over the way
/// onto the last pad, where the camera swings past on a turn. None may come between the eye and
/// the avatar, nor hold the eye inside it.
class FollowCameraPastScenery : public e2e::GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FollowCameraPastScenery, GatesAndSignsByTheWayStayOutOfTheView) {
    Launch({.seed = 7});
    Do(std::string("open ") + GetParam());
    std::map<std::string, int> blocked;
    std::string first;
    int frames = 0;
    driver().SetFrameHook([&](const std::function<void()>& frame) {
        frame();
        auto* rig = engine::World::current->FindObjectOfType<engine::FreeLookCamera>();
        if (rig == nullptr || !rig->enabled() || !rig->follow()) return;
        ++frames;
        const Vector3 eye = rig->transform().position();
        const Vector3 avatar = rig->follow()->position();
        for (const engine::MeshRenderer* r : engine::World::current->FindObjectsOfType<engine::MeshRenderer>()) {
            const std::string piece = PieceOf(r->gameObject());
            if (piece.empty() || !Crosses(r->bounds(), eye, avatar)) continue;
            ++blocked[piece];
            if (first.empty())
                first = piece + " " + r->gameObject().name() + ": eye " + At(eye) + ", avatar " + At(avatar);
            break;
        }
    });
    const nlohmann::json state = Do("play 900");
    driver().SetFrameHook(nullptr);
    EXPECT_EQ(state["result"], "win") << state.dump();
    EXPECT_GT(frames, 3000);
    EXPECT_EQ(blocked["Hint"], 0) << first;
    EXPECT_EQ(blocked["Decor_arch"], 0) << first;
    EXPECT_EQ(blocked["Decor_brazier"], 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Courses, FollowCameraPastScenery,
                         ::testing::Values("GrowObby", "EasyObby", "HorrorObby", "LavaObby", "NoelObby", "NoJumpObby"),
                         [](const auto& test) { return std::string(test.param); });

INSTANTIATE_TEST_SUITE_P(Games, FollowCameraTest,
                         ::testing::Values(CameraPlay{"EasyObby", 30}, CameraPlay{"HorrorObby", 30},
                                           CameraPlay{"LavaObby", 20}, CameraPlay{"NoelObby", 40},
                                           CameraPlay{"NoJumpObby", 20}, CameraPlay{"GrowObby", 20},
                                           CameraPlay{"TowerOfHell", 30}, CameraPlay{"ParkourRace", 10}),
                         [](const auto& test) { return std::string(test.param.game); });

/// What a player saw of the avatar while it ran on the small world.
struct PlanetSight {
    int frames = 0;
    float travelled = 0.0f;  // degrees of arc the avatar ran round the planet
    int faults = 0;          // frames with the camera out of its usual place
    float nearest = 1e9f, farthest = 0.0f, lowest = 90.0f, highest = -90.0f, worstTilt = 0.0f;
    std::optional<Vector3> lastNormal;
    std::string firstFault;
};

/// The eye against the rig's own orbit, measured in the planet's frame at the avatar: its distance
/// from the follow point, its height above the ground there, its roll, and where the avatar shows.
void LookAtPlanet(PlanetSight& sight) {
    auto* rig = engine::World::current->FindObjectOfType<engine::FreeLookCamera>();
    auto* planet = engine::World::current->FindObjectOfType<Game::Planet>();
    auto* player = engine::World::current->FindObjectOfType<Game::Player>();
    if (rig == nullptr || planet == nullptr || player == nullptr || !rig->enabled() || !rig->follow()) return;
    Game::CharacterKC* controller = player->character()->controller();
    if (controller == nullptr || !planet->IsOnPlanet(*controller)) {
        sight.lastNormal.reset();
        return;
    }
    ++sight.frames;
    const Vector3 eye = rig->transform().position();
    const Vector3 avatar = rig->follow()->position();
    const Vector3 normal = engine::Normalize(controller->transform().position() - planet->transform().position());
    if (sight.lastNormal) sight.travelled += engine::Angle(*sight.lastNormal, normal);
    sight.lastNormal = normal;
    const engine::CameraOrbit orbit = rig->OrbitAt(rig->yAxis().value);
    const float usual = std::hypot(orbit.height, orbit.radius);
    const float usualRise = std::atan2(orbit.height, orbit.radius) * engine::kRad2Deg;
    const float distance = engine::Distance(eye, avatar);
    const float rise =
        std::asin(std::clamp(engine::Dot(eye - avatar, normal) / distance, -1.0f, 1.0f)) * engine::kRad2Deg;
    const float tilt = engine::Angle(rig->transform().up(), normal);
    const auto* camera = rig->gameObject().Get<engine::Camera>();
    const Vector3 seen = camera->WorldToScreenPoint(avatar);
    const float x = seen.x / static_cast<float>(camera->pixelSize().x);
    const float y = seen.y / static_cast<float>(camera->pixelSize().y);
    sight.nearest = std::min(sight.nearest, distance);
    sight.farthest = std::max(sight.farthest, distance);
    sight.lowest = std::min(sight.lowest, rise);
    sight.highest = std::max(sight.highest, rise);
    sight.worstTilt = std::max(sight.worstTilt, tilt);
    // The head sits mid-screen, so the figure stands in the lower middle with the ground beyond it.
    const bool framed = seen.z > 0.0f && x > 0.35f && x < 0.65f && y > 0.35f && y < 0.65f;
    // A pad or block by the planet may pull the camera in, as any wall does; the planet itself never should.
    engine::RaycastHit wall;
    const bool walled =
        engine::Physics::SphereCast(avatar, 0.25f, (eye - avatar) / distance, wall, usual, content::layers::kSolidMask,
                                    engine::QueryTriggerInteraction::Ignore) &&
        &wall.collider->gameObject() != &planet->gameObject();
    const bool placed = (walled || std::abs(distance - usual) < 0.2f * usual) && std::abs(rise - usualRise) < 8.0f &&
                        tilt < usualRise + 10.0f;
    if (framed && placed) return;
    ++sight.faults;
    if (sight.firstFault.empty()) {
        std::ostringstream out;
        out << "distance " << distance << " (usual " << usual << "), rise " << rise << " deg (usual " << usualRise
            << "), tilt " << tilt << " deg, avatar on screen at (" << x << ", " << y << ", " << seen.z << "), eye "
            << At(eye) << ", avatar " << At(avatar) << ", after " << sight.travelled << " deg of lap";
        sight.firstFault = out.str();
    }
}

class PlanetCameraTest : public e2e::GameTest {
protected:
    /// The course opened on the stage with the planet, every frame looked at while on it.
    void OpenOnThePlanetStage() {
        Launch({.seed = 7});
        Game::DataEasyObby::checkpointIndex().SetValue(16);
        Do("open EasyObby");
        driver().SetFrameHook([this](const std::function<void()>& frame) {
            frame();
            LookAtPlanet(sight);
        });
    }
    /// How far the avatar stands from the plane between the poles: 0 on it, 1 on a pole.
    static float OffTheMiddle() {
        auto* planet = engine::World::current->FindObjectOfType<Game::Planet>();
        auto* player = engine::World::current->FindObjectOfType<Game::Player>();
        if (planet == nullptr || player == nullptr) return 1.0f;
        const Vector3 out = player->character()->transform().position() - planet->transform().position();
        return std::abs(engine::Dot(engine::Normalize(out), planet->transform().forward()));
    }
    int Pad() { return State()["player"]["pad"].get<int>(); }

    PlanetSight sight;
};

// Played in short spells, as a script plays it, the autopilot runs from the near pole over the top
// onto the far pole's teleporter: half a turn round the planet, never a lap.
TEST_F(PlanetCameraTest, TheAutopilotCrossesThePlanetOntoTheFarPad) {
    OpenOnThePlanetStage();
    for (int played = 0; played < 30 && Pad() == 16; played += 3) Do("play 3");
    driver().SetFrameHook(nullptr);
    EXPECT_EQ(Pad(), 17) << State().dump();
    EXPECT_GT(sight.travelled, 120.0f);
    EXPECT_LT(sight.travelled, 250.0f) << "the avatar circled the planet before it reached the far pad";
    EXPECT_EQ(State()["errors"], 0);
}

// The autopilot takes the teleporter onto the turning planet and over its top; there the stick runs
// it a lap round the middle, the whole way round under the camera, before the autopilot goes on.
TEST_F(PlanetCameraTest, AllRoundThePlanetTheCameraStaysBehindAndAboveAtItsUsualDistance) {
    OpenOnThePlanetStage();
    for (int played = 0; played < 200 && (sight.frames == 0 || OffTheMiddle() > 0.2f); ++played) Do("play 0.1");
    ASSERT_GT(sight.frames, 0) << "the avatar never got onto the planet";
    Do("stick 1 0");
    for (int waited = 0; waited < 40 && sight.travelled < 400.0f; ++waited) Do("wait 0.5");
    Do("stick 0 0");
    for (int played = 0; played < 30 && Pad() == 16; played += 3) Do("play 3");
    driver().SetFrameHook(nullptr);

    ASSERT_GT(sight.travelled, 360.0f) << "the avatar never ran a lap on the planet";
    std::printf("planet: %d frames, %.0f deg, distance %.2f..%.2f, rise %.1f..%.1f deg, tilt up to %.1f deg\n",
                sight.frames, sight.travelled, sight.nearest, sight.farthest, sight.lowest, sight.highest,
                sight.worstTilt);
    EXPECT_EQ(sight.faults, 0) << sight.faults << " of " << sight.frames << " frames; first: " << sight.firstFault;
    EXPECT_EQ(Pad(), 17) << "the autopilot went on to the far pad after the lap";
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
