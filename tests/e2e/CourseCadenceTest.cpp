#include <algorithm>
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/easy_obby/EasyObbySaves.h"

namespace {

/// What a course shows between pads, and the death view's skip, seen by a player.
class CourseCadenceTest : public e2e::GameTest {
protected:
    /// Puts the player on pad `index` as its trigger would, then says what came up: the top view,
    /// "interstitial" for an ad, or "" for nothing. Whatever came up is closed by a finger.
    std::string Reach(int index) {
        Do("wait 41");  // the ads' own spacing between interstitials
        auto* player = engine::World::current->FindObjectOfType<Game::Player>();
        EXPECT_NE(player, nullptr);
        if (player == nullptr) return "no player";
        auto* tracker = player->character()->gameObject().Get<Game::EasyObby_Character>();
        tracker->SetCheckpointCurrent(Game::EasyObby_StageManager::CheckpointAt(index));
        Do("wait 1.5");
        nlohmann::json state = State();
        // An interstitial waits behind the ad break for its two seconds of game time.
        const bool breakFirst = state["adBreak"] == "full" && state["ad"].is_null();
        if (breakFirst) {
            EXPECT_TRUE(RunUntil(0.6, [](const nlohmann::json& s) { return s["ad"].is_string(); })) << State().dump();
            state = State();
        }
        std::string shown = state["ad"].is_string() ? state["ad"].get<std::string>() : TopView(state);
        if (shown == "interstitial") {
            EXPECT_TRUE(breakFirst) << "no ad break before the interstitial";
        }
        DismissAll();
        return shown == kHud ? "" : shown;
    }
    /// Closes views and ads as a player would until only the course's HUD is left; closing one
    /// may bring up the next (the unlock view's close shows an interstitial, after the ad break).
    void DismissAll() {
        for (int i = 0; i < 6; ++i) {
            const nlohmann::json state = State();
            if (!state["adBreak"].is_null()) {
                EXPECT_TRUE(RunUntil(2.5, [](const nlohmann::json& s) { return s["ad"].is_string(); }))
                    << "the ad break gave way to no ad: " << State().dump();
                continue;
            }
            if (state["ad"].is_string()) {
                Do("wait 6");
                EXPECT_TRUE(TapWhenReachable("CloseAd")) << state.dump();
            } else if (TopView(state) != kHud) {
                const bool closed = TapWhenReachable("Close", 2) || TapWhenReachable("Continue", 0.1) ||
                                    TapWhenReachable("RateBad", 0.1);
                EXPECT_TRUE(closed) << state.dump();
            }
            Do("wait 2");
            const nlohmann::json after = State();
            if (TopView(after) == kHud && after["ad"].is_null() && after["adBreak"].is_null()) return;
        }
        ADD_FAILURE() << "still not back in play: " << State().dump();
    }
    void Open(const std::string& course) {
        Do("open " + course);
        Do("wait 61");  // no interstitial in a launch's first minute
    }

    static constexpr const char* kHud = "EasyObby_GUI";
    static constexpr const char* kUnlock = "CharacterSkinUnlockView";
    static constexpr const char* kAttention = "AttentionView";
};

TEST_F(CourseCadenceTest, AttentionComesAtThe3rd8thAnd13thBreakAcrossCoursesAndTheRatingOnceAtPad10) {
    Launch();
    Open("EasyObby");
    std::vector<std::string> shown;
    for (int pad = 1; pad <= 11; ++pad) shown.push_back(Reach(pad));
    const std::vector<std::string> expected = {kUnlock, kUnlock,    kAttention, kUnlock,      kUnlock, kUnlock,
                                               kUnlock, kAttention, kUnlock,    "RatingView", kUnlock};
    EXPECT_EQ(shown, expected);

    // The counter is one for every course: the 13th break, in another course, is an attention view.
    Quit();
    Launch();
    Open("HorrorObby");
    EXPECT_EQ(Reach(1), kUnlock);
    EXPECT_EQ(Reach(2), kUnlock);
    EXPECT_EQ(Reach(3), kAttention);
    EXPECT_EQ(Reach(4), kUnlock);

    // With the unlock switched off remotely, the breaks are ads.
    Quit();
    Launch({.settings = {{"remoteConfig", {{"characterSkinUnlockEnable", "false"}}}}});
    Open("HorrorObby");
    EXPECT_EQ(Reach(5), "interstitial");
    EXPECT_EQ(Game::DataHorrorObby::checkpointIndex().value(), 5);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(CourseCadenceTest, TheDeathViewsSkipArrivesAfterTheViewHasClosed) {
    Launch();
    Open("EasyObby");
    Do("stick 1 0");  // off the first pad's edge and down
    ASSERT_TRUE(RunUntil(8, [](const nlohmann::json& s) { return TopView(s) == "EasyObby_GUI_Die"; }))
        << State().dump();
    Do("stick 0 0");
    ASSERT_TRUE(TapWhenReachable("SkipStage"));
    ASSERT_TRUE(RunUntil(2, [](const nlohmann::json& s) { return s["ad"] == "rewarded"; })) << State().dump();
    EXPECT_EQ(TopView(State()), kHud) << "the view closes as the ad opens";
    Do("wait 30");
    Do("tap CloseAd");
    ASSERT_TRUE(RunUntil(2, [](const nlohmann::json& s) { return s["player"]["pad"] == 1; })) << State().dump();
    EXPECT_EQ(Game::DataEasyObby::checkpointIndex().value(), 1);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(CourseCadenceTest, AFallWhileTheDeathViewIsUpOpensNoSecondOne) {
    Launch();
    Open("EasyObby");
    // The stick stays held: revived behind the death view, the player walks off the pad again.
    Do("stick 1 0");
    int deaths = 0;
    std::size_t mostDeathViews = 0;
    bool wasAlive = true;
    RunUntil(12, [&](const nlohmann::json& s) {
        const bool alive = s["player"]["alive"].get<bool>();
        if (wasAlive && !alive) ++deaths;
        wasAlive = alive;
        std::size_t open = 0;
        for (const auto& view : s["views"]) open += view == "EasyObby_GUI_Die" ? 1 : 0;
        mostDeathViews = std::max(mostDeathViews, open);
        return deaths >= 2 && alive;
    });
    Do("stick 0 0");
    ASSERT_GE(deaths, 2) << State().dump();
    EXPECT_EQ(mostDeathViews, 1u) << "a second death stacked a second death view";

    // One tap on Continue is enough to play again, whatever ad it brings.
    ASSERT_TRUE(TapWhenReachable("Cancel"));  // captioned "Continue"
    CloseComingAd(3);
    ASSERT_TRUE(RunUntil(3, [](const nlohmann::json& s) { return TopView(s) == kHud; })) << State().dump();
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
