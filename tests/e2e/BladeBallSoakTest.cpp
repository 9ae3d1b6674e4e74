#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BladeBallFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "minigames/blade_ball/BladeBall_AI_Character.h"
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

/// What the ball and the fighters are doing, for a match that never ended.
std::string DescribeArena() {
    auto* world = engine::World::current;
    auto* ball = world ? world->FindObjectOfType<Game::BladeBall_Ball>() : nullptr;
    if (ball == nullptr) return "no ball";
    const auto at = [](const engine::Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); };
    std::string text =
        fmt::format("ball at {} moving {} speed {:.1f} turn {:.0f} crit {} passes {} chasing {}",
                    at(ball->transform().position()), ball->canMove(), ball->speed(), ball->rotateSpeed(),
                    ball->critHit(), ball->hitCount(), ball->target() ? at(ball->target()->position()) : "nobody");
    for (auto* fighter : world->FindObjectsOfType<Game::BladeBall_AI_Character>(true)) {
        const auto* character = fighter->gameObject().Get<Game::Character>();
        const bool dead = character != nullptr && character->state() == Game::CharacterState::Die;
        text += fmt::format("; opponent at {} {} hits {}/{}{}", at(fighter->transform().position()),
                            dead ? "dead" : "alive", fighter->hit(), fighter->hitBase(),
                            &fighter->transform() == ball->target() ? " (chased)" : "");
    }
    if (auto* player = ball->player()) text += fmt::format("; player at {}", at(player->position()));
    return text;
}

class ArenaSoakTest : public ArenaTest, public ::testing::WithParamInterface<std::tuple<std::uint64_t, bool>> {
protected:
    /// One match from the weapon offer to its result view; false when it never ends.
    bool PlayMatch(int levelIndex, bool playing) {
        DataBladeBall::SetLevelIndex(levelIndex);
        LFramework::SceneLoaderHelper::Reload();
        if (!WaitForArena()) return false;
        if (!driver().RunUntil(6.0, [&] { return driver().Tap("NoThanks"); })) return false;
        const double start = engine::GetTime().unscaledTime();
        const bool ended = playing ? !Result(Do(fmt::format("play {}", kLongestMatch))).empty()
                                   : driver().RunUntil(kLongestMatch, [&] {
                                         if (Do("wait 0")["ad"].is_string()) driver().Tap("CloseAd");
                                         return !Result(driver().State()).empty();
                                     });
        longestMatch = std::max(longestMatch, engine::GetTime().unscaledTime() - start);
        return ended;
    }
    double longestMatch = 0.0;  // seconds from the sword offer to the result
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
        ASSERT_TRUE(PlayMatch(level, playing))
            << "match " << match << " on level " << level + 1 << " never ended: " << DescribeArena();
        ASSERT_LE(watch->longest, kLongestChase) << "match " << match << " on level " << level + 1;
    }
    std::printf("%d matches, longest chase %.2f s, longest match %.1f s\n", kMatchesPerLaunch, watch->longest,
                longestMatch);
}

INSTANTIATE_TEST_SUITE_P(Matches, ArenaSoakTest,
                         ::testing::Combine(::testing::ValuesIn(e2e::Seeds({21, 77})), ::testing::Values(false, true)));

}  // namespace
}  // namespace blade_ball_test
