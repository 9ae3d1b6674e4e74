#include <gtest/gtest.h>

#include "BladeBallFixture.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/Character.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBallLevels.h"
#include "minigames/blade_ball/BladeBall_AI_Character.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/BladeBall_Player.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace blade_ball_test {
namespace {

using Game::DataBladeBall;

constexpr int kTriesPerLevel = 4;
constexpr double kMatchSeconds = 240.0;

Game::BladeBall_Ball& Ball() { return *engine::World::current->FindObjectOfType<Game::BladeBall_Ball>(); }
Game::BladeBall_Player& Fighter() { return *engine::World::current->FindObjectOfType<Game::BladeBall_Player>(); }

class ArenaSeedTest : public ArenaTest, public ::testing::WithParamInterface<std::uint64_t> {};

// Every level and the first one past the end, where the list starts again while the caption
// keeps counting. A loss is retried by refusing the revive, as a player would.
TEST_P(ArenaSeedTest, AutopilotWinsEveryLevelAndTheOneAfter) {
    Launch(GetParam());
    const int levels = Game::FactoryBladeBall::levelCount();
    ASSERT_EQ(levels, 10);
    for (int level = 0; level <= levels; ++level) {
        bool won = false;
        for (int attempt = 0; attempt < kTriesPerLevel && !won; ++attempt) {
            const auto state = Do(fmt::format("play {}", kMatchSeconds));
            ASSERT_EQ(state["errors"], 0) << state.dump();
            const std::string result = Result(state);
            ASSERT_FALSE(result.empty()) << "level " << level + 1 << " did not end: " << state.dump();
            won = result == "win";
            if (!won) {
                driver().RunUntil(5.0, [&] { return driver().Tap("Cancel"); });
                ASSERT_TRUE(WaitForArena());
            }
        }
        ASSERT_TRUE(won) << "level " << level + 1 << " was lost " << kTriesPerLevel << " times";
        EXPECT_EQ(DataBladeBall::levelIndex(), level + 1);
        EXPECT_EQ(DataBladeBall::loseCount(), 0);
        driver().RunUntil(5.0, [&] { return driver().Tap("Continue"); });
        ASSERT_TRUE(WaitForArena());
        driver().Run(0.5);
        const auto texts = driver().State()["texts"];
        EXPECT_NE(std::find(texts.begin(), texts.end(), fmt::format("Level  {}", level + 2)), texts.end())
            << texts.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArenaSeedTest, ::testing::ValuesIn(e2e::Seeds({3, 1234, 77, 2027})));

// A new player who stands still and taps the prompt when time stops sends the first ball away.
TEST_F(ArenaTest, StandingNewPlayerBlocksTheFirstBallWithOneTap) {
    Launch(5);
    ASSERT_FALSE(DataBladeBall::tutorialCompleted());
    ASSERT_TRUE(driver().RunUntil(20.0, [] { return engine::GetTime().timeScale() == 0.0f; }));
    EXPECT_TRUE(Ball().targetsPlayer());
    ASSERT_TRUE(Do("tap TAP TO BLOCK!")["ok"]);
    EXPECT_TRUE(DataBladeBall::tutorialCompleted());
    EXPECT_EQ(engine::GetTime().timeScale(), 1.0f);
    EXPECT_FALSE(Ball().targetsPlayer()) << "the first ball was not blocked";
    driver().Run(1.0);
    EXPECT_TRUE(Do("wait 0")["result"].is_null());
}

// Standing still, the player is hit; a paid revive brings it back where it fell and the match goes
// on; a refusal starts the same level again. The level has an aimer, so the ball surely comes.
TEST_F(ArenaTest, LossPaidReviveAndRefusalWorkByTaps) {
    Launch(8);
    DataBladeBall::SetTutorialCompleted(true);
    DataBladeBall::SetLevelIndex(2);
    LFramework::SceneLoaderHelper::Reload();
    ASSERT_TRUE(WaitForArena());
    ASSERT_TRUE(driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); })) << "no way to refuse the offer";
    if (driver().RunUntil(3.0, [&] { return !Do("wait 0")["ad"].is_null(); })) {
        ASSERT_TRUE(driver().RunUntil(4.0, [&] { return driver().Tap("CloseAd"); }));
    }
    auto ended = [&] { return driver().RunUntil(120.0, [&] { return !Result(driver().State()).empty(); }); };
    ASSERT_TRUE(ended());
    ASSERT_EQ(Result(driver().State()), "revive");
    EXPECT_EQ(DataBladeBall::loseCount(), 1);
    ASSERT_TRUE(driver().RunUntil(2.0, [&] { return driver().Tap("Revive"); })) << driver().State().dump();
    driver().Run(3.2);  // a rewarded ad pays once it has been watched for 3 s
    ASSERT_TRUE(driver().RunUntil(2.0, [&] { return driver().Tap("CloseAd"); })) << driver().State().dump();
    ASSERT_TRUE(driver().RunUntil(3.0, [&] { return Result(driver().State()).empty(); }));
    EXPECT_LT(engine::Distance(Fighter().transform().position(), Fighter().lastPos()), 0.05f);
    ASSERT_TRUE(ended()) << "the match did not go on after the revive";
    ASSERT_EQ(Result(driver().State()), "revive");
    EXPECT_EQ(DataBladeBall::loseCount(), 2);
    ASSERT_TRUE(driver().RunUntil(2.0, [&] { return driver().Tap("Cancel"); }));
    ASSERT_TRUE(WaitForArena());
    EXPECT_EQ(DataBladeBall::levelIndex(), 2);
    EXPECT_TRUE(Result(Do("wait 1")).empty());
}

/// An arena past its tutorial, the weapon refused, the first round under way.
class ArenaRoundTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Launch(8);
        DataBladeBall::SetTutorialCompleted(true);
        LFramework::SceneLoaderHelper::Reload();
        ASSERT_TRUE(WaitForArena());
        ASSERT_TRUE(driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); }));
        if (driver().RunUntil(3.0, [&] { return !Do("wait 0")["ad"].is_null(); })) {
            ASSERT_TRUE(driver().RunUntil(4.0, [&] { return driver().Tap("CloseAd"); }));
        }
        ASSERT_TRUE(driver().RunUntil(6.0, [] { return Fighter().gameStart(); }));
    }
    /// The ball at rest in the middle, the player `before` metres short of it on the floor, facing it.
    static void StandBefore(float before) {
        Ball().Respawn();
        Game::Character& character = *Fighter().gameObject().Get<Game::Character>();
        const engine::Vector3 feet = character.transform().position();
        character.motor()->SetPositionAndRotation({0.0f, feet.y, -before}, engine::kIdentity, true);
        Ball().transform().SetPosition({0.0f, feet.y + 1.0f, 0.0f});
    }
    void Frame() { driver().Run(1.0 / 60.0); }
};

// The dash strikes the ball when its centre lies within reach of where the dash ends, on the
// floor four metres ahead: the ball at chest height 2.2 m further on is struck, 2.4 m is not.
TEST_F(ArenaRoundTest, TheDashStrikesABallWithinReachOfWhereItEnds) {
    const struct {
        float beyond;
        bool struck;
    } cases[] = {{2.2f, true}, {2.4f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beyond);
        driver().RunUntil(8.0, [] { return Fighter().skillCooldownLeft() <= 0.0f; });
        StandBefore(4.0f + c.beyond);
        ASSERT_TRUE(Do("tap Skill")["ok"]);
        EXPECT_EQ(Ball().critHit(), c.struck);
    }
}

// A desktop's mouse plays as the buttons do: a left click in the arena blocks, a right click
// strikes; a left click on a button is that button's alone.
TEST_F(ArenaRoundTest, AMouseBlocksWithALeftClickInTheArenaAndStrikesWithARightClick) {
    auto click = [this](engine::MouseButton button, engine::Vector2 at) {
        engine::Input& input = engine::Input::Get();
        const bool left = button == engine::MouseButton::Left;
        if (left) input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Down, engine::kMouseFinger, at});
        input.Queue(engine::MouseButtonEvent{button, true});
        Frame();
        if (left) input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Up, engine::kMouseFinger, at});
        input.Queue(engine::MouseButtonEvent{button, false});
        Frame();
    };
    StandBefore(10.0f);  // the ball at rest, out of reach
    click(engine::MouseButton::Left, {0.5f, 0.35f});
    EXPECT_GT(Fighter().blockCooldownLeft(), 0.0f) << "a left click in the arena swings";
    EXPECT_LE(Fighter().skillCooldownLeft(), 0.0f);
    click(engine::MouseButton::Right, {0.5f, 0.35f});
    EXPECT_GT(Fighter().skillCooldownLeft(), 0.0f) << "a right click strikes";

    driver().RunUntil(8.0, [] { return Fighter().skillCooldownLeft() <= 0.0f; });
    driver().Run(0.3);
    engine::Vector2 skill{-1.0f, -1.0f};
    const nlohmann::json state = driver().State();
    for (const auto& button : state["buttons"])
        if (button["name"] == "Skill") skill = {button["x"].get<float>(), button["y"].get<float>()};
    ASSERT_GE(skill.x, 0.0f) << "no skill button on screen: " << state["buttons"].dump();
    click(engine::MouseButton::Left, skill);
    EXPECT_GT(Fighter().skillCooldownLeft(), 0.0f) << "the skill button still strikes";
    EXPECT_LE(Fighter().blockCooldownLeft(), 0.0f) << "a click on a button is no block";
}

// The last opponents fall while the player lies dead (as a ball re-aimed in the middle may do):
// the paid revive then ends the match in a win, with the ball at rest.
TEST_F(ArenaTest, APaidReviveWithNoOpponentLeftEndsInAWin) {
    Launch(8);
    DataBladeBall::SetTutorialCompleted(true);
    LFramework::SceneLoaderHelper::Reload();
    ASSERT_TRUE(WaitForArena());
    ASSERT_TRUE(driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); }));
    if (driver().RunUntil(3.0, [&] { return !Do("wait 0")["ad"].is_null(); })) {
        ASSERT_TRUE(driver().RunUntil(4.0, [&] { return driver().Tap("CloseAd"); }));
    }
    ASSERT_TRUE(driver().RunUntil(120.0, [&] { return !Result(driver().State()).empty(); }));
    ASSERT_EQ(Result(driver().State()), "revive");
    const int level = DataBladeBall::levelIndex();
    // Every opponent left dies the way the ball kills one.
    for (auto* opponent : engine::World::current->FindObjectsOfType<Game::BladeBall_AI_Character>()) {
        Game::Character* character = opponent->gameObject().Get<Game::Character>();
        if (character == nullptr || character->state() == Game::CharacterState::Die) continue;
        character->Die();
        LFramework::StaticBus<Game::Event_BladeBall_AiDie>::Post(Game::Event_BladeBall_AiDie(character));
    }
    auto* manager = engine::World::current->FindObjectOfType<Game::BladeBall_Manager>();
    ASSERT_EQ(manager->enemiesLeft(), 0);
    EXPECT_EQ(DataBladeBall::levelIndex(), level + 1);
    ASSERT_TRUE(driver().RunUntil(2.0, [&] { return driver().Tap("Revive"); })) << driver().State().dump();
    driver().Run(3.2);
    ASSERT_TRUE(driver().RunUntil(2.0, [&] { return driver().Tap("CloseAd"); })) << driver().State().dump();
    ASSERT_TRUE(driver().RunUntil(8.0, [&] { return Result(driver().State()) == "win"; })) << driver().State().dump();
    driver().Run(5.0);
    EXPECT_EQ(Result(driver().State()), "win");
    EXPECT_EQ(Fighter().gameObject().Get<Game::Character>()->state(), Game::CharacterState::Normal);
    EXPECT_FALSE(Ball().targetsPlayer()) << "the ball goes on after the match";
    EXPECT_EQ(DataBladeBall::levelIndex(), level + 1);
}

}  // namespace
}  // namespace blade_ball_test
