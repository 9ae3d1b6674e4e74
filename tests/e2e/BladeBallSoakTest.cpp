#include <gtest/gtest.h>

#include <memory>

#include "BladeBallFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace blade_ball_test {
namespace {

using Game::DataBladeBall;

constexpr int kMatchesPerLaunch = 50;
constexpr double kLongestChase = 15.0;   // seconds an aimed ball may take to reach its fighter
constexpr double kLongestMatch = 400.0;  // seconds of play before a match counts as stalled

/// Watches the ball every frame: how long the current chase has lasted, and the longest so far.
struct ChaseWatch {
    const engine::Transform* target = nullptr;
    double since = 0.0;
    double longest = 0.0;

    void Sample() {
        auto* ball =
            engine::World::current ? engine::World::current->FindObjectOfType<Game::BladeBall_Ball>() : nullptr;
        const double now = engine::GetTime().time();
        const engine::Transform* chasing = ball && ball->canMove() ? ball->target() : nullptr;
        if (chasing != target) {
            target = chasing;
            since = now;
        }
        if (target != nullptr && now - since > longest) longest = now - since;
    }
};

class ArenaSoakTest : public ArenaTest, public ::testing::WithParamInterface<std::tuple<std::uint64_t, bool>> {
protected:
    /// One match from the weapon offer to its result view; false when it never ends.
    bool PlayMatch(int levelIndex, bool playing) {
        DataBladeBall::SetLevelIndex(levelIndex);
        LFramework::SceneLoaderHelper::Reload();
        if (!WaitForArena()) return false;
        if (!driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); })) return false;
        if (playing) return !Result(Do(fmt::format("play {}", kLongestMatch))).empty();
        return driver().RunUntil(kLongestMatch, [&] {
            if (Do("wait 0")["ad"].is_string()) driver().Tap("CloseAd");
            return !Result(driver().State()).empty();
        });
    }
};

// Over 2 seeds x 2 ways x 50 matches (every level five times), standing still and playing, every
// aimed ball reaches its fighter within 15 s and every match ends.
TEST_P(ArenaSoakTest, EveryBallReachesItsFighterAndEveryMatchEnds) {
    const auto [seed, playing] = GetParam();
    Launch(seed);
    DataBladeBall::SetTutorialCompleted(true);
    auto watch = std::make_shared<ChaseWatch>();
    engine::Application::Current().OnStage(engine::Stage::Update, [watch] { watch->Sample(); });
    for (int match = 0; match < kMatchesPerLaunch; ++match) {
        const int level = match % 10;
        ASSERT_TRUE(PlayMatch(level, playing)) << "match " << match << " on level " << level + 1 << " never ended";
        ASSERT_LE(watch->longest, kLongestChase) << "match " << match << " on level " << level + 1;
    }
    std::printf("longest chase %.2f s\n", watch->longest);
}

INSTANTIATE_TEST_SUITE_P(Matches, ArenaSoakTest,
                         ::testing::Combine(::testing::Values(21u, 77u), ::testing::Values(false, true)));

}  // namespace
}  // namespace blade_ball_test
