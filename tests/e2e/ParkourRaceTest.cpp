#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "GameLaunch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/Character.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Character.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
#include "minigames/parkour_race/ParkourRace_GUI.h"
#include "minigames/parkour_race/ParkourRace_Level.h"
#include "minigames/parkour_race/ParkourRace_Master.h"

namespace {

using Game::ParkourRace_Character;

/// The real game from the splash, the race opened from its home tile and played by the autopilot
/// with fingers alone, on one seed per run.
class ParkourRaceTest : public e2e::GameTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch({.seed = GetParam()});
    }

    /// The runners still racing after the player's result, until both stand on the finish; gives
    /// each one's arrival on the virtual clock, or an empty list when one is not in by then. An ad
    /// that comes up meanwhile holds the game, so it is closed as a player would.
    std::vector<double> RunnersFinish(double seconds) {
        std::map<const ParkourRace_Character*, double> arrived;
        const auto finished = [&arrived] {
            const Game::ParkourRace_Level* level = Game::ParkourRace_Static::level();
            for (auto* racer : engine::World::current->FindObjectsOfType<ParkourRace_Character>()) {
                const bool runner = racer->character() && !racer->character()->isPlayer();
                if (runner && level && racer->checkpoint() == level->last())
                    arrived.emplace(racer, engine::GetTime().time());
            }
            return arrived.size() == 2;
        };
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (!driver().State()["ad"].is_null()) {
                driver().RunUntil(6.0, [this] { return driver().Tap("CloseAd"); });
                continue;
            }
            if (driver().RunUntil(0.1, finished)) break;
        }
        std::vector<double> times;
        if (arrived.size() == 2)
            for (const auto& [racer, time] : arrived) times.push_back(time);
        std::sort(times.begin(), times.end());
        return times;
    }

    /// The next race counting down, once the ad that a result button may bring is closed.
    bool RaceReady() {
        return driver().RunUntil(30.0, [this] {
            if (!driver().State()["ad"].is_null()) driver().Tap("CloseAd");
            const auto* master = engine::World::current->FindObjectOfType<Game::ParkourRace_Master>();
            return master && master->isInitialized() && !Loading();
        });
    }
};

TEST_P(ParkourRaceTest, TheAutopilotWinsSixRacesInARowAndTheRunnersFinishEachALittleBehind) {
    Do("open ParkourRace");
    int retries = 0;
    for (int race = 0; race < 6; ++race) {
        ASSERT_TRUE(RaceReady()) << driver().State().dump();
        // The sixth race is the first level again, under a label that keeps counting.
        EXPECT_EQ(Game::DataParkourRace::levelIndex(), race);
        EXPECT_EQ(Game::ParkourRace_Static::level()->gameObject().name(),
                  race == 5 ? "Level01" : "Level0" + std::to_string(race + 1));
        const double start = engine::GetTime().time();
        nlohmann::json state = Do("play 150");
        if (state["result"] == "lose" && retries < 2) {
            ++retries;
            --race;
            Do("tap Retry");
            continue;
        }
        ASSERT_EQ(state["result"], "win") << "race " << race + 1 << ": " << state.dump();
        const double won = engine::GetTime().time() - start;
        const std::vector<double> runners = RunnersFinish(90.0);
        ASSERT_EQ(runners.size(), 2u) << "race " << race + 1 << ": a runner did not reach the finish";
        // The player crossed the line a second before the win view.
        const double behind = runners[0] - start - (won - 1.0);
        std::printf("race %d: autopilot %.1f s, runners %.1f s and %.1f s behind\n", race + 1, won - 1.0, behind,
                    runners[1] - start - (won - 1.0));
        EXPECT_GT(behind, 0.0);
        EXPECT_LE(behind, 10.0) << "race " << race + 1 << ": the first runner is far behind";
        EXPECT_GE(won, 45.0 - 5.0);
        EXPECT_LE(won, 90.0);
        EXPECT_EQ(state["errors"], 0);
        Do("tap Continue");
    }
    EXPECT_LE(retries, 2);
    EXPECT_EQ(Game::DataParkourRace::levelIndex(), 6);
}

TEST_P(ParkourRaceTest, RacersStandStillUntilGoAndAPlayerBehindARunnerLoses) {
    Do("open ParkourRace");
    const auto racers = [] { return engine::World::current->FindObjectsOfType<ParkourRace_Character>(); };
    ASSERT_TRUE(driver().RunUntil(10.0, [&] { return racers().size() == 3; }));
    const auto* master = engine::World::current->FindObjectOfType<Game::ParkourRace_Master>();
    driver().Run(0.6);  // a runner set down a little above the pad has landed
    std::vector<engine::Vector3> placed;
    for (auto* racer : racers()) placed.push_back(racer->character()->transform().position());
    for (;;) {
        driver().Run(0.25);
        if (master->isInitialized()) break;
        const auto now = racers();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const engine::Transform& t = now[i]->character()->transform();
            EXPECT_LT(glm::distance(t.position(), placed[i]), 0.05f) << "racer " << i << " moved before GO!";
            EXPECT_GT(glm::dot(t.rotation() * engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0)), 0.99f)
                << "racer " << i << " is not upright";
        }
    }
    // Standing on the start pad while both runners go round and arrive.
    EXPECT_EQ(RunnersFinish(120.0).size(), 2u);
    const nlohmann::json state = Do("play 150");
    EXPECT_EQ(state["result"], "lose") << state.dump();
    EXPECT_EQ(Game::DataParkourRace::levelIndex(), 0);
}

// Released at GO, a racer whose motor stops later (a death, the result) still falls upright
// when something knocks it, as every stopped avatar does.
TEST_P(ParkourRaceTest, RacersLetGoAtGoStayUprightWhenKnockedOnceStopped) {
    Do("open ParkourRace");
    const auto* master = engine::World::current->FindObjectOfType<Game::ParkourRace_Master>();
    ASSERT_TRUE(driver().RunUntil(15.0, [&] { return master && master->isInitialized(); }));
    driver().Run(0.5);
    const auto racers = engine::World::current->FindObjectsOfType<ParkourRace_Character>();
    ASSERT_EQ(racers.size(), 3u);
    for (auto* racer : racers) {
        Game::Character& character = *racer->character();
        character.Die();  // as a kill part would
        // A sweeper's blow at shoulder height.
        auto* body = character.gameObject().Get<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        driver().Run(0.05);
        body->AddForceAtPosition({6, 0, 3}, character.transform().position() + engine::Vector3(0, 1.5f, 0),
                                 engine::ForceMode::Impulse);
    }
    driver().Run(1.0);  // still before the respawn
    for (std::size_t i = 0; i < racers.size(); ++i) {
        const engine::Transform& t = racers[i]->character()->transform();
        EXPECT_GT(glm::dot(t.rotation() * engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0)), 0.99f)
            << "racer " << i << " tipped over";
    }
}

/// The race opened once, on one seed: its screens and its respawns.
class RaceFlowTest : public e2e::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch({.seed = 7});
        Do("open ParkourRace");
        ASSERT_TRUE(driver().RunUntil(10.0, [] { return Racers().size() == 3; }));
        master = engine::World::current->FindObjectOfType<Game::ParkourRace_Master>();
        strip = master->gui()->progress();
        level = Game::ParkourRace_Static::level();
    }
    static std::vector<ParkourRace_Character*> Racers() {
        return engine::World::current->FindObjectsOfType<ParkourRace_Character>();
    }
    static ParkourRace_Character* Runner(int n) {
        for (auto* racer : Racers())
            if (!racer->character()->isPlayer() && n-- == 0) return racer;
        return nullptr;
    }
    static ParkourRace_Character* You() {
        for (auto* racer : Racers())
            if (racer->character()->isPlayer()) return racer;
        return nullptr;
    }
    float X(const ParkourRace_Character* racer) const {
        for (const auto& item : strip->items())
            if (item && item->character() == racer) return item->rectTransform()->anchoredPosition().x;
        return -1.0f;
    }
    static void Reach(Game::ParkourRace_Checkpoint& pad, ParkourRace_Character& racer) {
        LFramework::StaticBus<Game::Event_ParkourRace_Checkpoint>::Post(
            Game::Event_ParkourRace_Checkpoint(pad, *racer.character()));
    }
    Game::ParkourRace_Checkpoint& Pad(std::size_t i) const { return *level->checkpoints()[i]; }

    const Game::ParkourRace_Master* master = nullptr;
    Game::ParkourRace_GUI_Progress* strip = nullptr;
    Game::ParkourRace_Level* level = nullptr;
};

// Until GO the faces wait at the strip's left end; then each goes by its straight-line distances
// to the end pads, and a racer whose pad is the finish is at the right end wherever it stands.
TEST_F(RaceFlowTest, TheProgressStripPlacesEachRacerFromGoOn) {
    ASSERT_EQ(strip->items().size(), 3u);
    driver().Run(0.8);  // the runners have landed a metre beside the start pad
    ASSERT_FALSE(master->isInitialized());
    for (auto* racer : Racers()) EXPECT_EQ(X(racer), 0.0f);
    ASSERT_TRUE(driver().RunUntil(6.0, [&] { return master->isInitialized(); }));
    const float width = strip->width();
    ASSERT_GT(width, 0.0f);

    const engine::Vector3 from = level->first()->transform().position();
    const engine::Vector3 to = level->last()->transform().position();
    Runner(0)->character()->motor()->SetPosition(from + (to - from) * 0.5f, true);
    driver().Run(1.0 / 60.0);
    EXPECT_NEAR(X(Runner(0)), width * 0.5f, width * 0.01f);

    Reach(*level->last(), *Runner(1));
    driver().Run(1.0 / 60.0);
    EXPECT_FLOAT_EQ(X(Runner(1)), width);
    EXPECT_LT(X(You()), width * 0.1f) << "the player still stands at the start";
}

// A racer comes back after the revive delay at the furthest pad it reached, whatever pad it
// touched since; the player and the runners alike.
TEST_F(RaceFlowTest, AFallenRacerComesBackOnTheFurthestPadItReached) {
    ASSERT_TRUE(driver().RunUntil(6.0, [&] { return master->isInitialized(); }));
    ASSERT_GE(level->checkpoints().size(), 5u);
    for (ParkourRace_Character* racer : {You(), Runner(0)}) {
        SCOPED_TRACE(racer->character()->isPlayer() ? "player" : "runner");
        for (std::size_t i : {1u, 2u, 4u, 2u}) Reach(Pad(i), *racer);
        EXPECT_EQ(racer->checkpoint(), &Pad(4));
        racer->character()->Die();
        driver().Run(1.9);
        EXPECT_EQ(racer->character()->state(), Game::CharacterState::Die);
        driver().Run(0.2);
        ASSERT_EQ(racer->character()->state(), Game::CharacterState::Normal);
        const engine::Vector3 at = racer->character()->transform().position();
        EXPECT_LT(engine::Distance(at, Pad(4).transform().position() + engine::Vector3(0, 1, 0)), 0.5f);
        CloseComingAd(0.5);  // the player's death may ask for a break
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ParkourRaceTest, ::testing::ValuesIn(e2e::Seeds({7, 1234, 3, 42, 2027})));

}  // namespace
