/*
 * Plays one scripted session on a small test scene instead of the real game, with no window. The
 * fixture gives the runtime a data folder of its own, the driver feeds stick and button commands,
 * and the yard helpers read back where the avatar stands and how often it jumped. The checks build
 * on one another, as walking, jumping and the picture all happen in the same run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Driver.h"
#include "app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "support/TestYard.h"

namespace {

using testing_support::YardWalkerJumps;
using testing_support::YardWalkerPosition;

void InstallYard(engine::Application& application, const nlohmann::json&) {
    // The scene is only registered under its name here, and BuildTestYard is handed over as the
    // function that makes it. The settings go unused.
    application.scenes().AddToBuild("TestYard", testing_support::BuildTestYard);
}

class TestYardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // data.
        _dir = std::filesystem::temp_directory_path() / ("hopyard-yard-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    app::RuntimeOptions Options(bool window) const {
        app::RuntimeOptions o;
        o.dataDir = _dir;
        o.window = window;
        return o;
    }
    std::filesystem::path _dir;
};

TEST_F(TestYardTest, DriverStickAndJumpButtonMoveTheAvatarWithNoDisplay) {
    app::Runtime runtime(Options(false), InstallYard);
    playtest::Driver driver(runtime, 60, 3);
    driver.Run(0.5);
    const engine::Vector3 start = YardWalkerPosition();
    // The stick stays where it is put until the next stick command, so the whole second of running
    // walks the avatar.
    ASSERT_TRUE(driver.Execute("stick 0 1")["ok"]);
    driver.Run(1.0);
    const engine::Vector3 moved = YardWalkerPosition();
    EXPECT_GT(engine::Distance(start, moved), 3.0f);
    EXPECT_LT(engine::Distance(start, moved), 5.5f);
    driver.Execute("stick 0 0");
    const auto answer = driver.Execute("tap Jump");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    // After 0.3 s the avatar must still be in the air, above 1 m, while the jump count shows that
    // one tap gave exactly one jump.
    driver.Run(0.3);
    EXPECT_EQ(YardWalkerJumps(), 1);
    EXPECT_GT(YardWalkerPosition().y, 1.0f);
    driver.Run(1.0);
    EXPECT_EQ(driver.State()["errors"], 0);

    const auto shot = _dir / "yard.png";
    ASSERT_TRUE(driver.Execute("shot " + shot.string())["ok"]);
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    // TearDown deletes the data folder, so a picture worth keeping is copied out first. The target
    // folder must already exist, and an older picture there is overwritten.
    if (const char* keep = std::getenv("HOPYARD_PICTURES"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "test-yard.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
