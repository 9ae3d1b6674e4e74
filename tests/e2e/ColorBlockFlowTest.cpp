/*
 * Plays the color block game end to end by sending text commands and checking the JSON state that
 * comes back. One test lets the autopilot win on six seeds and samples how many avatars remain as
 * the rounds go by. The other walks the player off the floor twice, accepting the revive the first
 * time and refusing it the second. Both read the round number from the live scene object.
 */
#include <vector>

#include "ArenaFloorLaunch.h"
#include "engine/core/World.h"
#include "minigames/color_block/ColorBlock_Master.h"

namespace arena_floor {
namespace {

using ColorBlockFlowTest = ArenaFloorTest;

// Searched for on each call and not kept, because a refused revive loads the scene again. Null
// while the world holds none.
Game::ColorBlock_Master* Master() { return engine::World::current->FindObjectOfType<Game::ColorBlock_Master>(); }

TEST_F(ColorBlockFlowTest, TheAutopilotWinsOnEverySeedTriedAndOpponentsDropOutOnePerTwoRounds) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Open("ColorBlock", seed);
        std::vector<int> aliveAfterRound;  // opponents still standing as each round ends
        int round = -1;
        for (double t = 0; t < 140 && State()["result"].is_null(); t += 2.0) {
            const nlohmann::json state = Do("play 2");
            // Starting from -1 makes round 0 the first entry. The count is taken at the first poll
            // that sees a new index, so up to two seconds late.
            if (Master() != nullptr && Master()->roundIndex() != round) {
                round = Master()->roundIndex();
                aliveAfterRound.push_back(static_cast<int>(state["avatars"].size()));
            }
        }
        EXPECT_EQ(State()["result"], "win") << "seed " << seed << ": " << State().dump();
        EXPECT_EQ(State()["errors"], 0);
        // Opponent i walks to a wrong tile from round 2 i + 1 on: one falls every other round.
        ASSERT_GE(aliveAfterRound.size(), 10u);
        for (std::size_t r = 1; r < 10; ++r) {
            // Integer division gives pairs: rounds 1 and 2 expect 4, rounds 3 and 4 expect 3,
            // round 9 expects 0. One either way is accepted.
            const int expected = 5 - static_cast<int>((r + 1) / 2);
            EXPECT_LE(aliveAfterRound[r], expected + 1) << "seed " << seed << " after round " << r;
            EXPECT_GE(aliveAfterRound[r], expected - 1) << "seed " << seed << " after round " << r;
        }
    }
}

TEST_F(ColorBlockFlowTest, AFallOffersARevivePaidByAnAdAndARefusalStartsOver) {
    Open("ColorBlock");
    // Walk off the floor's edge.
    Do("stick 0 -1");
    ASSERT_TRUE(RunUntil(15, [](const nlohmann::json& s) { return s["result"] == "revive"; })) << State().dump();
    // A held stick would walk the revived player straight off again.
    Do("stick 0 0");
    const int round = Master()->roundIndex();
    ASSERT_TRUE(TapWhenReachable("Revive")) << State().dump();
    ASSERT_TRUE(RunUntil(6, [](const nlohmann::json& s) { return s["ad"] == "rewarded"; }));
    Do("wait 3.5");  // the reward is paid after three seconds
    ASSERT_TRUE(TapWhenReachable("CloseAd"));
    ASSERT_TRUE(RunUntil(3, [](const nlohmann::json& s) { return s["result"].is_null(); })) << State().dump();
    nlohmann::json state = State();
    EXPECT_TRUE(state["player"]["alive"].get<bool>());
    EXPECT_NEAR(state["player"]["position"][0].get<float>(), 0.0f, 0.5f);
    EXPECT_EQ(Master()->roundIndex(), round);  // the lost round again

    Do("stick 1 0");
    ASSERT_TRUE(RunUntil(15, [](const nlohmann::json& s) { return s["result"] == "revive"; })) << State().dump();
    Do("stick 0 0");
    ASSERT_TRUE(TapWhenReachable("Cancel"));
    // The refusal may show an interstitial; then the scene loads afresh.
    if (RunUntil(2, [](const nlohmann::json& s) { return !s["ad"].is_null(); })) {
        ASSERT_TRUE(TapWhenReachable("CloseAd"));
    }
    // The reads below need the new scene, so the load must be over, the object found and the old
    // "revive" result gone.
    ASSERT_TRUE(RunUntil(
        15, [](const nlohmann::json& s) { return !Loading() && Master() != nullptr && s["result"].is_null(); }));
    Do("wait 1");
    EXPECT_EQ(Master()->roundIndex(), 0);  // a fresh game
    EXPECT_TRUE(State()["player"]["alive"].get<bool>());
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace arena_floor
