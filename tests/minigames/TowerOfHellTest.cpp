/*
 * Plays the tower mini game in a small scene built by code, covering saved checkpoints, resuming,
 * long drops, kills, paid revives and skips. Register supplies the assets and views, Build makes
 * the scene, and Load enters it and lets it settle. Tests then move the avatar, advance time with
 * Run and look at the saved index, the penalty flag, the time scale and the avatar's feet. Landing
 * is what saves a checkpoint, so a move needs a Run before the save is read. An open offer stops
 * scaled time, so its countdown and closing run on unscaled time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/character/Character.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/data/FactoryConfig.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Floor_Manager.h"
#include "minigames/tower_of_hell/TowerOfHell_GUI.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"
#include "minigames/tower_of_hell/TowerOfHell_Master.h"
#include "minigames/tower_of_hell/TowerOfHell_Revive.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/remote/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAds.h"

namespace {

using namespace engine;
using namespace Game;

constexpr int kCharacterLayer = 9;
// Heights of the walking surfaces, not of the box centres. The tests rely on a drop from 6 m
// opening no offer and one from 24 m opening it.
constexpr float kHeights[] = {0.0f, 6.0f, 24.0f};

/// A small tower: ground at 0, checkpoint 0 beside the start, checkpoint 1 on a ledge 6 m up and
/// checkpoint 2 at 24 m, all inside the level's bounds.
class TowerOfHellTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Register();
        app().scenes().AddToBuild("Tower", [this] { Build(); });
        Load();
    }

    // Called again after Relaunch, so it has to hold every asset the scene needs and rely on
    // nothing left from the first run.
    void Register() {
        Assets& assets = GetAssets();
        assets.Register(FactoryConfig::path(), [] {
            // All layers except the avatar's own, so a query made with this mask does not hit the
            // avatar.
            return std::make_unique<FactoryConfig>(
                FactoryConfig::Fields{._layerMaskDefault = kAllLayers & ~(1 << kCharacterLayer)});
        });
        assets.Register(FactoryTowerOfHell::path(),
                        [] { return std::make_unique<FactoryTowerOfHell>(FactoryTowerOfHell::Fields{3}); });
        assets.RegisterTemplate(
            "Tower/GUI",
            [](GameObject& root) {
                root.Add<Canvas>();
                root.Add<LFramework::View>();
                GameObject& skip = GameObject::CreateUI("SkipStage", &root.transform());
                skip.Add<Image>();
                skip.Add<Button>();
                root.Add<TowerOfHell_GUI>({._btnSkipStage = &skip.Add<EasyObby_GUI_StageSkip>()});
            },
            true);
        assets.RegisterTemplate(
            "Tower/Revive",
            [](GameObject& root) {
                root.Add<Canvas>();
                root.Add<LFramework::View>();
                GameObject& revive = GameObject::CreateUI("Revive", &root.transform());
                revive.Add<Image>();
                GameObject& cancel = GameObject::CreateUI("Cancel", &root.transform());
                cancel.Add<Image>();
                root.Add<TowerOfHell_Revive>(
                    {._btnRevive = &revive.Add<Button>(), ._btnCancel = &cancel.Add<Button>()});
                // The offer closes by itself after 0.5 + 5 = 5.5 s. The waits in the long drop
                // test lie on both sides of that moment and have to change with these values.
                root.Add<TowerOfHell_Revive_Countdown>({._delay = 0.5f, ._duration = 5});
            },
            true);
        Quoril::RemoteConfig::SetTestMode();
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>());
    }

    void Load() {
        app().scenes().LoadScene("Tower");
        // Gives the avatar time to settle at its start or saved pose before a test reads its feet.
        Run(0.5);
    }

    static GameObject& Box(const Vector3& center, const Vector3& size) {
        GameObject& object = GameObject::Create("Box");
        object.transform().SetPosition(center);
        object.Add<BoxCollider>({._size = size});
        return object;
    }

    void Build() {
        // Centred at -0.5 and 1 m thick, which puts the top of the ground at y = 0.
        Box({0, -0.5f, 0}, {80, 1, 80});
        TowerOfHell_Floor_Manager::Fields floors;
        for (int i = 0; i < 3; ++i) {
            // The centre lies half a metre below the surface: for i = 1 it is at 5.5 and the top
            // is at 6. Pads are added in rising order because their place in _checkpoints is the
            // index the tests use. They cover x from 6 to 10, clear of the start at x = 0 and of
            // the drops at x = -10, so neither touches a checkpoint.
            GameObject& pad = Box({8, kHeights[i] - 0.5f, 8.0f * i}, {4, 1, 4});
            floors._checkpoints.push_back(&pad.Add<TowerOfHell_Checkpoint>());
        }
        GameObject::Create("Floors").Add<TowerOfHell_Floor_Manager>(std::move(floors));

        GameObject& avatar = GameObject::Create("Avatar");
        avatar.SetLayer(kCharacterLayer);
        avatar.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
        avatar.Add<CharacterKC>();
        avatar.Add<CharacterFallDetector>();
        Character& character = avatar.Add<Character>({._isPlayer = true});
        GameObject& gui = GameObject::Create("PlayerGUI");
        GameObject::Create("Player").Add<Player>({._character = &character, ._gui = &gui.Add<PlayerGUI>()});

        GameObject& start = GameObject::Create("Start");
        start.transform().SetPosition({0, 0.05f, 0});
        Bounds level;
        // RevivePlayer falls back to the start point for a pose outside this box, so the pads have
        // to lie inside it for resuming to work.
        level.SetMinMax({-40, -1, -40}, {40, 60, 40});
        GameObject::Create("Master").Add<TowerOfHell_Master>({._playerStartPoint = &start.transform(),
                                                              ._reviveView = {reviveView},
                                                              ._guiView = {"Tower/GUI"},
                                                              ._levelBounds = level});
    }

    // Read each time Build runs, so a new name takes effect only after another Load.
    std::string reviveView = "Tower/Revive";

    static Character& Avatar() { return *Player::Instance()->character(); }
    static Vector3 Feet() { return Avatar().transform().position(); }
    // Static, so that lambdas without captures can call it. The result is dereferenced unchecked,
    // so the scene has to be loaded first.
    static TowerOfHell_Master& Master() {
        return *Application::Current().world().FindObjectOfType<TowerOfHell_Master>();
    }
    static TowerOfHell_Checkpoint& Checkpoint(int i) {
        return *TowerOfHell_Floor_Manager::Instance()->checkpoints()[static_cast<std::size_t>(i)];
    }
    // Null when no view is open, and also when the top view is not the revive offer.
    static TowerOfHell_Revive* Offer() {
        auto* top = LFramework::ViewContainer::Instance()->GetTopView();
        return top ? top->gameObject().Get<TowerOfHell_Revive>() : nullptr;
    }
    /// Puts the avatar down on checkpoint `i` and lets it land there.
    void LandOn(int i) {
        // The pad's transform is the centre of its box, so 1 m above it is 0.5 m above the
        // surface. The avatar falls that last half metre, and the landing during Run saves the
        // checkpoint.
        Avatar().Revive(Checkpoint(i).transform().position() + Vector3(0, 1, 0), kIdentity);
        Run(0.6);
    }
    /// A drop from checkpoint `i` to the ground beside the tower.
    void DropToGround(float x = -10.0f) {
        // Puts the avatar just above the ground instead of letting it fall all the way. The drop
        // is still judged from where it stood before, so after LandOn(2) it counts as about 24 m.
        Avatar().Revive({x, 0.3f, 0}, kIdentity);
        Run(0.3);
    }
};

TEST_F(TowerOfHellTest, AFirstVisitStartsAtTheStartPointAndALaterOneResumesMidTower) {
    EXPECT_NEAR(Feet().y, 0.0f, 0.1f);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), -1);
    EXPECT_FLOAT_EQ(TowerOfHell_Helper::GetProgress(), 0.0f);
    LandOn(1);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
    // Kept by value, since the avatar it is read from does not outlast the relaunch.
    const Vector3 stood = Feet();
    DataTowerOfHell::Save();

    Relaunch();
    Register();
    app().scenes().AddToBuild("Tower", [this] { Build(); });
    Load();
    EXPECT_NEAR(Distance(Feet(), stood), 0.0f, 0.1f);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
    // Progress counts the checkpoints reached: index 1 gives (1 + 1) / 3, and the -1 of a first
    // visit gives 0.
    EXPECT_NEAR(TowerOfHell_Helper::GetProgress(), 2.0f / 3.0f, 1e-6f);
    EXPECT_GT(Feet().y, 5.0f);
}

TEST_F(TowerOfHellTest, AnUnusableSavedPoseCountsAsNone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last two poses are finite but outside the level, with x = 500 beyond 40 and y = -300
    // below -1. The NaN needs its own case because every ordering comparison with it is false, so
    // a test for "below the minimum or above the maximum" alone would let it through.
    for (const Vector3& pose : {Vector3(nan, 5, 0), Vector3(0, std::numeric_limits<float>::infinity(), 0),
                                Vector3(500, 3, 0), Vector3(0, -300, 0)}) {
        Master().RevivePlayer(pose, kIdentity);
        EXPECT_NEAR(Distance(Feet(), {0, 0.05f, 0}), 0.0f, 0.1f) << pose.x << " " << pose.y;
    }
}

TEST_F(TowerOfHellTest, ALongDropOpensTheOfferWithTimeStoppedAndEachAnswerRestartsIt) {
    // A drop of exactly the threshold passes; a little more, with a checkpoint saved, asks.
    LandOn(0);
    Avatar().Revive({-10, 10.3f, 0}, kIdentity);
    // The top of this box is at 9.5 + 0.5 = 10, so the avatar settles from 10.3 to 10 and the drop
    // that follows is 10 m. The box has to exist before Run, or the avatar would fall past that
    // height.
    Box({-10, 9.5f, 0}, {2, 1, 2});
    Run(0.4);
    DropToGround();
    EXPECT_EQ(Offer(), nullptr);

    LandOn(2);  // 24 m up
    DropToGround();
    Run(0.2);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(GetTime().timeScale(), 0.0f);
    EXPECT_TRUE(Master().isReviveShowing());

    Offer()->BtnCancel_OnClick();
    Run(1.0);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(GetTime().timeScale(), 1.0f);
    EXPECT_FALSE(Master().isReviveShowing());
    EXPECT_TRUE(DataTowerOfHell::checkpointPenalty());
    EXPECT_LT(Feet().y, 1.0f);  // stays where they landed

    // Under the penalty a lower checkpoint is taken, and clears it; without it, a lower one is not.
    LandOn(0);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 0);
    EXPECT_FALSE(DataTowerOfHell::checkpointPenalty());
    LandOn(1);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
    LandOn(0);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
    EXPECT_EQ(Offer(), nullptr);  // 6 m is no long drop

    // Let the clock run out: 0.5 s start delay and 5 s counted, on unscaled time.
    LandOn(2);
    DropToGround();
    Run(0.2);
    ASSERT_NE(Offer(), nullptr);
    // Counting the waits since the drop, the offer has been up for at most 0.3 + 0.2 + 4.0 = 4.5
    // s, short of 5.5. The next wait brings it to at least 6.5 s, which leaves room for closing.
    Run(4.0);
    EXPECT_NE(Offer(), nullptr);
    Run(2.5);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(GetTime().timeScale(), 1.0f);
    EXPECT_TRUE(DataTowerOfHell::checkpointPenalty());
}

TEST_F(TowerOfHellTest, ARefusedOfferDoesNotBlockTheNextOne) {
    // Set before Load so that Build hands this name to the master. No view opens under it, and the
    // drop must then leave neither the showing flag set nor time stopped, as there would be no
    // button to undo either.
    reviveView = "Tower/NoSuchView";
    Load();
    LandOn(2);
    DropToGround();
    Run(0.2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_FALSE(Master().isReviveShowing());
    EXPECT_EQ(GetTime().timeScale(), 1.0f);
}

TEST_F(TowerOfHellTest, APaidReviveReturnsThePlayerToTheSavedCheckpoint) {
    LandOn(2);
    DropToGround();
    Run(0.2);
    ASSERT_NE(Offer(), nullptr);
    Offer()->BtnRevive_OnClick();
    Run(1.0);  // the close runs on unscaled time
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(GetTime().timeScale(), 1.0f);
    // Time has to be running again before the avatar can settle on the pad, hence a second wait
    // after the close.
    Run(0.5);
    EXPECT_NEAR(Feet().y, 24.0f, 0.6f);
    EXPECT_FALSE(DataTowerOfHell::checkpointPenalty());
}

TEST_F(TowerOfHellTest, AKillHighUpReturnsToTheFootAfterTwoSecondsAndThenAsks) {
    LandOn(2);
    Avatar().Kill();
    // Stops just short of the two seconds; the next wait reaches 2.3 s, just past them. The return
    // to the foot counts as a long drop itself, which is why the offer opens afterwards.
    Run(1.8);
    EXPECT_GT(Feet().y, 20.0f);
    Run(0.5);
    EXPECT_LT(Feet().y, 0.5f);
    Run(0.2);
    EXPECT_NE(Offer(), nullptr);
}

// What the player paid for stands: a revive or a skip soon after a kill cancels the return to
// the foot that the kill had set going.
TEST_F(TowerOfHellTest, ARevivePaidOrASkipSoonAfterAKillIsNotUndoneByTheReturnToTheFoot) {
    // The order matters. The revive leaves checkpoint 1 saved, so the second round can start from
    // it. With the skip first, checkpoint 2 would be saved, and landing on 1 without a penalty
    // would not lower it, so the ASSERT_EQ in the loop would fail.
    const struct {
        const char* name;
        void (*pay)();
        int checkpoint;
    } cases[] = {
        {"paid revive", [] { Master().Revive_EventRevive(true); }, 1},
        {"skip", [] { Master().GUI_EventSkip(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LandOn(1);
        ASSERT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
        Avatar().Kill();
        Run(0.5);
        c.pay();
        // Ends 3 s after the kill, well past the moment of the return to the foot, so a return
        // still pending would show up as a wrong position.
        Run(2.5);
        // Measured to the centre of the pad, which is 0.5 m below the feet of an avatar standing
        // on it; the 0.6 tolerance has to cover that.
        EXPECT_NEAR(Distance(Feet(), Checkpoint(c.checkpoint).transform().position()), 0.0f, 0.6f);
    }
}

TEST_F(TowerOfHellTest, ASkipGoesOntoTheNextCheckpointAndOnlyLandingSavesIt) {
    Master().GUI_EventSkip();  // from none saved: checkpoint 0
    EXPECT_NEAR(Distance(Feet(), Checkpoint(0).transform().position() + Vector3(0, 1, 0)), 0.0f, 0.01f);
    Run(0.6);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 0);
    // The position changes at once but the index stays 0 until the avatar has landed, so the check
    // straight after this call must come before Run.
    Master().GUI_EventSkip();
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 0);
    Run(0.6);
    EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), 1);
}

TEST_F(TowerOfHellTest, TheHudSkipButtonIsTheCoursesPaidSkipAndGoesAtTheTop) {
    auto* skip = Application::Current().world().FindObjectOfType<EasyObby_GUI_StageSkip>();
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(skip->Button(), nullptr);
    // Each round needs the save of the one before, because a skip aims at the checkpoint after the
    // saved index: -1 leads to 0, then 0 to 1 and 1 to 2. Once 2 is saved the button is switched
    // off.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(skip->gameObject().activeSelf()) << "checkpoint " << i;
        skip->Button()->onClick.Raise();  // the ad pays at once
        EXPECT_NEAR(Distance(Feet(), Checkpoint(i).transform().position() + Vector3(0, 1, 0)), 0.0f, 0.01f);
        Run(0.6);
        EXPECT_EQ(DataTowerOfHell::checkpointIndex().value(), i);
    }
    EXPECT_FALSE(skip->gameObject().activeSelf()) << "nothing left to skip to";
}

}  // namespace
