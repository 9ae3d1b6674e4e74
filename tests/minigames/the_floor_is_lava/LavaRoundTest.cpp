/*
 * Plays rounds of the rising-lava game on a small hand-built map and checks when the lava starts,
 * how fast it climbs and how a round is won, lost or revived. Round() builds the scene and
 * announces the map; after that a test only steps time, posts player deaths and answers the revive
 * offer. The current level and its config are shared through TheFloorIsLava_Static, which has to
 * be filled before the map is announced. One test goes through the master and the level
 * constructor instead, to check that a map is built only with a working HUD.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/view/View.h"
#include "game/character/CharacterEvents.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Gameplay.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Raiser.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Result.h"
#include "support/EngineFixture.h"

namespace {

using namespace Game;
using engine::GameObject;
using LFramework::StaticBus;

class LavaRoundTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app().scenes().AddToBuild("Lava", [] {});
        app().scenes().LoadScene("Lava");
        Frames(1);
        // The name "playground" is also the key under which the win is looked up in the saved
        // level data.
        _config = std::make_unique<TheFloorIsLava_LevelConfig>(
            "playground", TheFloorIsLava_LevelConfig::Fields{._title = "Playground"});
    }

    /// A map with the default timing over bounds whose bottom is at y = 0, the lava plane, the
    /// gameplay and the result, then the news that the map stands.
    void Round() {
        GameObject& map = GameObject::Create("Map");
        GameObject& spawn = GameObject::Create("Spawn", &map.transform());
        auto& points = map.Add<TheFloorIsLava_LevelPoints>(
            {._spawnPoint = &spawn.transform(), ._highestPoint = nullptr, ._cameraPoint = nullptr});
        // The bounds are a centre and half sizes: 10 - 10 puts the bottom at y = 0, and 2 * 20
        // makes the map 40 m wide.
        level = &map.Add<TheFloorIsLava_Level>({._points = &points, ._bounds = {{0, 10, 0}, {20, 10, 30}}});
        lava = &GameObject::Create("Lava").transform();
        raiser = &GameObject::Create("Raiser").Add<TheFloorIsLava_Raiser>({._platformLava = lava});
        GameObject& scene = GameObject::Create("Scene");
        scene.Add<TheFloorIsLava_Gameplay>({._raiser = raiser, ._tutorialIndicator = nullptr, ._vfxWin = nullptr});
        result = &scene.Add<TheFloorIsLava_Result>();
        // Results are kept in the order they are posted, true for a win and false for a loss, so a
        // test can also see how many there were.
        StaticBus<Event_TheFloorIsLava_Result>::Subscribe(
            scene, [this](Event_TheFloorIsLava_Result* e) { results.push_back(e->isWin()); });
        // The components get a frame to start before the map is announced. The event carries no
        // data, so its handlers can find the level and the config only in the statics, which are
        // therefore set first.
        Frames(1);
        TheFloorIsLava_Static::SetLevel(level);
        TheFloorIsLava_Static::SetLevelConfig(_config.get());
        StaticBus<Event_TheFloorIsLava_LevelConstructed>::Post(nullptr);
    }

    // These point to objects owned by the world and stay null until Round() has run.
    TheFloorIsLava_Level* level = nullptr;
    engine::Transform* lava = nullptr;
    TheFloorIsLava_Raiser* raiser = nullptr;
    TheFloorIsLava_Result* result = nullptr;
    std::vector<bool> results;
    // Round() hands out the raw pointer, so the fixture keeps the config alive for as long as the
    // statics may refer to it.
    std::unique_ptr<TheFloorIsLava_LevelConfig> _config;
};

// The round needs its HUD: a replay whose HUD view fails to load (no view at its root) builds no map.
TEST_F(LavaRoundTest, WithoutItsHudTheRoundDoesNotStart) {
    app().assets().RegisterTemplate(
        "Test/Hud",
        [](GameObject& root) {
            root.Add<engine::Canvas>();
            root.Add<LFramework::View>();
        },
        true);
    // This template differs from the HUD above only in lacking the View at its root.
    app().assets().RegisterTemplate(
        "Test/Broken", [](GameObject& root) { root.Add<engine::Canvas>(); }, true);
    app().assets().RegisterTemplate(
        "Test/Map", [](GameObject& root) { root.Add<TheFloorIsLava_Level>(); }, true);
    TheFloorIsLava_LevelConfig replay("map",
                                      TheFloorIsLava_LevelConfig::Fields{._title = "Map", ._prefab = {"Test/Map"}});
    for (const std::string hud : {"Test/Hud", "Test/Broken"}) {
        SCOPED_TRACE(hud);
        // The config is set before the scene is built, so the master finds a map already chosen
        // and needs no level selection. It is set again for each HUD so that both passes begin
        // alike.
        TheFloorIsLava_Static::SetLevelConfig(&replay);
        GameObject& scene = GameObject::Create("Scene");
        auto& constructor = scene.Add<TheFloorIsLava_LevelConstructor>();
        scene.Add<TheFloorIsLava_Master>({._viewLevelSelection = {}, ._viewGUI = {hud}});
        Run(1.0);
        EXPECT_EQ(constructor.level() != nullptr, hud == "Test/Hud");
        engine::Destroy(scene);
        Frames(1);
    }
}

TEST_F(LavaRoundTest, MessagesDropThePluralAtOneAndBelowAndTheTickerRoundsHalvesToEven) {
    EXPECT_EQ(TheFloorIsLava_CountdownMessage(10), "The floor will become lava in 10 seconds");
    EXPECT_EQ(TheFloorIsLava_CountdownMessage(2), "The floor will become lava in 2 seconds");
    EXPECT_EQ(TheFloorIsLava_CountdownMessage(1), "The floor will become lava in 1 second");
    EXPECT_EQ(TheFloorIsLava_CountdownMessage(0), "The floor will become lava in 0 second");
    struct Case {
        float remain;
        const char* text;
    };
    // The ticker rounds to tenths first: 9.25 is 92.5 tenths and goes to the even 92, 9.75 is 97.5
    // and goes to 98. Both values are exact in binary, so they are true halves. The plural again
    // needs a value above 1.
    for (const Case c :
         {Case{20.0f, "The floor is lava for 20.0 more seconds"}, Case{2.0f, "The floor is lava for 2.0 more seconds"},
          Case{1.1f, "The floor is lava for 1.1 more seconds"}, Case{1.0f, "The floor is lava for 1.0 more second"},
          Case{0.5f, "The floor is lava for 0.5 more second"}, Case{9.25f, "The floor is lava for 9.2 more seconds"},
          Case{9.75f, "The floor is lava for 9.8 more seconds"}})
        EXPECT_EQ(TheFloorIsLava_TickerMessage(TheFloorIsLava_TickerValue(c.remain)), c.text) << c.remain;
}

TEST_F(LavaRoundTest, TheLavaStartsElevenSecondsAfterTheFlyOverAndRisesToItsHeightInTwentySeconds) {
    Round();
    EXPECT_FLOAT_EQ(lava->position().y, 0.0f);
    EXPECT_FLOAT_EQ(lava->localScale().x, 4.0f);  // 40 m of bounds over a 10 m plane
    EXPECT_FALSE(lava->gameObject().activeSelf());
    std::vector<float> remain;
    // The listener is added before time runs, so the first value it records is the full rise: 10 m
    // at 0.5 m/s is 20 s.
    raiser->eventTimeRemain.Add(*raiser, [&remain](float t) { remain.push_back(t); });
    Run(1.0 + 11.0 - 0.1);  // the placing second, then 11 announcements
    EXPECT_FALSE(raiser->raiseEnable());
    Run(0.4);  // each one-second wait ends on the frame after its second
    ASSERT_TRUE(raiser->raiseEnable());
    EXPECT_FLOAT_EQ(raiser->raiseSpeed(), 0.5f);
    ASSERT_FALSE(remain.empty());
    EXPECT_NEAR(remain.front(), 20.0f, 0.05f);
    // The lava starts between 11.9 s and 12.3 s and so arrives between 31.9 s and 32.3 s. The
    // checks at 31.3 s and 32.3 s lie on either side of that.
    Run(19.0);
    EXPECT_TRUE(results.empty());
    Run(1.0);
    EXPECT_FLOAT_EQ(lava->position().y, 10.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(DataTheFloorIsLava::winCount(), 1);
    EXPECT_TRUE(DataTheFloorIsLava::GetLevelData("playground").isCompleted());
    EXPECT_EQ(TheFloorIsLava_Static::levelConfig(), nullptr);  // a win forgets the map
}

TEST_F(LavaRoundTest, ACountdownRunsOnThroughADeathAndEachReviveLowersTheLavaByTen) {
    Round();
    Run(5.0);
    // At 5 s the countdown is still running. The loss is reported within the call, but the
    // countdown goes on and will start the lava later.
    StaticBus<Event_Player_Die>::Post(Event_Player_Die(nullptr));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(result->isEnded());
    Run(7.5);  // the countdown has ended with the revive offer still open
    EXPECT_TRUE(raiser->raiseEnable());
    // The result has already ended, yet this death must still stop the lava, and it reports a
    // second loss.
    StaticBus<Event_Player_Die>::Post(Event_Player_Die(nullptr));  // a second death while it is shown
    EXPECT_FALSE(raiser->raiseEnable());
    EXPECT_EQ(results.size(), 2u);
    // The lava has risen for well under a second, so lowering it by 10 takes it below the plane it
    // started from; the height is not held at zero.
    const float stopped = lava->position().y;
    result->ReviveView_EventRevive(true);
    EXPECT_FALSE(result->isEnded());
    EXPECT_NEAR(lava->position().y, stopped - 10.0f, 1e-3f);
    EXPECT_TRUE(raiser->raiseEnable());
    // No frame runs between the first revive and this death, so the lava has not climbed in
    // between and the two revives add up to 20.
    StaticBus<Event_Player_Die>::Post(Event_Player_Die(nullptr));
    result->ReviveView_EventRevive(true);
    EXPECT_NEAR(lava->position().y, stopped - 20.0f, 1e-3f);
    EXPECT_EQ(TheFloorIsLava_Static::levelConfig(), _config.get());  // a loss keeps the map for the replay
}

}  // namespace
