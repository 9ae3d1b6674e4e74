#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/DataBladeBall.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using Game::BladeBall_Ball;
using LFramework::StaticBus;

/// A ball in an empty world with a player and a few opponents as bare markers.
class BallTest : public testing_support::EngineTest {
protected:
    BladeBall_Ball& MakeBall(float turnRate = 95.0f) {
        GameObject& object = GameObject::Create("Ball");
        object.SetTag("BladeBall_Ball");
        auto& body = object.Add<Rigidbody>({._isKinematic = true, ._useGravity = false});
        object.Add<SphereCollider>({._isTrigger = true, ._radius = 0.55f});
        _ball = &object.Add<BladeBall_Ball>({._rb = &body,
                                             ._player = &Marker("Player", {0, 0, -10}),
                                             ._baseRotateSpeed = turnRate,
                                             ._deviationAmount = 14.0f});
        return *_ball;
    }
    Transform& Marker(const std::string& name, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.transform();
    }
    Transform& Opponent(Vector3 at) {
        Transform& t = Marker("Opponent", at);
        _ball->AddTarget(t);
        return t;
    }
    void StartRound(bool tutorialDone = true) {
        Game::DataBladeBall::SetTutorialCompleted(tutorialDone);
        StaticBus<Game::Event_BladeBall_LevelStart>::Post(nullptr);
    }
    static void PassOn(Transform* from) {
        StaticBus<Game::Event_BladeBall_TargetRandom>::Post(Game::Event_BladeBall_TargetRandom(from, nullptr));
    }

    BladeBall_Ball* _ball = nullptr;
};

// The player's own pass never comes straight back, except the fifth random pass in a row, which
// comes for the player whatever the draw.
TEST_F(BallTest, TheFifthRandomPassInARowComesForThePlayer) {
    BladeBall_Ball& ball = MakeBall();
    Opponent({10, 0, 0});
    Opponent({-10, 0, 0});
    StartRound();
    for (int pass = 1; pass <= 4; ++pass) {
        PassOn(ball.player());
        EXPECT_FALSE(ball.targetsPlayer());
        EXPECT_EQ(ball.hitCount(), pass);
    }
    PassOn(ball.player());
    EXPECT_TRUE(ball.targetsPlayer());
    EXPECT_EQ(ball.hitCount(), 0);
}

TEST_F(BallTest, ReturnsAndSkillStrikesKeepTheCountAndTheSkillNeverAimsAtThePlayer) {
    BladeBall_Ball& ball = MakeBall();
    Transform& a = Opponent({10, 0, 0});
    Opponent({-10, 0, 0});
    StartRound();
    StaticBus<Game::Event_BladeBall_TargetPlayer>::Post(Game::Event_BladeBall_TargetPlayer(&a, nullptr));
    EXPECT_TRUE(ball.targetsPlayer());
    EXPECT_TRUE(ball.targetPlayer());
    EXPECT_EQ(ball.preTarget(), &a);
    PassOn(&a);
    const int count = ball.hitCount();
    StaticBus<Game::Event_BladeBall_Target>::Post(Game::Event_BladeBall_Target(&a, nullptr));
    EXPECT_EQ(ball.target(), &a);
    EXPECT_EQ(ball.hitCount(), count);
    for (int i = 0; i < 20; ++i) {
        StaticBus<Game::Event_BladeBall_SkillTarget>::Post(Game::Event_BladeBall_SkillTarget(nullptr));
        EXPECT_FALSE(ball.targetsPlayer());
        EXPECT_TRUE(ball.critHit());
        EXPECT_EQ(ball.hitCount(), count);
    }
}

TEST_F(BallTest, DeflectionsNeverPassTheCaps) {
    BladeBall_Ball& ball = MakeBall();
    Opponent({10, 0, 0});
    StartRound();
    for (int i = 0; i < 60; ++i) ball.Block(2.5f);
    EXPECT_FLOAT_EQ(ball.speed(), BladeBall_Ball::kMaxSpeed);
    EXPECT_FLOAT_EQ(ball.rotateSpeed(), BladeBall_Ball::kMaxRotateSpeed);
}

// With nobody left to chase, a pass parks the ball rather than drawing from an empty list; a pass
// to the player without an event object has no sender, so the block passes it on at random.
TEST_F(BallTest, NoCandidateParksAndASenderlessPassIsNoReturn) {
    BladeBall_Ball& ball = MakeBall();
    StartRound();
    PassOn(ball.player());
    EXPECT_FALSE(ball.canMove());
    EXPECT_EQ(ball.transform().position(), Vector3(0, 1, 0));
    StaticBus<Game::Event_BladeBall_SkillTarget>::Post(Game::Event_BladeBall_SkillTarget(nullptr));
    EXPECT_FALSE(ball.critHit());

    StaticBus<Game::Event_BladeBall_TargetPlayer>::Post(static_cast<Game::Event_BladeBall_TargetPlayer*>(nullptr));
    EXPECT_TRUE(ball.targetsPlayer());
    EXPECT_EQ(ball.preTarget(), nullptr);
    EXPECT_FALSE(ball.targetPlayer());

    // The delayed re-aim with nobody left at all parks too, rather than flying on at no one.
    StartRound();
    Destroy(ball.player()->gameObject());
    Frames(1, 0.02);
    ball.RandomTarget();
    EXPECT_EQ(ball.target(), nullptr);
    EXPECT_FALSE(ball.canMove());
    EXPECT_EQ(ball.transform().position(), Vector3(0, 1, 0));
}

TEST_F(BallTest, TheTutorialsFirstBallGoesToThePlayerAndADeathParksItThenReaimsAfterThreeSeconds) {
    BladeBall_Ball& ball = MakeBall();
    Opponent({10, 0, 0});
    StartRound(false);
    EXPECT_TRUE(ball.targetsPlayer());
    EXPECT_FLOAT_EQ(ball.speed(), 15.0f * 1.15f);
    ball.Respawn();
    EXPECT_FALSE(ball.canMove());
    Run(2.9);
    EXPECT_FLOAT_EQ(ball.speed(), 15.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(ball.speed(), 15.0f * 1.25f);  // re-aimed, still parked until the round starts
    EXPECT_FALSE(ball.canMove());
}

/// How the chase ends for a fighter standing still at `at`, the ball starting in the middle.
struct Chase {
    float turnRate;
    Vector3 at;
    bool reached;
};

// The widest turn of a round is the first aim: at the default turn rate its radius is 7.5 m, and a
// fighter standing inside that circle is circled for ever. The arena's rate closes every circle
// before the ball's reach (0.95 m) is passed, wherever the fighter stands.
TEST_F(BallTest, AtTheArenaTurnRateNoStandingFighterIsCircledForEver) {
    const Chase cases[] = {
        {95.0f, {3.0f, 0.0f, 1.0f}, false},   {95.0f, {-2.0f, 0.0f, -2.0f}, false},
        {860.0f, {3.0f, 0.0f, 1.0f}, true},   {860.0f, {-2.0f, 0.0f, -2.0f}, true},
        {860.0f, {0.5f, 0.0f, -0.5f}, true},  {860.0f, {12.0f, 0.0f, -11.0f}, true},
        {860.0f, {-14.0f, 0.0f, 3.0f}, true}, {860.0f, {1.5f, 0.0f, 0.0f}, true},
    };
    for (const Chase& c : cases) {
        BladeBall_Ball& ball = MakeBall(c.turnRate);
        Transform& fighter = Opponent(c.at);
        StartRound();
        while (ball.target() != &fighter) ball.RandomTarget();  // aim this one, as a round might
        const Vector3 chest = fighter.position() + Vector3(0, 1, 0);
        bool reached = false;
        for (int step = 0; step < 15 * 50 && !reached; ++step) {
            Frames(1, 0.02);
            const Vector3 p = ball.transform().position();
            reached = std::hypot(p.x - chest.x, p.z - chest.z) < 0.95f && std::abs(p.y - chest.y) < 0.9f;
        }
        EXPECT_EQ(reached, c.reached) << "turn " << c.turnRate << " at " << c.at.x << ", " << c.at.z;
        Destroy(ball.gameObject());
        Destroy(fighter.gameObject());
        Frames(1);
    }
}

}  // namespace
