/*
 * Puts AI-driven avatars into small scenes built from boxes and checks how they arrive, chase,
 * jump, wait, dodge each other, follow waypoints and run on a curved world. The fixture settles an
 * avatar, switches off its scripted input and adds the AI parts; a test then gives orders through
 * the AI and lets simulated time pass. Waypoints hang under one lazily made manager, which is
 * constructed once they are placed and linked. The tests are parameterised, with frame() as the
 * step length, so durations are given in seconds.
 */
#include <memory>

#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Rigidbody.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "game/ai/AI.h"
#include "game/ai/AIAvoidance.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "game/character/AvatarFixture.h"
#include "game/world/Planet.h"
#include "game/world/PlatformMove.h"
#include "game/world/Teleporter.h"

namespace avatar_test {
namespace {

class AITest : public AvatarTest {
protected:
    // The AI pointers refer to components on the avatar's own object, so they last only as long as
    // that object does.
    struct Runner {
        Avatar avatar;
        AI* ai = nullptr;
        AIAvoidance* avoidance = nullptr;
    };

    Runner MakeRunner(const Vector3& feet, const Quaternion& facing = kIdentity) {
        Avatar a = Settled(feet, facing);
        GameObject& object = a.character->gameObject();
        object.Get<InputFeeder>()->SetEnabled(false);  // the AI hands over the input now
        // As a child, the probe moves and turns with the character, so what the AI reads from it
        // follows the way the runner faces.
        GameObject& probe = GameObject::Create("Foward", &object.transform());
        // Every layer but characters and ladders. Characters have their own mask below, so another
        // runner is not taken for a wall. For a layer numbered 3, 1 << 3 is 8, and the complement
        // clears that one bit.
        const int obstacles = kAllLayers & ~(1 << kCharacterLayer) & ~(1 << kLadderLayer);
        auto& ai = object.Add<AI>({._character = a.character, ._characterFoward = &probe.transform()});
        auto& avoidance =
            object.Add<AIAvoidance>({._layerMaskCharacter = 1 << kCharacterLayer, ._layerMaskObstacle = obstacles});
        Frames(1, frame());
        return {a, &ai, &avoidance};
    }

    // The second value of size is a depth along z, although Vector2 calls it y. The waypoint is
    // made under the manager's object, which is created here if this is its first use.
    AIWaypoint& Waypoint(const Vector3& at, Vector2 size = {2, 2}, AIWaypointType type = AIWaypointType::Normal,
                         float radius = 0.0f) {
        GameObject& object = GameObject::Create("waypoint", &Manager().transform());
        object.transform().SetPosition(at);
        return object.Add<AIWaypoint>({._type = type, ._x = size.x, ._z = size.y, ._radius = radius});
    }
    // Made on first use and kept in the Ref, so the waypoints of a test share one manager, and a
    // test without waypoints has none in its scene.
    AIWaypointManager& Manager() {
        if (!_manager) _manager = &GameObject::Create("waypoints").Add<AIWaypointManager>();
        return *_manager;
    }
    // Links each waypoint to the next: {a, b, c} gives a to b and b to c. The last one gets no
    // successor here, and a list of one links nothing.
    static void Chain(std::initializer_list<AIWaypoint*> route) {
        AIWaypoint* previous = nullptr;
        for (AIWaypoint* w : route) {
            if (previous) previous->SetNext({w});
            previous = w;
        }
    }

    Ref<AIWaypointManager> _manager;
};

TEST_P(AITest, ArrivalIsWithinAFifthOfAMetreOnXAndZWhateverTheHeight) {
    Floor();
    Runner r = MakeRunner({0, 0, 0});
    // Offsets are measured from where the feet came to rest. Even a centimetre of drift from the
    // requested origin would blur a limit tested at 0.19 against 0.2.
    const Vector3 at = r.avatar.feet();
    // Exactly 0.2 has not arrived, 0.19 has. The first case is 0.19 off on both axes, about 0.27
    // in a straight line, so x and z are judged separately and not as a radius; the heights of 5
    // and -3 change nothing.
    const struct {
        Vector3 offset;
        bool reached;
    } cases[] = {{{0.19f, 5, 0.19f}, true}, {{0.2f, 0, 0}, false}, {{0, -3, 0.2f}, false}, {{-0.19f, 0, 0}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.ai->MoveTo(at + c.offset), c.reached) << c.offset.x << "," << c.offset.z;
}

TEST_P(AITest, ChaseOfAnUnreachablePointGivesUpAfterFiveSeconds) {
    Floor();
    // Stands across the whole line of the chase, 20 m wide and 4 m high, between the runner and
    // the goal at z = 10.
    Box("wall", {0, 2, 3}, {20, 4, 0.5f});
    Runner r = MakeRunner({0, 0, 0});
    int completions = 0;
    r.ai->eventChaseComplete.Add([&] {
        ++completions;
        r.ai->Stop();
    });
    r.ai->Chase(Vector3(0, 0, 10));
    // 4.9 s falls just short of the five-second limit and the next 0.2 s makes 5.1, just past it.
    // The margin leaves room for the frame length.
    Advance(4.9);
    EXPECT_EQ(completions, 0);
    Advance(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_P(AITest, RequestsAJumpForAWallAGapAndDeadlyFloor) {
    struct Case {
        const char* name;
        bool wall, gap, kill;
    };
    const Case cases[] = {{"wall", true, false, false},
                          {"gap", false, true, false},
                          {"kill", false, false, true},
                          {"clear", false, false, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box("ground", {x, -0.5f, -1}, {4, 1, 4});  // ends at z = 1
        if (!c.gap && !c.kill) Box("beyond", {x, -0.5f, 3}, {4, 1, 4});
        if (c.wall) Box("wall", {x, 1, 1.6f}, {4, 2, 0.5f});
        // The lava fills the same space as the ground in the clear case. Only its tag differs, so
        // the jump must come from the tag and not from the shape.
        if (c.kill) Box("lava", {x, -0.5f, 3}, {4, 1, 4}).SetTag("Kill");
        Runner r = MakeRunner({x, 0, 0.7f});
        // Called directly, and the input is read before another frame can change or use it.
        r.ai->JumpIfNecessery();
        EXPECT_EQ(r.ai->input().jump, c.wall || c.gap || c.kill);
        // The strips are 4 m wide and 10 m apart, which leaves 6 m between one case and the boxes
        // left standing from the last.
        x += 10;
    }
}

TEST_P(AITest, WaitingIdleEndsWhenTheTargetComesNearButOnlyOnTheGround) {
    Floor();
    Runner r = MakeRunner({0, 0, 0});
    GameObject& target = GameObject::Create("target");
    target.transform().SetPosition({0, 0, 20});
    int completions = 0;
    r.ai->eventIdleComplete.Add([&] { ++completions; });
    r.ai->IdleWaitForDistance(target.transform(), 3.0f);
    Advance(1.0);
    EXPECT_EQ(completions, 0);
    // The target is moved to 2 m along the ground while the runner is still airborne. No
    // completion may come then, and the one that follows must find the runner standing.
    r.avatar.kc->AddVelocity({0, 12, 0});  // in the air as the target arrives
    Advance(0.1);
    target.transform().SetPosition({0, 0, 2});
    Advance(0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(AdvanceUntil([&] { return completions > 0; }, 2.0));
    EXPECT_TRUE(r.avatar.grounded());
}

TEST_P(AITest, NearestWaypointPrefersTheEarlierOnATie) {
    AIWaypoint& first = Waypoint({-5, 0, 0});
    // Also exactly 5 m from the origin, so only the order in which the two were made can decide.
    Waypoint({5, 0, 0});
    Manager().Construct();
    EXPECT_EQ(&Manager().GetNearestWaypoint({0, 0, 0}), &first);
}

TEST_P(AITest, TwoRunnersMeetingSidestepEachOther) {
    Floor();
    Runner a = MakeRunner({0, 0, 0});
    // Turned half round, 3 m ahead and on the same line, with goals that lie beyond each other:
    // the two meet head-on.
    Runner b = MakeRunner({0, 0, 3}, Euler(0, 180, 0));
    a.ai->Chase(Vector3(0, 0, 20));
    b.ai->Chase(Vector3(0, 0, -20));
    ASSERT_TRUE(AdvanceUntil([&] { return a.ai->chase().evading() && b.ai->chase().evading(); }, 1.0));
    for (const Runner* r : {&a, &b}) {
        const Vector3 blocker = (r == &a ? b : a).avatar.feet();
        // Each runner's evade point lies about 2 m from the other one. The tolerance covers how
        // far they have moved since the point was chosen.
        EXPECT_NEAR(Distance(r->ai->chase().evadePosition(), blocker), 2.0f, 0.3f);
    }
    // Both limits are 10 m from the start: 0 to 10 for the first runner, 3 to -7 for the second.
    EXPECT_TRUE(AdvanceUntil([&] { return a.avatar.feet().z > 10 && b.avatar.feet().z < -7; }, 8.0));
}

/// A route with a gap, a step up and a ferry over a void: the runner waits for the ferry, rides
/// it until the far side comes near, and reaches the far end.
TEST_P(AITest, RunnerFollowsARouteOverAGapAStepAndAFerryAndWaitsForIt) {
    Box("start", {0, -0.5f, 4}, {4, 1, 8});
    Box("after gap", {0, -0.5f, 12}, {4, 1, 4});  // a 2 m gap between z 8 and 10
    Box("step", {0, -0.25f, 17}, {4, 1.5f, 6});   // its top half a metre up
    Box("far side", {0, -0.5f, 40}, {6, 1, 8});   // beyond a 16 m void
    Floor(-30.0f);
    // The top is at 0.25 + 0.25 = 0.5, level with the step. At rest the ferry spans z 20.5 to
    // 23.5, half a metre from the step's end at 20; moved by 12 it reaches 35.5, half a metre
    // short of the far side at 36.
    GameObject& ferry = Box("ferry", {0, 0.25f, 22}, {3, 0.5f, 3});
    ferry.Add<Rigidbody>({._isKinematic = true});
    ferry.Add<PhysicsMover>();
    using Move = LFramework::AnimationSequenceStepTransformMove;
    LFramework::StepTransformFields leg{._action = {._duration = 5.0f, ._updateType = UpdateType::Manual},
                                        ._value = {0, 0, 12}};
    ferry.Add<LFramework::AnimationSequence>({._steps = {std::make_shared<Move>(leg)},
                                              ._loopCount = -1,
                                              ._loopType = LoopType::Yoyo,
                                              ._updateType = UpdateType::Manual});
    ferry.Add<PlatformMove>();

    AIWaypoint& start = Waypoint({0, 0, 2});
    AIWaypoint& landing = Waypoint({0, 0, 12});
    // The wait is for the next waypoint to come near. With the ferry at its near end that one is
    // at z = 22, and 22 - 18.5 = 3.5, the distance given here.
    AIWaypoint& dock = Waypoint({0, 0.5f, 18.5f}, {3, 2}, AIWaypointType::WaitForDistance, 3.5f);
    // The end at z = 40 comes within 7 m when the ferry's centre is near z = 33, a metre before it
    // turns back at 34.
    AIWaypoint& onFerry = Waypoint({0, 0.5f, 22}, {1, 1}, AIWaypointType::WaitForDistance, 7.0f);
    // The point has to travel with the ferry, or the wait at the dock would measure to a fixed
    // spot.
    onFerry.transform().SetParent(&ferry.transform(), true);
    AIWaypoint& end = Waypoint({0, 0, 40}, {3, 3});
    Chain({&start, &landing, &dock, &onFerry, &end});
    Manager().Construct();

    Runner r = MakeRunner({0, 0, 1});
    r.avatar.character->gameObject().Add<AIFollowWaypoint>();
    r.ai->SetIdleDurationRange({0.1f, 0.2f});
    EXPECT_TRUE(AdvanceUntil([&] { return end.IsReached(r.avatar.feet()) && r.avatar.grounded(); }, 60.0));
    EXPECT_EQ(r.avatar.character->state(), Character::State::Normal);
}

/// On a small world the runner's ground plane stands on end: from the pole facing the start, the
/// way to a point up and to the right runs mostly along the world's up. Flattened onto world level,
/// the wish kept only its sideways part and the runner ran round the planet's side instead of up.
TEST_P(AITest, RunnerOnAPlanetsSideHeadsUpItsCurveToAPointAboveAndReachesIt) {
    Floor();
    const Vector3 centre{0, 8, 16};
    const float radius = 5.5f;
    auto& mover = TurningWorld(centre, radius);
    GameObject& world = mover.gameObject();
    auto pad = [](const Vector3& at) -> Teleporter& {
        GameObject& object = GameObject::Create("teleporter");
        object.transform().SetPosition(at);
        return object.Add<Teleporter>();
    };
    auto& planet = world.Add<Planet>(
        {._mover = &mover, ._teleporterIn = &pad({50, 0, 0}), ._teleporterOut = &pad({-50, 0, 0}), ._orbitSpeed = 0});
    Runner r = MakeRunner({0, 0, 0});
    planet.ControlGravity(*r.avatar.kc);
    // Stands the avatar at (0, 8, 10.5) with its up along -z, away from the centre. Its gravity
    // was handed to the planet first, so it is held to the surface there.
    r.avatar.motor->SetPositionAndRotation(centre - Vector3(0, 0, radius), Euler(-90, 0, 0));
    Advance(0.3);
    ASSERT_TRUE(r.avatar.grounded());

    // Scaling a unit direction by the radius puts the goal on the surface, about 2.7 m above the
    // centre and 1.6 m to the right, so the climb is the larger part.
    const Vector3 goal = centre + Normalize(Vector3(0.35f, 0.6f, -1.0f)) * radius;
    bool there = false;
    float climb = 0.0f;
    for (int i = 0; i < static_cast<int>(4.0 / frame()) && !there; ++i) {
        there = r.ai->MoveTo(goal);
        Frames(1, frame());
        // Sampled once, 0.3 s in, when the runner has picked up speed. The quotient is the upward
        // share of the motion: 1 is straight up, 0 is round the side.
        if (i == static_cast<int>(0.3 / frame())) climb = r.avatar.motor->velocity().y / r.avatar.speed();
    }
    EXPECT_GT(climb, 0.6f) << "heading up the curve, not round the side";
    EXPECT_TRUE(there) << "stopped at " << r.avatar.feet().x << ", " << r.avatar.feet().y << ", " << r.avatar.feet().z;
    EXPECT_LT(Distance(r.avatar.feet(), goal), 0.4f);
}

// Parameterised tests run only when they are instantiated, so without this line none of the tests
// above would run.
AVATAR_RATES(AITest);

}  // namespace
}  // namespace avatar_test
