#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "GameLaunch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/Character.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Character.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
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

INSTANTIATE_TEST_SUITE_P(Seeds, ParkourRaceTest, ::testing::ValuesIn(e2e::Seeds({7, 1234, 3, 42, 2027})));

}  // namespace
