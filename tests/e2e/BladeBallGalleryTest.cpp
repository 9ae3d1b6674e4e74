#include <gtest/gtest.h>

#include <cstdlib>

#include "BladeBallFixture.h"
#include "engine/render/RenderSystem.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace blade_ball_test {
namespace {

using Game::DataBladeBall;

/// Writes the screen to HOPYARD_PICTURES when that names a folder; the picture is then looked at.
void Picture(const std::string& name) {
    if (const char* folder = std::getenv("HOPYARD_PICTURES"))
        engine::AppStore<engine::RenderSystem>().Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

// Each arena in play and each of the arena's screens, as a player meets them: the sword offer, a
// match under way, and the result.
TEST_F(ArenaTest, EveryArenaAndScreenShowsWithoutAnError) {
    Launch(4);
    DataBladeBall::SetTutorialCompleted(true);
    const int firstLevelOf[] = {0, 3, 6};
    for (int arena = 0; arena < 3; ++arena) {
        DataBladeBall::SetLevelIndex(firstLevelOf[arena]);
        LFramework::SceneLoaderHelper::Reload();
        ASSERT_TRUE(WaitForArena());
        driver().Run(3.8);  // the offer's buttons are all in
        if (arena == 0) Picture("arena-offer");
        ASSERT_TRUE(driver().RunUntil(3.0, [&] { return driver().Tap("NoThanks"); }));
        driver().RunUntil(3.0, [&] { return driver().Tap("CloseAd"); });
        Do("play 7");
        Picture(fmt::format("arena-{}", arena + 1));
        const auto state = Do(fmt::format("play {}", 240));
        ASSERT_EQ(state["errors"], 0) << state.dump();
        driver().Run(0.6);
        Picture(fmt::format("arena-{}-{}", arena + 1, Result(state)));
    }
}

}  // namespace
}  // namespace blade_ball_test
