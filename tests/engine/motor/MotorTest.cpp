/*
 * Runs the character motor over flat ground, slopes, steps, ledges, corners, seams, ceilings and
 * triggers, and compares where the avatar ends up with positions worked out from the box measures,
 * the speeds and the capsule. A test typically builds its world, lets the avatar settle, sets
 * moveInput or jump, calls Advance and reads the transform and the grounding report. The same
 * bodies run for each Rate, so tolerances allow for the step length. Where a single step matters,
 * the test steps the physics world directly.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/motor/MotorFixture.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RenderPose.h"
#include "engine/physics/Rigidbody.h"

namespace motor_test {
namespace {

struct ContactLog final : Component {
    void OnContactBegan(const Contact& contact) override { names.push_back(contact.collider->gameObject().name()); }
    std::vector<std::string> names;
};

TEST_P(MotorTest, CallsTheControllerInOrderEveryStep) {
    Floor();
    TestController& avatar = Avatar({0, 0.01f, 0});
    Advance(0.2);
    avatar.recording = true;
    // A direct step whatever the rate: with frames, the number of steps in one call would vary.
    AppStore<PhysicsWorld>().Step(0.02f);
    EXPECT_EQ(avatar.calls,
              (std::vector<std::string>{"before", "ground hit", "grounding", "rotation", "velocity", "after"}));
}

TEST_P(MotorTest, StandsWalksAndJumpsOnFlatGround) {
    Floor();
    TestController& avatar = Avatar({0, 1, 0});
    Advance(1.0);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    EXPECT_NEAR(Feet(avatar), KinematicCharacterMotor::kGap, 2e-3f);
    avatar.moveInput = {0, 0, 1};
    Advance(1.0);
    EXPECT_NEAR(avatar.transform().position().z, 4.5f, 0.25f);
    EXPECT_NEAR(Magnitude(avatar.motor->velocity()), 4.5f, 1e-3f);
    avatar.moveInput = {};
    avatar.jump = true;
    float top = 0;
    for (int i = 0; i < 40; ++i) {
        Advance(0.02);
        top = std::max(top, Feet(avatar));
    }
    // 121 / 60 is about 2.02 m. Moving in whole steps shifts the peak by about 11 * dt / 2, 0.18 m
    // at 1/30 s, which the tolerance takes in.
    EXPECT_NEAR(top, 11.0f * 11.0f / (2 * 30.0f), 0.25f);  // v²/2g
    Advance(1.0);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
}

struct SlopeCase {
    float degrees;
    bool stable;
};

class SlopeTest : public MotorTest {};

TEST_P(SlopeTest, SlopesUpToFiftyDegreesHoldAndSteeperOnesAreWalls) {
    // The limit is bracketed from both sides, with 49 below it and 55 above.
    const SlopeCase cases[] = {{0, true}, {20, true}, {35, true}, {49, true}, {55, false}, {65, false}, {80, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Out of the way: at 80° the lower end of the 40 m slab reaches about 19.8 m down.
        Floor(-20);
        // A slab tilted about x: it rises towards +z.
        const Quaternion tilt = Euler(-c.degrees, 0, 0);
        GameObject& slope = Box("slope", {0, 0, 0}, {10, 1, 40}, tilt);
        const Vector3 top = slope.transform().TransformPoint({0, 0.5f, 0});
        TestController& avatar = Avatar(top + Vector3(0, 0.3f, 0));
        Advance(1.0);
        const Vector3 rested = avatar.transform().position();
        EXPECT_EQ(avatar.motor->groundingStatus().isStableOnGround, c.stable);
        Advance(0.5);
        const float drift = Distance(avatar.transform().position(), rested);
        if (c.stable) {
            EXPECT_LT(drift, 0.01f);
            avatar.moveInput = {0, 0, 1};
            Advance(1.0);
            // Up the slope at walking speed: about 4.5 m along it in a second.
            const Vector3 travelled = avatar.transform().position() - rested;
            EXPECT_GT(Magnitude(travelled), 4.0f);
            // The path must follow the surface: at 35°, 4.5 m of travel rises 4.5 * 0.574 = 2.58
            // m.
            EXPECT_NEAR(travelled.y, Magnitude(travelled) * std::sin(c.degrees * kDeg2Rad), 0.02f);
        } else {
            EXPECT_GT(drift, 0.1f);  // slid
            EXPECT_LT(avatar.transform().position().y, rested.y);
            avatar.moveInput = {0, 0, 1};
            const float before = avatar.transform().position().y;
            Advance(1.0);
            EXPECT_LT(avatar.transform().position().y, before + 0.05f);  // cannot walk up
        }
        // Empties the world for the next case. Destroy would wait for a frame's end, which the
        // rates that step the world directly do not reach.
        for (GameObject* root : app().world().roots()) DestroyImmediate(*root);
    }
}

TEST_P(MotorTest, StepsUpToTheStepHeightAndNoHigher) {
    const struct {
        float height;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.25f, true}, {0.38f, true}, {0.45f, false}, {0.7f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Floor();
        // The near face is at z = 7 - 5 = 2, and a centre at half the height sets the box on the
        // floor.
        Box("step", {0, c.height * 0.5f, 7}, {4, c.height, 10});
        TestController& avatar = Avatar({0, 0.01f, 0});
        avatar.moveInput = {0, 0, 1};
        Advance(1.0);
        if (c.climbs) {
            EXPECT_NEAR(Feet(avatar), c.height + KinematicCharacterMotor::kGap, 0.01f);
            EXPECT_GT(avatar.transform().position().z, 2.5f);
        } else {
            EXPECT_LT(Feet(avatar), 0.05f);
            EXPECT_NEAR(avatar.transform().position().z, 2.0f - 0.5f, 0.03f);  // against its face
            EXPECT_LT(Magnitude(avatar.motor->velocity()), 0.01f);
        }
        for (GameObject* root : app().world().roots()) DestroyImmediate(*root);
    }
}

TEST_P(MotorTest, WalksOffALedgeButStandsOnItsEdgeByTheFaceNormal) {
    Floor();
    Box("ledge", {0, 1, 0}, {4, 2, 4});
    // Its axis 0.3 m past the edge: the capsule rests on the rounded edge, judged by the top face.
    TestController& avatar = Avatar({2.3f, 2.05f, 0});
    Advance(0.5);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    // The touching point alone would tilt the normal by about 37°, as the sphere's centre is 0.3 m
    // out and 0.4 m up; the report must give the top face's normal instead.
    EXPECT_NEAR(avatar.motor->groundingStatus().groundNormal.y, 1.0f, 1e-3f);
    // Resting on the rounded edge: the sphere's centre 0.4 m above it.
    EXPECT_NEAR(Feet(avatar), 2.0f + 0.4f - 0.5f, 0.02f);
    avatar.moveInput = {1, 0, 0};
    Advance(1.5);
    EXPECT_NEAR(Feet(avatar), KinematicCharacterMotor::kGap, 0.01f);
    EXPECT_GT(avatar.transform().position().x, 3.0f);
}

TEST_P(MotorTest, StopsInACornerAndSlidesAlongWallsWithoutGainingSpeed) {
    Floor();
    Box("wallX", {3, 1.5f, 0}, {1, 3, 10});
    Box("wallZ", {0, 1.5f, 3}, {10, 3, 1});
    TestController& avatar = Avatar({0, 0.01f, 0});
    // Straight for the corner: the walls' inner faces are at 2.5, so the axis should stop one
    // radius short, at 2.
    avatar.moveInput = Normalize(Vector3(1, 0, 1));
    Advance(2.0);
    const Vector3 settled = avatar.transform().position();
    EXPECT_NEAR(settled.x, 2.5f - 0.5f, 0.03f);
    EXPECT_NEAR(settled.z, 2.5f - 0.5f, 0.03f);
    Advance(1.0);
    EXPECT_LT(Distance(avatar.transform().position(), settled), 1e-3f);  // no jitter
    // Along one wall at 45°: the speed along it is what the push gives, no more.
    avatar.motor->SetPosition({0, 0.01f, -3});
    avatar.moveInput = Normalize(Vector3(1, 0, 1));
    Advance(0.4);
    const float z0 = avatar.transform().position().z;
    Advance(0.2);
    const float alongWall = (avatar.transform().position().z - z0) / 0.2f;
    EXPECT_LE(alongWall, 4.5f * std::sqrt(0.5f) + 0.05f);
    EXPECT_GT(alongWall, 4.5f * std::sqrt(0.5f) - 0.2f);
}

TEST_P(MotorTest, CrossesSeamsBetweenTilesWithoutLosingGroundOrSpeed) {
    // Tiles 1 m long with centres at z = 0 to 11 reach to 11.5, and two seconds at 4.5 m/s cross
    // the nine seams from 0.5 to 8.5.
    for (int i = 0; i < 12; ++i) Box("tile", {0, -0.5f, static_cast<float>(i)}, {1, 1, 1});
    TestController& avatar = Avatar({0, 0.01f, 0});
    Advance(0.2);
    avatar.moveInput = {0, 0, 1};
    // Counting starts after the landing, so from here a single step without stable ground makes
    // the two numbers differ.
    avatar.stableSteps = avatar.steps = 0;
    Advance(2.0);
    EXPECT_EQ(avatar.stableSteps, avatar.steps);
    EXPECT_NEAR(avatar.transform().position().z, 9.0f, 0.2f);
    EXPECT_NEAR(Feet(avatar), KinematicCharacterMotor::kGap, 2e-3f);
}

TEST_P(MotorTest, CeilingStopsAJumpAndNothingPassesIt) {
    Floor();
    // Its underside is at 3 and the capsule is 2 m tall, so the feet can rise 1 m at most; a free
    // jump would reach about 2 m.
    Box("ceiling", {0, 3.5f, 0}, {10, 1, 10});
    TestController& avatar = Avatar({0, 0.01f, 0});
    Advance(0.2);
    avatar.jump = true;
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Advance(0.02);
        highest = std::max(highest, Feet(avatar));
    }
    EXPECT_LE(highest, 3.0f - 2.0f);  // head under the ceiling's underside
    EXPECT_GT(highest, 0.9f);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
}

TEST_P(MotorTest, StartingInsideABoxPushesOut) {
    Floor();
    // The crate begins at x = 0.1 and the capsule reaches to 0.5, so they overlap by 0.4 m and the
    // avatar must end at about -0.4 or less.
    Box("crate", {0.6f, 0.5f, 0}, {1, 1, 1});
    TestController& avatar = Avatar({0, 0.01f, 0});
    Advance(0.1);
    EXPECT_LE(avatar.transform().position().x, 0.1f - 0.5f + 0.001f);
    Penetration found[4];
    const Vector3 p = avatar.transform().position();
    QueryFilter others;
    // Without this the avatar's own capsule would be found as an overlap.
    others.ignoreBody = avatar.gameObject().Get<Rigidbody>();
    EXPECT_EQ(AppStore<PhysicsWorld>().CapsulePenetrations({p + Vector3(0, 0.5f, 0), p + Vector3(0, 1.5f, 0), 0.5f},
                                                           1e-3f, others, found, 4),
              0);
}

TEST_P(MotorTest, ASixtyMetreFallOntoAThinSlabNeverTunnelsSticksOrJitters) {
    Box("slab", {0, -0.025f, 0}, {6, 0.05f, 6});
    TestController& avatar = Avatar({0, 40, 0});
    // At 60 m/s a step of 0.02 s moves 1.2 m, far more than the slab's 0.05 m, so a motor that
    // checked just the end of each step would pass through it.
    avatar.motor->SetVelocity({0, -60, 0});
    float lowest = 100;
    for (int i = 0; i < 100; ++i) {
        Advance(0.02);
        lowest = std::min(lowest, Feet(avatar));
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    const float rested = Feet(avatar);
    EXPECT_NEAR(rested, KinematicCharacterMotor::kGap, 2e-3f);
    Advance(1.0);
    EXPECT_NEAR(Feet(avatar), rested, 1e-4f);
    avatar.moveInput = {1, 0, 0};
    Advance(0.2);
    EXPECT_GT(avatar.transform().position().x, 0.5f);  // not stuck
}

TEST_P(MotorTest, SidewaysUpAxisStandsAndWalksOnAWall) {
    Box("wall", {-0.5f, 0, 0}, {1, 20, 20});
    // Up is +x: the wall's face at x = 0 is the floor.
    TestController& avatar = Avatar({1.0f, 0, 0}, FromToRotation({0, 1, 0}, {1, 0, 0}));
    // The controller takes up from the motor, so its gravity pulls towards -x and walking along z
    // stays level.
    Advance(1.0);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    EXPECT_NEAR(avatar.transform().position().x, KinematicCharacterMotor::kGap, 2e-3f);
    avatar.moveInput = {0, 0, 1};
    Advance(1.0);
    EXPECT_NEAR(avatar.transform().position().z, 4.5f, 0.25f);
    EXPECT_NEAR(avatar.transform().position().x, KinematicCharacterMotor::kGap, 2e-3f);
}

TEST_P(MotorTest, AKinematicAvatarReportsOneSolidContactWithGroundAndWalls) {
    Floor();
    Box("wall", {0, 1.5f, 3}, {10, 3, 1});
    TestController& avatar = Avatar({0, 0.5f, 0});
    auto& log = avatar.gameObject().Add<ContactLog>();
    auto& floorLog = app().world().Find("floor")->Add<ContactLog>();
    // The fall ends in one long contact; both sides hear of it once, however many steps it lasts.
    Advance(1.0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"floor"}));
    EXPECT_EQ(floorLog.names, (std::vector<std::string>{"avatar"}));
    avatar.moveInput = {0, 0, 1};
    Advance(1.0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"floor", "wall"}));
    avatar.moveInput = {0, 0, -1};  // parts from the wall, comes back: a new contact
    // Backs off up to 1.35 m, which ends the wall contact; the 0.5 s that follow are enough to
    // return. The floor contact goes on throughout, so it is not logged again.
    Advance(0.3);
    avatar.moveInput = {0, 0, 1};
    Advance(0.5);
    EXPECT_EQ(log.names, (std::vector<std::string>{"floor", "wall", "wall"}));
}

TEST_P(MotorTest, AWalkingAvatarEntersAndLeavesAStaticTriggerOnce) {
    struct TriggerLog final : Component {
        void OnTriggerEntered(Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
        void OnTriggerLeft(Collider& other) override { events.push_back("leave " + other.gameObject().name()); }
        std::vector<std::string> events;
    };
    Floor();
    GameObject& checkpoint = GameObject::Create("checkpoint");
    checkpoint.transform().SetPosition({0, 1, 3});
    // The trigger spans z = 2.5 to 3.5, so a capsule of radius 0.5 touches it while its axis runs
    // from 2 to 4.
    checkpoint.Add<BoxCollider>({._isTrigger = true, ._size = {4, 2, 1}});
    TestController& avatar = Avatar({0, 0.01f, 0});
    auto& log = avatar.gameObject().Add<TriggerLog>();
    avatar.moveInput = {0, 0, 1};
    Advance(2.0);  // through it: triggers never block
    EXPECT_GT(avatar.transform().position().z, 8.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter checkpoint", "leave checkpoint"}));
    // Teleported into it and deactivated there: entry, then exit as the capsule goes away.
    avatar.motor->SetPosition({0, 0.01f, 3});
    avatar.moveInput = {};
    Advance(0.1);
    // No step follows, so the exit has to be reported within this call.
    avatar.gameObject().SetActive(false);
    EXPECT_EQ(log.events.size(), 4u);
    EXPECT_EQ(log.events.back(), "leave checkpoint");
}

TEST_P(MotorTest, SwitchesAndCapsuleDimensions) {
    Floor();
    // Its near face is at z = 2 - 0.25 = 1.75; one radius less gives the 1.5 where the small
    // capsule should stop.
    Box("wall", {0, 1.5f, 2}, {10, 3, 0.5f});
    TestController& avatar = Avatar({0, 0.01f, 0});
    Advance(0.2);
    avatar.motor->SetCapsuleDimensions(0.25f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(avatar.motor->capsule().radius(), 0.25f);
    EXPECT_FLOAT_EQ(avatar.motor->capsule().height(), 1.0f);
    avatar.moveInput = {0, 0, 1};
    Advance(1.0);
    EXPECT_NEAR(avatar.transform().position().z, 1.75f - 0.25f, 0.03f);  // the smaller capsule reaches closer
    avatar.motor->SetSolveMovementCollisions(false);
    avatar.motor->SetSolveGrounding(false);
    avatar.moveInput = {};
    AppStore<PhysicsWorld>().Step(0.02f);
    EXPECT_FALSE(avatar.motor->groundingStatus().foundAnyGround);
    avatar.motor->SetSolveGrounding(true);
    avatar.motor->SetSolveMovementCollisions(true);
    // The 0.1 s outlast the single step, so the avatar must not count as standing though the floor
    // is right below; after 0.5 s more it is back.
    avatar.motor->ForceUnground(0.1f);
    AppStore<PhysicsWorld>().Step(0.02f);
    EXPECT_FALSE(avatar.motor->groundingStatus().isStableOnGround);
    Advance(0.5);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    // The surface rises at 45° towards +z, so the level direction comes back tilted up along it,
    // as (0, 0.707, 0.707).
    const Vector3 along = avatar.motor->GetDirectionTangentToSurface({0, 0, 1}, Normalize(Vector3(0, 1, -1)));
    EXPECT_NEAR(along.y, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(along.z, std::sqrt(0.5f), 1e-4f);
}

TEST_P(MotorTest, DestroyingTheGroundInTheMiddleOfAContactIsClean) {
    struct Crumble final : Component {
        // Runs during the physics step, with the avatar still touching this object; Destroy leaves
        // the removal to the frame's end.
        void OnContactBegan(const Contact&) override { Destroy(gameObject()); }
    };
    Floor(-5);
    Box("plank", {0, -0.5f, 0}, {4, 1, 4}).Add<Crumble>();
    TestController& avatar = Avatar({0, 0.2f, 0});
    Advance(0.5);
    app().Frame(0.0);  // destruction waits for the end of a frame
    Advance(1.0);
    EXPECT_EQ(app().world().Find("plank"), nullptr);
    EXPECT_NEAR(Feet(avatar), -5.0f + KinematicCharacterMotor::kGap, 0.01f);
}

TEST_P(MotorTest, AvatarsPassThroughEachOtherButRaysSeeThem) {
    Floor();
    TestController& a = Avatar({0, 0.01f, 0});
    TestController& b = Avatar({0, 0.01f, 3});
    a.moveInput = {0, 0, 1};
    Advance(1.0);
    EXPECT_GT(a.transform().position().z, 4.0f);
    EXPECT_NEAR(b.transform().position().z, 3.0f, 1e-3f);
    RaycastHit hit;
    // The mask picks bit 9, the avatars' layer, so the floor cannot be the hit; b at z = 3 stands
    // first in the ray's way.
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, hit, 100, 1 << kCharacterLayer));
    EXPECT_EQ(hit.collider->gameObject().name(), "avatar");
}

TEST_P(MotorTest, AStoppedAvatarFallsUprightAndNeverThroughTheFloor) {
    Box("slab", {0, -0.05f, 0}, {6, 0.1f, 6});
    TestController& avatar = Avatar({0, 30, 0}, Euler(0, 40, 0));
    // The motor lets go before the body turns dynamic, so the two do not both move it; further
    // down the switches are undone in the opposite order.
    avatar.motor->SetEnabled(false);
    auto& body = *avatar.gameObject().Get<Rigidbody>();
    body.SetKinematic(false);
    body.AddTorque({50, 0, 50}, ForceMode::Impulse);
    Advance(4.0);
    // No kGap here: the body rests on the slab by physics, not by the motor.
    EXPECT_NEAR(Feet(avatar), 0.0f, 0.05f);
    EXPECT_LT(Angle(avatar.transform().up(), Vector3(0, 1, 0)), 0.5f);
    // Started again where it lies.
    body.SetKinematic(true);
    avatar.motor->SetEnabled(true);
    avatar.moveInput = {1, 0, 0};
    Advance(0.5);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    EXPECT_GT(avatar.transform().position().x, 1.5f);
}

TEST_P(MotorTest, DrawnPosesAreInterpolatedUnlessTeleported) {
    if (rate().frame == 0) GTEST_SKIP() << "drawing follows frames";
    Floor();
    TestController& avatar = Avatar({0, 0.01f, 0});
    avatar.moveInput = {0, 0, 1};
    Advance(0.5);
    const float z = avatar.transform().position().z;
    // Index 3 is the translation column, as glm stores matrices by columns; [3][2] is z.
    const float drawn = RenderMatrix(avatar.transform())[3][2];
    EXPECT_LE(drawn, z);
    // The drawn pose may trail by one step at most, 4.5 * 0.02 = 0.09 m.
    EXPECT_GT(drawn, z - 4.5f * 0.02f - 1e-4f);
    avatar.motor->SetPosition({10, 0.01f, 10});
    // No frame has run since the teleport, yet the drawn pose is already there: nothing is blended
    // from the old place.
    EXPECT_FLOAT_EQ(RenderMatrix(avatar.transform())[3][0], 10.0f);
}

// The name of each rate becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rates, MotorTest, ::testing::ValuesIn(Rates()),
                         [](const auto& rateInfo) { return rateInfo.param.name; });
INSTANTIATE_TEST_SUITE_P(Rates, SlopeTest, ::testing::ValuesIn(Rates()),
                         [](const auto& rateInfo) { return rateInfo.param.name; });

}  // namespace
}  // namespace motor_test
