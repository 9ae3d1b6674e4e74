/*
 * Plays the lava mini-game end to end through driver commands and taps, then checks both the
 * reported JSON state and the game's own static data. One test lets the autopilot win five rounds
 * in a row for each seed; the other leaves the player idle so the lava catches it twice, accepting
 * the revive first and refusing it second. Both poll with time limits, because loading, ads and
 * result views arrive some frames after the tap that causes them.
 */
#include <string>
#include <vector>

#include "ArenaFloorLaunch.h"
#include "engine/core/World.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Raiser.h"

namespace arena_floor {
namespace {

using LavaFlowTest = ArenaFloorTest;

// The state must already hold "views": a lookup on const JSON cannot add a missing key.
bool HasView(const nlohmann::json& state, const std::string& name) {
    for (const auto& view : state["views"])
        if (view == name) return true;
    return false;
}

// With no raiser or lava platform in the current world it gives -1e9, far below any real height.
float LavaHeight() {
    auto* raiser = engine::World::current->FindObjectOfType<Game::TheFloorIsLava_Raiser>();
    return raiser && raiser->platformLava() ? raiser->platformLava()->position().y : -1e9f;
}

class LavaSeedTest : public LavaFlowTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(LavaSeedTest, TheAutopilotWinsEveryMapInTurnAndEachWinPutsTheNextMapInTheMiddle) {
    Open("TheFloorIsLava", GetParam());
    for (int round = 0; round < 5; ++round) {
        // The play command runs only if no map was chosen within 20 seconds.
        ASSERT_TRUE(
            RunUntil(20, [](const nlohmann::json&) { return Game::TheFloorIsLava_Static::levelConfig() != nullptr; }) ||
            Do("play 20")["ok"].get<bool>());
        const nlohmann::json result = Do("play 120");
        ASSERT_EQ(result["result"], "win") << "round " << round << ": " << result.dump();
        // The runners climbed too: most are alive at the end, and every one alive stands above the lava.
        EXPECT_GE(result["avatars"].size(), 3u) << "round " << round;
        for (const auto& runner : result["avatars"]) EXPECT_GT(runner[1].get<float>(), 10.0f) << "round " << round;
        ASSERT_TRUE(TapWhenReachable("Continue", 6.0));
        // An ad is optional here: two seconds without one simply moves on.
        if (RunUntil(2, [](const nlohmann::json& s) { return !s["ad"].is_null(); })) {
            ASSERT_TRUE(TapWhenReachable("CloseAd"));
        }
        // The result must be null again, or the next round could start on the previous win.
        ASSERT_TRUE(RunUntil(15, [](const nlohmann::json& s) {
            return !Loading() && s["result"].is_null() && HasView(s, "TheFloorIsLava_GUI");
        }));
    }
    EXPECT_EQ(Game::DataTheFloorIsLava::winCount(), 5);
    // In five rounds, a map served twice would leave another one uncompleted.
    for (const char* map : {"playground", "city_block", "castle", "ship", "forest"})
        EXPECT_TRUE(Game::DataTheFloorIsLava::GetLevelData(map).isCompleted()) << map;
    EXPECT_EQ(State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LavaSeedTest, ::testing::ValuesIn(e2e::Seeds({11, 29, 4242})));

TEST_F(LavaFlowTest, StandingInTheLavaOffersARevivePaidByAnAdLowersItAndARefusalReplaysTheMap) {
    Open("TheFloorIsLava");
    // Start the middle map by tapping its card, then stand on the floor.
    ASSERT_TRUE(RunUntil(12, [](const nlohmann::json& s) {
        for (const auto& button : s["buttons"])
            if (button["caption"] == "Playground") return true;
        return false;
    })) << State().dump();
    ASSERT_TRUE(Do("tap Playground")["ok"].get<bool>());
    ASSERT_TRUE(RunUntil(40, [](const nlohmann::json& s) { return s["result"] == "revive"; })) << State().dump();
    // Baseline for the drop: lava stopped at 12 must read below 3 after the revive.
    const float stopped = LavaHeight();
    ASSERT_TRUE(TapWhenReachable("Revive"));
    ASSERT_TRUE(RunUntil(6, [](const nlohmann::json& s) { return s["ad"] == "rewarded"; }));
    Do("wait 3.5");
    ASSERT_TRUE(TapWhenReachable("CloseAd"));
    ASSERT_TRUE(RunUntil(3, [](const nlohmann::json& s) { return s["result"].is_null(); }));
    EXPECT_TRUE(State()["player"]["alive"].get<bool>());
    EXPECT_LT(LavaHeight(), stopped - 9.0f);  // ten metres down, already rising again

    // No input is sent after the revive, so the rising lava reaches the player again.
    ASSERT_TRUE(RunUntil(40, [](const nlohmann::json& s) { return s["result"] == "revive"; })) << State().dump();
    ASSERT_TRUE(TapWhenReachable("Cancel"));
    if (RunUntil(2, [](const nlohmann::json& s) { return !s["ad"].is_null(); })) {
        ASSERT_TRUE(TapWhenReachable("CloseAd"));
    }
    // The same map again, straight away: no carousel this time.
    ASSERT_TRUE(RunUntil(15, [](const nlohmann::json& s) {
        return !Loading() && s["result"].is_null() && HasView(s, "TheFloorIsLava_GUI");
    }));
    // Gives a carousel time to appear before its absence is checked.
    Do("wait 3");
    EXPECT_FALSE(HasView(State(), "TheFloorIsLava_LevelSelection"));
    // Asserted, not expected, because the next line dereferences it.
    ASSERT_NE(Game::TheFloorIsLava_Static::levelConfig(), nullptr);
    EXPECT_EQ(Game::TheFloorIsLava_Static::levelConfig()->name(), "playground");
    EXPECT_EQ(Game::DataTheFloorIsLava::winCount(), 0);
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace arena_floor
