#include <algorithm>
#include <string>

#include "GameLaunch.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"

namespace {

/// A new player's whole life with the game, by fingers alone: every mini-game played to its end,
/// the game closed and opened again between them, and the home screen's badges to show for it.
class PlayerLifeTest : public e2e::GameTest {
protected:
    /// Rounds are played until `wins` are won. A lost round is played again as a player would: the
    /// revive refused, then Retry; ads on the way are closed.
    void WinRounds(const std::string& game, int wins, double secondsPerRound, int tries) {
        const std::string scene = "MiniGame_" + game;
        int won = 0;
        for (int round = 0; won < wins && round < tries; ++round) {
            ASSERT_TRUE(RunUntil(40,
                                 [&](const nlohmann::json& s) {
                                     if (s["ad"].is_string()) driver().Tap("CloseAd");
                                     return s["scene"] == scene && !Loading() && s["ad"].is_null();
                                 }))
                << game << ": " << State().dump();
            const nlohmann::json state = Do("play " + std::to_string(secondsPerRound));
            ASSERT_EQ(state["errors"], 0) << game << ": " << state.dump();
            if (state["result"] == "win") {
                ++won;
                if (won < wins) {
                    ASSERT_TRUE(TapWhenReachable("Continue", 8)) << game << ": " << State().dump();
                }
                continue;
            }
            ASSERT_TRUE(state["result"].is_string()) << game << ": a round did not end: " << state.dump();
            if (state["result"] == "revive") {
                ASSERT_TRUE(TapWhenReachable("Cancel", 8)) << State().dump();
            }
            // Some games then show their lose view, others start the round again by themselves.
            if (!TapWhenReachable("Retry", 6)) TapWhenReachable("Continue", 1);
        }
        ASSERT_EQ(won, wins) << game << ": " << won << " of " << wins << " rounds won in " << tries << " tries";
    }

    void Finish(const std::string& game) {
        Launch({.seed = 2027});
        Do("open " + game);
        if (game == "TowerOfHell") {
            Do("play 900");
            EXPECT_EQ(Game::DataTowerOfHell::checkpointIndex().value(),
                      Game::FactoryTowerOfHell::checkpointCount() - 1);
        } else if (game == "ParkourRace") {
            WinRounds(game, 5, 150, 8);
        } else if (game == "BladeBall") {
            WinRounds(game, 10, 240, 20);
        } else if (game == "TheFloorIsLava") {
            WinRounds(game, 5, 150, 8);
        } else if (game == "ColorBlock") {
            WinRounds(game, 1, 240, 3);
        } else {
            WinRounds(game, 1, 2400, 1);  // a course, from its first pad to the win
        }
        EXPECT_EQ(State()["errors"], 0) << game;
        Quit();
    }
};

TEST_F(PlayerLifeTest, ANewPlayerFinishesEveryMiniGameAcrossRelaunchesAndEveryBadgeIsComplete) {
    for (const char* game : {"EasyObby", "TheFloorIsLava", "TowerOfHell", "BladeBall", "ParkourRace", "ColorBlock",
                             "GrowObby", "HorrorObby", "LavaObby", "NoelObby", "NoJumpObby"}) {
        Finish(game);
        if (HasFatalFailure()) return;
    }
    Launch();
    ASSERT_TRUE(WaitForScene("Home")) << State().dump();
    Do("wait 2");
    const nlohmann::json texts = State()["texts"];
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "DONE"), 10) << texts.dump();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const nlohmann::json& t) { return t.get<std::string>().starts_with("Progress:"); }),
              0)
        << "the colour game has no badge and every other one is complete: " << texts.dump();
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
