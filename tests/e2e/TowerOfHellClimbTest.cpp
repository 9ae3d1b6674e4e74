#include <gtest/gtest.h>

#include "GameLaunch.h"
#include "content/tower_of_hell/TowerContent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Checkpoint.h"
#include "minigames/tower_of_hell/TowerOfHell_Floor_Manager.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"

namespace {

/// The real game on a data folder that outlives each launch, on one seed per run; the tower played
/// by the autopilot.
class TowerOfHellClimbTest : public e2e::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void Launch() { GameTest::Launch({.seed = static_cast<std::uint64_t>(GetParam())}); }
    static engine::Vector3 AvatarAt() { return Game::Player::Instance()->character()->transform().position(); }
};

TEST_P(TowerOfHellClimbTest, TheAutopilotClimbsHalfwayAndAfterARelaunchOnToTheTop) {
    Launch();
    Do("open TowerOfHell");
    Do("play 35");
    const int reached = Game::DataTowerOfHell::checkpointIndex().value();
    ASSERT_GE(reached, 3) << "the climb stalled low";
    ASSERT_LT(reached, Game::FactoryTowerOfHell::checkpointCount() - 1);
    const float height = AvatarAt().y;

    // A relaunch puts the avatar back where it last stood, not at the foot.
    Launch();
    Do("wait 12");
    driver().Execute("tap RateBad");  // the second launch may ask for a rating first
    Do("open TowerOfHell");
    Do("wait 0.5");
    EXPECT_GT(AvatarAt().y, height - 4.5f);
    EXPECT_EQ(Game::DataTowerOfHell::checkpointIndex().value(), reached);

    const nlohmann::json state = Do("play 300");
    EXPECT_EQ(Game::DataTowerOfHell::checkpointIndex().value(), Game::FactoryTowerOfHell::checkpointCount() - 1);
    EXPECT_TRUE(state["result"].is_null()) << "the top is not a win view";
    EXPECT_EQ(state["errors"], 0);
}

/// True when `world` is drawn inside the picture of `camera`.
bool InSight(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const engine::Vector2Int size = camera.pixelSize();
    return screen.z > 0.5f && screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(size.x) &&
           screen.y <= static_cast<float>(size.y);
}

TEST_P(TowerOfHellClimbTest, TheCameraKeepsTheAvatarAndItsNextJumpInSight) {
    Launch();
    Do("open TowerOfHell");
    const std::vector<content::RouteStep> route = content::tower::TowerRoute();
    for (int look = 0; look < 120 && Game::TowerOfHell_Helper::GetProgress() < 1.0f; ++look) {
        Do("play 2");
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 at = AvatarAt();
        // The next jump: the route's step after the one stood nearest, as the autopilot takes it.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < route.size(); ++i)
            if (glm::distance(route[i].to, at) < glm::distance(route[nearest].to, at)) nearest = i;
        if (glm::distance(route[nearest].to, at) > 1.5f || nearest + 1 == route.size()) continue;  // in the air
        EXPECT_TRUE(InSight(*camera, at + engine::Vector3(0, 1, 0))) << "the avatar at " << at.y << " m";
        EXPECT_TRUE(InSight(*camera, route[nearest + 1].to)) << "the next jump from " << at.y << " m";
    }
    EXPECT_FLOAT_EQ(Game::TowerOfHell_Helper::GetProgress(), 1.0f);
}

/// True when the revive offer is up.
bool Offered(const nlohmann::json& state) {
    for (const auto& view : state["views"])
        if (view == "Revive") return true;
    return false;
}

TEST_P(TowerOfHellClimbTest, ALongDropAsksAndPayingCancellingOrWaitingEachEndWithTimeRunning) {
    Launch();
    Do("open TowerOfHell");
    Do("play 30");
    const int reached = Game::DataTowerOfHell::checkpointIndex().value();
    ASSERT_GE(reached, 3) << "the climb stalled low";
    const auto* floors = Game::TowerOfHell_Floor_Manager::Instance();
    const engine::Vector3 pad = floors->checkpoints()[static_cast<std::size_t>(reached)]->transform().position();
    Do("wait 40");  // long enough since the launch for the cancel's interstitial to be due

    enum class Answer { Pay, Cancel, RunOut };
    // The cancel first: a rewarded ad holds back the next interstitial for a while.
    for (const Answer answer : {Answer::Cancel, Answer::Pay, Answer::RunOut}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Standing on the saved checkpoint, then down at the foot as a fall down the middle ends.
        Game::Character& avatar = *Game::Player::Instance()->character();
        avatar.Revive(pad + engine::Vector3(0, 1, 0), engine::kIdentity);
        Do("wait 1");
        ASSERT_FALSE(Game::DataTowerOfHell::checkpointPenalty());
        avatar.Revive({0, 0.1f, 9}, engine::kIdentity);
        nlohmann::json state = Do("wait 0.5");
        ASSERT_TRUE(Offered(state)) << state.dump();
        EXPECT_EQ(state["timeScale"], 0);

        if (answer == Answer::Pay) {
            ASSERT_TRUE(driver().Tap("Revive"));
            state = Do("wait 3.2");  // the test ad pays after three seconds, time standing still
            EXPECT_EQ(state["ad"], "rewarded");
            EXPECT_EQ(state["timeScale"], 0);
            EXPECT_LT(AvatarAt().y, 1.0f);
            ASSERT_TRUE(driver().Tap("CloseAd"));
        } else if (answer == Answer::Cancel) {
            // The cancel's interstitial waits behind the ad break, whose two seconds are game time:
            // they start only once the closing offer has given time back.
            ASSERT_TRUE(driver().Tap("Cancel"));
            state = Do("wait 0");
            EXPECT_EQ(state["adBreak"], "full");
            EXPECT_EQ(state["timeScale"], 0);
            ASSERT_TRUE(RunUntil(1, [](const nlohmann::json& s) { return s["timeScale"] == 1; })) << State().dump();
            state = Do("wait 1.8");
            EXPECT_EQ(state["adBreak"], "full");
            EXPECT_TRUE(state["ad"].is_null()) << "still the break";
            ASSERT_TRUE(RunUntil(0.4, [](const nlohmann::json& s) { return s["ad"] == "interstitial"; }))
                << State().dump();
            state = Do("wait 1.2");
            EXPECT_TRUE(state["adBreak"].is_null());
            EXPECT_EQ(state["timeScale"], 0) << "the game stands still behind the ad";
            ASSERT_TRUE(driver().Tap("CloseAd"));
        } else {
            state = Do("wait 4");
            EXPECT_TRUE(Offered(state)) << "still counting";
        }
        state = Do("wait 3");
        EXPECT_FALSE(Offered(state));
        EXPECT_TRUE(state["ad"].is_null());
        EXPECT_EQ(state["timeScale"], 1) << "time runs again";
        const bool paid = answer == Answer::Pay;
        EXPECT_EQ(Game::DataTowerOfHell::checkpointPenalty(), !paid);
        if (paid) {
            EXPECT_NEAR(AvatarAt().y, pad.y + 0.5f, 0.2f) << "back on the saved checkpoint";
        } else {
            EXPECT_LT(AvatarAt().y, 1.0f) << "stays where they landed";
        }
        const engine::Vector3 before = AvatarAt();
        Do("stick 0 1");
        Do("wait 0.5");
        Do("stick 0 0");
        EXPECT_GT(glm::distance(AvatarAt(), before), 0.5f) << "the avatar moves again";
    }
    EXPECT_EQ(Do("wait 0")["errors"], 0);
}

TEST_P(TowerOfHellClimbTest, TheJetpackButtonBuysAFlightForAWhile) {
    Launch();
    Do("open TowerOfHell");
    ASSERT_TRUE(driver().Tap("BoosterJetPack"));
    EXPECT_EQ(Do("wait 3.2")["ad"], "rewarded");
    ASSERT_TRUE(driver().Tap("CloseAd"));
    Do("wait 0.2");
    const Game::Character& avatar = *Game::Player::Instance()->character();
    EXPECT_TRUE(avatar.boosterJetpackEnabled());
    // Holding the action button lifts the avatar higher than any jump.
    nlohmann::json state = Do("wait 0");
    for (const auto& button : state["buttons"])
        if (button["name"] == "Action") Do("touch 1 " + button["x"].dump() + " " + button["y"].dump());
    state = Do("wait 1.5");
    Do("lift 1");
    EXPECT_GT(state["player"]["position"][1].get<float>(), 3.0f);
    Do("wait 15");
    EXPECT_FALSE(avatar.boosterJetpackEnabled()) << "it runs out";
    EXPECT_EQ(Do("wait 0")["errors"], 0);
}

class TowerLayoutTest : public e2e::GameTest {};

// The tower keeps how far round each floor was laid: floor i's turn faces the way its checkpoint
// does, one turn a floor below the top checkpoint.
TEST_F(TowerLayoutTest, EachFloorsTurnIsTheWayItsCheckpointFaces) {
    Launch();
    Do("open TowerOfHell");
    const auto* floors = Game::TowerOfHell_Floor_Manager::Instance();
    ASSERT_NE(floors, nullptr);
    const auto& turns = floors->turns();
    ASSERT_EQ(turns.size() + 1, floors->checkpoints().size());
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turns[i].index, static_cast<int>(i));
        const engine::Vector3 faces = floors->checkpoints()[i]->transform().forward();
        EXPECT_GT(engine::Dot(engine::Euler(0, turns[i].angle, 0) * engine::Vector3(0, 0, 1), faces), 0.999f);
    }
    EXPECT_NE(turns.back().angle, turns.front().angle) << "a tower that never turns";
    // And the colours it was built in: each checkpoint wears its floor's.
    const auto& looks = floors->materials();
    ASSERT_EQ(looks.size(), floors->checkpoints().size());
    for (std::size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(floors->checkpoints()[i]->gameObject().Get<engine::MeshRenderer>()->sharedMaterial(), looks[i]) << i;
    EXPECT_NE(looks.front()->color, looks.back()->color);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TowerOfHellClimbTest, ::testing::Values(11, 3, 2027));

}  // namespace
