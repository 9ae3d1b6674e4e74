#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "GameLaunch.h"
#include "content/world/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/MeshRenderer.h"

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

}  // namespace
