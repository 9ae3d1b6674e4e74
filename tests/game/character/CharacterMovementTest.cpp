#include <cmath>

#include "game/character/AvatarFixture.h"

namespace avatar_test {
namespace {

class MovementTest : public AvatarTest {};

struct StickCase {
    const char* name;
    float right, forward;
};

TEST_P(MovementTest, RunsAtFourAndAHalfMetresASecondStraightAndDiagonally) {
    const StickCase cases[] = {{"forward", 0, 1}, {"right", 1, 0}, {"diagonal", 1, 1}, {"back-left", -1, -1}};
    float x = 0;
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Floor();
        Avatar a = Settled({x, 0, 0});
        x += 20;
        a.feeder->Stick(c.right, c.forward);
        Advance(0.5);
        EXPECT_NEAR(a.speed(), 4.5f, 1e-3f);
        const Vector3 from = a.feet();
        Advance(1.0);
        EXPECT_NEAR(Distance(a.feet(), from), 4.5f, 0.05f);
        EXPECT_TRUE(a.grounded());
    }
}

/// The stick is read in the camera's frame, flattened; a camera looking straight down steers by
/// its up axis.
TEST_P(MovementTest, StickSteersRelativeToTheCamera) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    a.feeder->input.cameraRotation = Euler(0, 90, 0);  // looking along +x
    a.feeder->Stick(0, 1);
    Advance(0.5);
    EXPECT_NEAR(a.motor->velocity().x, 4.5f, 1e-3f);
    EXPECT_NEAR(a.character->transform().forward().x, 1.0f, 0.01f);  // faces where it runs
    a.feeder->input.cameraRotation = Euler(90, 0, 0);                // straight down
    Advance(0.5);
    EXPECT_NEAR(a.speed(), 4.5f, 1e-3f);
    EXPECT_NEAR(a.motor->velocity().y, 0.0f, 1e-3f);
}

TEST_P(MovementTest, ReachesFullSpeedInOneStepAndKeepsItsFacingWhenLetGo) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    a.feeder->Stick(1, 0);
    ASSERT_TRUE(AdvanceUntil([&] { return a.speed() > 0.0f; }, 0.2));
    EXPECT_NEAR(a.speed(), 4.5f, 1e-3f);  // the first step with the stick already runs
    Advance(0.5);
    a.feeder->Stick(0, 0);
    Advance(0.5);
    EXPECT_EQ(a.speed(), 0.0f);
    EXPECT_NEAR(a.character->transform().forward().x, 1.0f, 1e-3f);
}

/// A runner restates its jump every frame: taking it back before a step runs cancels it, which a
/// player's later frames do not.
TEST_P(MovementTest, RunnerWithdrawsAJumpByNotRepeatingIt) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    CharacterKCInputAI wish{.jump = true};
    CharacterKCInputAI none{};
    a.kc->SetInputs(wish);
    a.kc->SetInputs(none);
    Advance(0.5);
    EXPECT_EQ(a.probe->jumps, 0);
    a.kc->SetInputs(wish);
    Advance(0.5);  // the feeder's player records leave the request standing
    EXPECT_EQ(a.probe->jumps, 1);
}

TEST_P(MovementTest, JetpackFromAnEmptyTankWaitsOneStepThenFiresOnTheFirstFuel) {
    Floor();
    Avatar a = Spawn({0, 0, 0});
    a.feeder->input.jetpackDown = true;
    Advance(0.02);
    ASSERT_TRUE(AdvanceUntil([&] { return !a.grounded(); }, 0.2));
    EXPECT_GT(a.kc->jetPackFuel(), 0.0f);
    EXPECT_LT(a.kc->jetPackFuel(), 0.05f);  // a step or two of refuelling, then thrust
}

TEST_P(MovementTest, JumpPeaksAtTwoPointOhEightMetresAndOnlyOncePerPress) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    const float rest = a.feet().y;
    a.probe->ResetTop();
    a.feeder->Press();
    Advance(1.5);  // the button stays held: the controls send one press
    EXPECT_EQ(a.probe->jumps, 1);
    EXPECT_NEAR(a.probe->top - rest, 2.08f, 0.03f);
    EXPECT_TRUE(a.grounded());
}

TEST_P(MovementTest, NoSecondJumpInTheAir) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    a.feeder->Press();
    Advance(0.1);
    a.feeder->Press();  // on the way up: over 0.5 s before landing, so it expires unused
    Advance(1.5);
    EXPECT_EQ(a.probe->jumps, 1);
}

struct GraceCase {
    double seconds;
    bool jumps;
};

/// Walking off a ledge and pressing late still jumps within the grace time.
TEST_P(MovementTest, JumpsAfterWalkingOffALedgeWithinItsGraceTime) {
    const GraceCase cases[] = {{0.4, true}, {0.6, false}};
    for (const GraceCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        Box("deep", {0, -40.5f, 0}, {200, 1, 200});
        Floor(0, -10, 0);
        Avatar a = Settled({0, 0, -1});
        a.feeder->Stick(0, 1);
        ASSERT_TRUE(AdvanceUntil([&] { return !a.grounded(); }, 2.0));
        Advance(c.seconds);
        a.feeder->Press();
        Advance(0.2);
        EXPECT_EQ(a.probe->jumps, c.jumps ? 1 : 0);
        DestroyImmediate(a.character->gameObject());
    }
}

/// A press shortly before landing is kept and performed on landing.
TEST_P(MovementTest, JumpPressedBeforeLandingFiresOnLandingWithinItsGraceTime) {
    Floor();
    Avatar a = Spawn({0, 6, 0});
    // Time the drop once, then drop again and press that long before the landing.
    double landing = 0;
    for (; !a.grounded() && landing < 3.0; landing += frame()) Frames(1, frame());
    const GraceCase cases[] = {{0.4, true}, {0.6, false}};
    for (const GraceCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        a.character->Revive({0, 6, 0}, kIdentity);
        a.probe->jumps = 0;
        Advance(landing - c.seconds);
        a.feeder->Press();
        Advance(c.seconds + 0.2);
        EXPECT_EQ(a.probe->jumps, c.jumps ? 1 : 0);
    }
}

/// Steering in the air holds the planar speed to the air limit, even after a faster push.
TEST_P(MovementTest, AirSteeringCutsAFastPushBackToTheLimit) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    a.feeder->Press();
    Advance(0.1);
    a.kc->AddVelocity({9, 0, 0});
    Advance(0.1);
    const auto planar = [&] { return Magnitude(ProjectOnPlane(a.motor->velocity(), {0, 1, 0})); };
    EXPECT_GT(planar(), 8.9f);  // no input: the push carries, less a little drag
    a.feeder->Stick(0, 1);
    Advance(0.1);
    EXPECT_NEAR(planar(), 4.5f, 0.02f);
}

/// Thrust pulls the vertical speed towards 30 m/s at a rate of one per second while gravity pulls
/// 30 m/s² down: after the hop off the ground the avatar all but hangs in the air.
TEST_P(MovementTest, FullTankHoversThenRunsDryJustBelowEmpty) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    Advance(1.2);  // refills from empty in a second
    EXPECT_FLOAT_EQ(a.kc->jetPackFuel(), 1.0f);
    a.feeder->input.jetpackDown = true;
    Advance(1.0);
    EXPECT_GT(a.feet().y, 1.0f);
    EXPECT_LT(a.motor->velocity().y, 3.3f);  // never faster than the hop
    EXPECT_NEAR(a.kc->jetPackFuel(), 2.0f / 3.0f, 0.03f);
    Advance(1.5);
    EXPECT_LT(std::abs(a.motor->velocity().y), 1.0f);
    EXPECT_LT(a.feet().y, 5.0f);
    Advance(0.6);
    EXPECT_LE(a.kc->jetPackFuel(), 0.0f);
    EXPECT_GT(a.kc->jetPackFuel(), -0.01f);
    a.feeder->input.jetpackDown = false;  // held, it would hop again as soon as it refuels
    Advance(1.5);
    EXPECT_TRUE(a.grounded());
    EXPECT_GT(a.kc->jetPackFuel(), 0.0f);  // refuelling starts on the ground
}

AVATAR_RATES(MovementTest);

}  // namespace
}  // namespace avatar_test
