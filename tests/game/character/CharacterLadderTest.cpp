#include <cmath>

#include "game/character/AvatarFixture.h"

namespace avatar_test {
namespace {

/// A 3 m ladder against a wall whose top is a floor; the avatar starts 2 m in front of it.
class LadderTest : public AvatarTest {
protected:
    static constexpr float kHeight = 3.0f;

    void SetUp() override {
        AvatarTest::SetUp();
        Floor();
        Box("upper", {0, kHeight * 0.5f, 6.1f}, {200, kHeight, 7.8f});  // z from 2.2 on
        MakeLadder({0, 0, 2.0f}, kHeight);                              // face at z = 2
    }

    /// Walks into the ladder and waits until the avatar holds it in the middle.
    Avatar OnLadder() {
        Avatar a = Settled({0, 0, 0});
        a.feeder->Stick(0, 1);
        EXPECT_TRUE(AdvanceUntil([&] { return a.kc->stateClimb() == CharacterKC::StateClimb::Middle; }, 2.0));
        return a;
    }
};

TEST_P(LadderTest, ClimbsToTheTopAndStepsOffOntoTheFloorAbove) {
    Avatar a = OnLadder();
    EXPECT_TRUE(a.climbing());
    EXPECT_FALSE(a.motor->solveMovementCollisions());
    EXPECT_NEAR(a.feet().z, 1.8f, 0.02f);  // held 0.2 m out from the face
    Advance(0.2);
    EXPECT_NEAR(a.motor->velocity().y, 5.0f, 1e-3f);
    ASSERT_TRUE(AdvanceUntil([&] { return !a.climbing(); }, 3.0));
    EXPECT_NEAR(a.feet().y, kHeight, 0.05f);
    EXPECT_NEAR(a.feet().z, 2.1f, 0.1f);  // released 0.1 m past the face
    EXPECT_TRUE(a.motor->solveMovementCollisions());
    Advance(0.5);
    EXPECT_TRUE(a.grounded());
    EXPECT_GT(a.feet().z, 3.0f);
    EXPECT_NEAR(a.feet().y, kHeight + KinematicCharacterMotor::kGap, 0.01f);
}

TEST_P(LadderTest, LetsGoAtTheFoot) {
    Avatar a = OnLadder();
    Advance(0.2);
    a.feeder->Stick(0, -1);
    ASSERT_TRUE(AdvanceUntil([&] { return !a.climbing(); }, 2.0));
    EXPECT_LT(a.feet().y, 0.1f);
    Advance(0.3);
    EXPECT_TRUE(a.grounded());
    EXPECT_LT(a.feet().z, 1.8f);  // walking away again, not re-grabbing
}

TEST_P(LadderTest, JumpPushesStraightOffTheFaceIntoNormalMovement) {
    Avatar a = OnLadder();
    Advance(0.2);
    a.feeder->Stick(0, 0);
    a.feeder->Press();
    ASSERT_TRUE(AdvanceUntil([&] { return !a.climbing(); }, 0.2));
    const Vector3 v = a.motor->velocity();
    EXPECT_NEAR(v.z, -4.5f, 0.05f);
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    Advance(0.1);
    EXPECT_LT(a.motor->velocity().y, 0.0f);  // gravity again
    Advance(1.0);
    EXPECT_TRUE(a.grounded());
    EXPECT_FALSE(a.climbing());
}

struct GrabCase {
    float degrees;  // stick direction off the ladder's face; NAN for no input
    bool grabs;
};

TEST_P(LadderTest, GrabsOnlyWhenWalkingIntoTheFace) {
    const GrabCase cases[] = {{0, true}, {80, true}, {100, false}, {NAN, false}};
    for (const GrabCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        Avatar a = Settled({0, 0, 1.55f});  // facing the ladder, 5 cm from its face
        if (!std::isnan(c.degrees)) a.feeder->Stick(std::sin(c.degrees * kDeg2Rad), std::cos(c.degrees * kDeg2Rad));
        Advance(0.1);
        EXPECT_EQ(a.climbing(), c.grabs);
        DestroyImmediate(a.character->gameObject());
    }
}

TEST_P(LadderTest, GrabsInMidAir) {
    Avatar a = Settled({0, 0, 0.5f});
    a.feeder->Press();
    Advance(0.15);
    a.feeder->Stick(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return a.climbing(); }, 1.0));
    EXPECT_GT(a.feet().y, 0.5f);
    Advance(0.3);
    EXPECT_TRUE(a.climbing());  // held, not falling
}

/// An avatar killed or moved while climbing comes back in normal movement, collisions on, at rest.
TEST_P(LadderTest, ReviveLeavesTheLadderAndRestoresCollisions) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "killed" : "moved");
        Avatar a = OnLadder();
        Advance(0.2);
        ASSERT_TRUE(a.climbing());
        if (dies) a.character->Kill();
        Advance(0.1);
        a.feeder->Stick(0, 0);
        a.character->Revive({10, 0.5f, -5}, kIdentity);
        EXPECT_FALSE(a.climbing());
        EXPECT_TRUE(a.motor->solveMovementCollisions());
        EXPECT_TRUE(a.motor->solveGrounding());
        EXPECT_EQ(a.motor->velocity(), Vector3(0.0f));
        Advance(0.5);
        EXPECT_TRUE(a.grounded());
        EXPECT_NEAR(a.feet().y, KinematicCharacterMotor::kGap, 0.01f);
        EXPECT_NEAR(a.feet().x, 10.0f, 1e-3f);
        a.feeder->Stick(1, 0);
        Advance(0.5);
        EXPECT_NEAR(a.speed(), 4.5f, 1e-3f);
        DestroyImmediate(a.character->gameObject());
    }
}

AVATAR_RATES(LadderTest);

}  // namespace
}  // namespace avatar_test
