/*
 * Checks how three maps are picked from a catalogue and how a spinning strip of cards presents
 * them. A test registers a catalogue, sets the win count, draws the three picks and hands both to
 * the carousel, whose Construct call starts the spin. Time is then stepped past the end of the
 * spin, and the cards still active are compared with the picks. The catalogue must be registered
 * before the picks are drawn, because the configs are compared by pointer.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelSelection.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"
#include "support/EngineFixture.h"

namespace {

using namespace Game;
using engine::GameObject;

/// A catalogue of `n` maps named "map0" ...; `reward` marks one as the reward map (-1: none).
FactoryTheFloorIsLava::Fields Catalogue(int n, int reward = -1) {
    // Returns the fields rather than a factory, so that a test can watch the factory's constructor
    // accept or refuse them. With `reward` at -1 no index matches and no map is marked.
    FactoryTheFloorIsLava::Fields fields;
    for (int i = 0; i < n; ++i)
        fields._levelConfigs.push_back(std::make_unique<TheFloorIsLava_LevelConfig>(
            "map" + std::to_string(i),
            TheFloorIsLava_LevelConfig::Fields{._title = "Map " + std::to_string(i), ._isReward = i == reward}));
    return fields;
}

class LavaSelectionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app().scenes().AddToBuild("Lava", [] {});
        app().scenes().LoadScene("Lava");
        Frames(1);
    }
    // The maker builds a new catalogue when it runs, so config pointers taken from an earlier
    // registration must not be used with a later one.
    void Register(int n, int reward = -1) {
        app().assets().Register(FactoryTheFloorIsLava::path(),
                                [n, reward] { return std::make_unique<FactoryTheFloorIsLava>(Catalogue(n, reward)); });
    }
    TheFloorIsLava_LevelSelection& Carousel() {
        app().assets().RegisterTemplate(
            "Test/Card",
            [](GameObject& root) {
                root.Add<engine::Button>();
                GameObject& completed = GameObject::CreateUI("Completed", &root.transform());
                TheFloorIsLava_LevelSelection_Item::Fields card;
                card._objCompleted = &completed;
                root.Add<TheFloorIsLava_LevelSelection_Item>(std::move(card));
            },
            true);
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.Add<engine::Canvas>();
        GameObject& strip = GameObject::CreateUI("Strip", &canvas.transform());
        // The strip is 1200 wide, and a card of 300 with a gap of 40 makes a step of 340 between
        // neighbours.
        strip.Get<engine::RectTransform>()->SetSizeDelta({1200, 300});
        TheFloorIsLava_LevelSelection::Fields fields;
        fields._root = strip.Get<engine::RectTransform>();
        fields._itemPrefab = app().assets().Load<engine::Template>("Test/Card");
        fields._itemWidth = 300;
        fields._itemSpacing = 40;
        return strip.Add<TheFloorIsLava_LevelSelection>(std::move(fields));
    }
    // The position is measured from the strip's centre: a centred card reads 0, and its neighbours
    // read -340 and 340.
    static float X(const TheFloorIsLava_LevelSelection_Item& item) {
        return item.gameObject().Get<engine::RectTransform>()->anchoredPosition().x;
    }
};

TEST_F(LavaSelectionTest, ACatalogueOfFewerThanThreeMapsIsRefusedByName) {
    for (int n : {0, 1, 2}) {
        try {
            // The constructor itself does the check, so a refused catalogue never becomes a
            // factory. Three is the smallest number that can fill three different picks.
            FactoryTheFloorIsLava factory(Catalogue(n));
            FAIL() << n << " maps were taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("at least 3"), std::string::npos) << error.what();
        }
    }
    EXPECT_NO_THROW(FactoryTheFloorIsLava factory(Catalogue(3)));
}

TEST_F(LavaSelectionTest, TheCentrePickFollowsTheWinCountAndTheRightPrefersTheRewardMap) {
    Register(5, 3);
    const auto& maps = FactoryTheFloorIsLava::levelConfigs();
    // The win count wraps around the five maps: 0 and 5 wins both give map 0, and 7 wins give map
    // 2.
    for (int wins : {0, 5, 7}) {
        DataTheFloorIsLava::SetWinCount(wins);
        for (int draw = 0; draw < 10; ++draw) {
            const auto picks = TheFloorIsLava_Master::GetThreeConfigs();
            EXPECT_EQ(picks[1], maps[static_cast<std::size_t>(wins % 5)]);
            EXPECT_EQ(std::set<TheFloorIsLava_LevelConfig*>(picks.begin(), picks.end()).size(), 3u);
            // The reward map goes to the right unless another place already holds it. The centre
            // is map 0 or 2 here, so only the left pick can take map 3 first; the draw is repeated
            // to meet both outcomes.
            if (picks[0] != maps[3] && picks[1] != maps[3]) {
                EXPECT_EQ(picks[2], maps[3]);
            }
        }
    }
}

TEST_F(LavaSelectionTest, WithoutARewardMapTheRightPickIsAnotherMap) {
    Register(4);
    const auto picks = TheFloorIsLava_Master::GetThreeConfigs();
    // No win count is set in this test, so the centre pick is the one for zero wins.
    EXPECT_EQ(picks[1], FactoryTheFloorIsLava::levelConfigs()[0]);
    EXPECT_EQ(std::set<TheFloorIsLava_LevelConfig*>(picks.begin(), picks.end()).size(), 3u);
}

TEST_F(LavaSelectionTest, TheSpinStopsOnLeftCentreAndRightForAnyCatalogueSizeAndFrameRate) {
    struct Case {
        int maps;
        double fps;
    };
    // The sizes run from the minimum of three maps to far more than the strip can show, and 10 fps
    // checks that long frames do not make a card overshoot its place.
    for (const Case c : {Case{5, 60}, Case{7, 60}, Case{31, 60}, Case{40, 60}, Case{5, 10}, Case{3, 10}, Case{7, 30}}) {
        Register(c.maps, 1);
        DataTheFloorIsLava::SetWinCount(2);
        const auto picks = TheFloorIsLava_Master::GetThreeConfigs();
        auto& carousel = Carousel();
        int completions = 0;
        // The listener is added before Construct, which starts the spin, so each completion is
        // counted.
        carousel._eventComplete.Add(carousel, [&completions] { ++completions; });
        carousel.Construct(FactoryTheFloorIsLava::levelConfigs(), picks);
        // One second in, the spin must still be running; after 2.5 s more it must be over, with
        // exactly one completion.
        Run(1.0, 1.0 / c.fps);
        ASSERT_TRUE(carousel.spinning());
        for (const auto& item : carousel.items()) {
            EXPECT_FALSE(item->Button()->interactable()) << "a card can be tapped during the spin";
            EXPECT_FALSE(item->startable());
        }
        Run(2.5, 1.0 / c.fps);
        ASSERT_FALSE(carousel.spinning()) << c.maps;
        EXPECT_EQ(completions, 1);
        std::vector<std::pair<float, TheFloorIsLava_LevelConfig*>> shown;
        for (const auto& item : carousel.items()) {
            if (!item->gameObject().activeSelf()) continue;
            EXPECT_TRUE(item->startable());
            shown.emplace_back(X(*item), item->config());
        }
        // The order of items() is not the order on screen, so the cards are sorted by position
        // before they are matched with left, centre and right.
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // Stops the test before the loop below reads three entries that may not be there.
        ASSERT_EQ(shown.size(), 3u) << c.maps << " maps at " << c.fps << " fps";
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(shown[static_cast<std::size_t>(i)].first, (i - 1) * 340.0f, 0.5f)
                << c.maps << " maps at " << c.fps;
            EXPECT_EQ(shown[static_cast<std::size_t>(i)].second, picks[static_cast<std::size_t>(i)])
                << c.maps << " maps at " << c.fps << " fps, pick " << i;
        }
        // The carousel's parent is the canvas, so this removes the whole tree before the next case
        // builds another.
        engine::Destroy(carousel.gameObject().transform().parent()->gameObject());
        Frames(1);
    }
}

// A strip too narrow for a card builds none; its spin still ends, with nothing to offer.
TEST_F(LavaSelectionTest, ASpinWithNoCardEndsQuietly) {
    Register(5);
    auto& carousel = Carousel();
    // The width is changed before Construct, which is where the cards are built from it.
    carousel.gameObject().Get<engine::RectTransform>()->SetSizeDelta({-2000, 300});
    int completions = 0;
    carousel._eventComplete.Add(carousel, [&completions] { ++completions; });
    carousel.Construct(FactoryTheFloorIsLava::levelConfigs(), TheFloorIsLava_Master::GetThreeConfigs());
    ASSERT_TRUE(carousel.items().empty());
    Run(3.5);
    EXPECT_FALSE(carousel.spinning());
    EXPECT_EQ(completions, 1);
}

TEST_F(LavaSelectionTest, AStartedCardHandsOutItsMapAndAWonMapShowsItsBadge) {
    Register(5);
    // The map is marked as won before the cards are built. With zero wins map 0 is also the centre
    // pick, so one card shows both the badge and the start.
    DataTheFloorIsLava::GetLevelData("map0")._isCompleted = true;
    DataTheFloorIsLava::SetWinCount(0);
    auto& carousel = Carousel();
    std::vector<TheFloorIsLava_LevelConfig*> started;
    carousel.eventStart.Add(carousel, [&started](TheFloorIsLava_LevelConfig* config) { started.push_back(config); });
    carousel.Construct(FactoryTheFloorIsLava::levelConfigs(), TheFloorIsLava_Master::GetThreeConfigs());
    Run(3.5);
    for (const auto& item : carousel.items()) {
        // Only the active card within 1 unit of the centre is used; the left and right picks sit
        // 340 away.
        if (item->gameObject().activeSelf() && std::abs(X(*item)) < 1.0f) {
            EXPECT_EQ(item->config()->name(), "map0");
            EXPECT_TRUE(item->config()->data().isCompleted());
            EXPECT_TRUE(item->gameObject().transform().Find("Completed")->gameObject().activeSelf());
            EXPECT_TRUE(item->Button()->interactable());
            item->Button()->onClick.Raise();
        }
    }
    // This also fails if the loop found no centre card, since none of its checks would then have
    // run.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->name(), "map0");
}

}  // namespace
