#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameLaunch.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/easy_obby/EasyObby.h"

namespace {

struct BreakCase {
    const char* shown;      // the variant on screen
    const char* adsConfig;  // the remote pacing block that asks for it
    bool steers;            // the stick still moves the avatar under it
    int width, height;      // the screen's shape
};

std::string Name(const ::testing::TestParamInfo<BreakCase>& info) {
    return std::string(info.param.shown) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

constexpr const char* kFull = R"({"showAppOpenFirst":false})";
constexpr const char* kSmall = R"({"showAppOpenFirst":false,"isAdsBreakSmallRect":true})";

/// The ad break before a course's checkpoint interstitial, in the variant that the remote
/// configuration asks for, at the three screen shapes. Set HOPYARD_PICTURES to a folder to keep a
/// picture of each.
class AdBreakTest : public e2e::GameTest, public ::testing::WithParamInterface<BreakCase> {
protected:
    void Shot() {
        const char* keep = std::getenv("HOPYARD_PICTURES");
        const std::filesystem::path file =
            (keep ? std::filesystem::path(keep) : dataDir()) / ("ad-break-" + Name({GetParam(), 0}) + ".png");
        ASSERT_TRUE(Do("shot " + file.string())["ok"]);
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    }
    static engine::Vector3 AvatarAt() { return Game::Player::Instance()->character()->transform().position(); }
};

TEST_P(AdBreakTest, TheBreakStandsForTwoSecondsOfGameTimeBeforeTheCheckpointAd) {
    Launch({.settings = {{"remoteConfig",
                          {{"characterSkinUnlockEnable", "false"}, {"adsConfigStr", GetParam().adsConfig}}}},
            .width = GetParam().width,
            .height = GetParam().height});
    Do("open EasyObby");
    Do("wait 61");  // no interstitial in a launch's first minute
    auto* tracker = Game::Player::Instance()->character()->gameObject().Get<Game::EasyObby_Character>();
    tracker->SetCheckpointCurrent(Game::EasyObby_StageManager::CheckpointAt(1));  // as its trigger would
    nlohmann::json state = Do("wait 0.1");
    ASSERT_EQ(state["adBreak"], GetParam().shown) << state.dump();
    EXPECT_TRUE(state["ad"].is_null());
    Shot();

    const engine::Vector3 before = AvatarAt();
    Do("stick 0 1");
    Do("wait 1");
    Do("stick 0 0");
    EXPECT_EQ(glm::distance(AvatarAt(), before) > 0.5f, GetParam().steers) << glm::distance(AvatarAt(), before);

    state = Do("wait 0.7");
    EXPECT_EQ(state["adBreak"], GetParam().shown) << "1.8 s in";
    EXPECT_TRUE(state["ad"].is_null());
    ASSERT_TRUE(RunUntil(0.4, [](const nlohmann::json& s) { return s["ad"] == "interstitial"; })) << State().dump();
    EXPECT_TRUE(State()["adBreak"].is_null());
    ASSERT_TRUE(TapWhenReachable("CloseAd"));
    state = Do("wait 0.5");
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_EQ(state["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, AdBreakTest,
    ::testing::Values(BreakCase{"full", kFull, false, 1280, 720}, BreakCase{"full", kFull, false, 2400, 1080},
                      BreakCase{"full", kFull, false, 1024, 768}, BreakCase{"small", kSmall, true, 1280, 720},
                      BreakCase{"small", kSmall, true, 2400, 1080}, BreakCase{"small", kSmall, true, 1024, 768}),
    Name);

}  // namespace
