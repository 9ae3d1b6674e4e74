#include <gtest/gtest.h>

#include <set>

#include "BladeBallFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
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
        ASSERT_NO_FATAL_FAILURE(EnterFirstRound(8));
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

/// Whether any active text on screen is `text`, or (with `prefix`) starts with it.
bool Shows(const nlohmann::json& state, const std::string& text, bool prefix = false) {
    for (const auto& t : state["texts"]) {
        const std::string shown = t.get<std::string>();
        if (prefix ? shown.rfind(text, 0) == 0 : shown == text) return true;
    }
    return false;
}

/// An opponent dies as the ball kills one: its avatar dies and the news goes out.
void Kill(Game::BladeBall_AI_Character& opponent) {
    Game::Character* character = opponent.gameObject().Get<Game::Character>();
    character->Die();
    LFramework::StaticBus<Game::Event_BladeBall_AiDie>::Post(Game::Event_BladeBall_AiDie(character));
}

// A fourth level after two lost matches: weaker opponents, the caption, the countdown, the counter
// and the kill feed as they fall, SOLO for the last one, and the win booked at the end. A deflection
// spends an opponent's budget; another's death refills it.
TEST_F(ArenaTest, AMatchReadsOutItsCountdownCounterAndDeaths) {
    Launch(8);
    DataBladeBall::SetTutorialCompleted(true);
    DataBladeBall::SetLevelIndex(3);  // Normal_2, Normal_2, Normal_1, Target_1
    DataBladeBall::SetLoseCount(2);
    LFramework::SceneLoaderHelper::Reload();
    ASSERT_TRUE(WaitForArena());
    auto opponents = engine::World::current->FindObjectsOfType<Game::BladeBall_AI_Character>();
    ASSERT_EQ(opponents.size(), 4u);
    std::multiset<Game::AIType> types;
    for (auto* o : opponents) {
        types.insert(o->type());
        const auto t = static_cast<std::size_t>(o->type());
        EXPECT_GE(o->hitBase(), Game::BladeBall_AI_Character::kBudgetMin[t]);
        EXPECT_LT(o->hitBase(), Game::BladeBall_AI_Character::kBudgetEnd[t]);
    }
    using Game::AIType;
    EXPECT_EQ(types, (std::multiset<AIType>{AIType::Normal_1, AIType::Normal_1, AIType::Normal_1, AIType::Target_1}));
    nlohmann::json state = Do("wait 0");
    EXPECT_TRUE(Shows(state, "Level  4")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "4/4")) << state["texts"].dump();

    ASSERT_TRUE(driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); }));
    for (const char* text : {"Game ready in:  3", "Game ready in:  2", "Game ready in:  1", "Start !"}) {
        EXPECT_TRUE(driver().RunUntil(1.5, [&] {
            if (!Do("wait 0")["ad"].is_null()) driver().Tap("CloseAd");
            return Shows(driver().State(), text);
        })) << text;
    }
    EXPECT_TRUE(driver().RunUntil(1.5, [&] { return !Shows(driver().State(), "Start !"); }));

    // A deflection spends a Normal_1's only one; another opponent's death gives it back.
    Game::BladeBall_AI_Character* spender = nullptr;
    for (auto* o : opponents)
        if (o->type() == AIType::Normal_1 && spender == nullptr) spender = o;
    LFramework::StaticBus<Game::Event_BladeBall_Target>::Post(
        Game::Event_BladeBall_Target(&spender->transform(), nullptr));
    spender->OnTriggerEntered(*Ball().gameObject().Get<engine::Collider>());
    EXPECT_EQ(spender->hit(), 0);
    EXPECT_NE(Ball().target(), &spender->transform()) << "the deflected ball went on";
    std::vector<Game::BladeBall_AI_Character*> others;
    for (auto* o : opponents)
        if (o != spender) others.push_back(o);

    Kill(*others[0]);
    state = Do("wait 0.1");
    EXPECT_EQ(spender->hit(), 1);
    EXPECT_TRUE(Shows(state, "3/4")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "Player", true)) << "no kill feed: " << state["texts"].dump();
    Kill(*others[1]);
    state = Do("wait 0.1");
    EXPECT_TRUE(Shows(state, "2/4")) << state["texts"].dump();
    Kill(*others[2]);
    state = Do("wait 0.1");
    EXPECT_TRUE(Shows(state, "SOLO")) << state["texts"].dump();
    EXPECT_FALSE(Shows(state, "1/4")) << "the counter hides for the last one";
    state = Do("wait 3");
    EXPECT_FALSE(Shows(state, "SOLO"));
    Kill(*spender);
    EXPECT_EQ(DataBladeBall::levelIndex(), 4);
    EXPECT_EQ(DataBladeBall::loseCount(), 0);
    EXPECT_TRUE(driver().RunUntil(3.0, [&] { return Result(driver().State()) == "win"; })) << driver().State().dump();
}

// The sword offer shows its two swords a second in and the refusal two seconds after them; a
// choice whose ad does not come leaves the offer up and the match waiting, and no thanks starts it.
TEST_F(ArenaTest, TheWeaponOfferWaitsOutItsRefusalAndSurvivesAMissingAd) {
    GameTest::Launch({.seed = 8, .settings = {{"ads", "no-fill"}}});
    Do("open BladeBall");
    DataBladeBall::SetTutorialCompleted(true);
    LFramework::SceneLoaderHelper::Reload();
    ASSERT_TRUE(WaitForArena());
    const auto reachable = [&](const char* name) {
        const nlohmann::json state = driver().State();
        for (const auto& button : state["buttons"])
            if (button["name"] == name) return true;
        return false;
    };
    ASSERT_TRUE(driver().RunUntil(3.0, [&] { return reachable("Option1") && reachable("Option2"); }));
    const double swords = engine::GetTime().unscaledTime();
    EXPECT_FALSE(reachable("NoThanks"));
    ASSERT_TRUE(driver().RunUntil(3.0, [&] { return reachable("NoThanks"); }));
    // Two seconds after the swords' pop, less what the loading screen still covered of theirs.
    EXPECT_GT(engine::GetTime().unscaledTime() - swords, 1.5);

    auto* manager = engine::World::current->FindObjectOfType<Game::BladeBall_Manager>();
    ASSERT_TRUE(Do("tap Option1")["ok"]);
    const nlohmann::json state = Do("wait 0.6");
    EXPECT_TRUE(Shows(state, "No ads available at the moment, try again later!")) << state["texts"].dump();
    EXPECT_TRUE(reachable("Option2")) << "the offer closed";
    EXPECT_FALSE(manager->started());
    ASSERT_TRUE(Do("tap NoThanks")["ok"]);
    EXPECT_TRUE(manager->started());
    driver().Run(0.7);
    EXPECT_FALSE(reachable("Option1") || reachable("NoThanks")) << "the offer stayed";
}

// The last opponents fall while the player lies dead (as a ball re-aimed in the middle may do):
// the paid revive then ends the match in a win, with the ball at rest.
TEST_F(ArenaTest, APaidReviveWithNoOpponentLeftEndsInAWin) {
    ASSERT_NO_FATAL_FAILURE(EnterFirstRound(8));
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
