/*
 * Runs the colour-tile game in a small test world: a registered palette, a floor of tiles painted
 * from it, and a master that plays timed rounds over that floor. A test sets these up in that
 * order, because the floor takes its colours from the palette and the master needs the floor's
 * manager. Simulated time is then stepped with Frames and Run, so the expectations are tied to
 * seconds of game time. Player deaths and round starts travel over StaticBus, and the outcome is
 * read back from the tiles, the master and the views found in the world.
 */
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/view/View.h"
#include "game/character/CharacterEvents.h"
#include "game/hud/Announcement.h"
#include "game/results/ResultViews.h"
#include "minigames/color_block/ColorBlock_AI.h"
#include "minigames/color_block/ColorBlock_Events.h"
#include "minigames/color_block/ColorBlock_GUI.h"
#include "minigames/color_block/ColorBlock_Master.h"
#include "minigames/color_block/ColorBlock_Platform.h"
#include "support/EngineFixture.h"

namespace {

using namespace Game;
using engine::GameObject;
using LFramework::StaticBus;

class ColorBlockTest : public testing_support::EngineTest {
protected:
    // The base set-up has to come first, as app() is used right after it. The scene's build
    // callback is empty, so each test starts with nothing but what it creates itself.
    void SetUp() override {
        EngineTest::SetUp();
        app().scenes().AddToBuild("Arena", [] {});
        app().scenes().LoadScene("Arena");
        Frames(1);
    }

    // Registers a maker rather than a finished factory, so the number of colours is captured by
    // value and stays valid after this call returns. Palette(2) gives the colours "c0" and "c1",
    // each with a material of its own.
    void Palette(int colours) {
        app().assets().Register(FactoryColorBlock::path(), [colours] {
            FactoryColorBlock::Fields fields;
            for (int i = 0; i < colours; ++i)
                fields._colorConfigs.push_back(std::make_unique<ColorBlock_ColorConfig>(ColorBlock_ColorConfig::Fields{
                    ._name = fmt::format("c{}", i), ._material = engine::Material::Make({})}));
            return std::make_unique<FactoryColorBlock>(std::move(fields));
        });
    }

    // A tile is a root with the platform component and a child slab that carries the mesh. The
    // slab is 2 wide and 2 deep, which equals the distance between neighbouring tiles in the grid
    // test. The platform is added last, when the slab already exists.
    engine::Ref<engine::Template> TileTemplate() {
        app().assets().RegisterTemplate("Test/Tile", [](GameObject& root) {
            GameObject& slab = GameObject::Create("Slab", &root.transform());
            slab.Add<engine::MeshFilter>({._mesh = engine::meshes::Box({2, 1, 2})});
            slab.Add<engine::MeshRenderer>();
            root.Add<ColorBlock_Platform>();
        });
        return app().assets().Load<engine::Template>("Test/Tile");
    }

    /// The registry with a generator of `rows` x `cols` tiles under it, both started.
    ColorBlock_PlatformManager& Floor(int rows, int cols) {
        // The generator is a child of the registry, so destroying the manager's object also
        // removes the generator. The world owns both objects; the returned reference is valid only
        // until then.
        GameObject& registry = GameObject::Create("Registry");
        GameObject& generator = GameObject::Create("Generator", &registry.transform());
        generator.Add<ColorBlock_PlatformGenerator>({._prefab = TileTemplate(), ._row = rows, ._col = cols});
        auto& manager = registry.Add<ColorBlock_PlatformManager>();
        // This frame starts both components, so callers can read the painted tiles as soon as they
        // have the manager.
        Frames(1);
        return manager;
    }

    // Compares config pointers, not names, so the colour must come from the registered palette or
    // from the manager itself.
    static int CountColour(const ColorBlock_PlatformManager& manager, const ColorBlock_ColorConfig* colour) {
        int n = 0;
        for (const auto& tile : manager.platforms()) n += tile->colorConfig() == colour ? 1 : 0;
        return n;
    }
    // Counts the tiles whose own object is switched on. Tiles that drop away are deactivated and
    // stay in the list, so this number falls while the size of platforms() does not.
    static int Visible(const ColorBlock_PlatformManager& manager) {
        int n = 0;
        for (const auto& tile : manager.platforms()) n += tile->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    // Registers a view template and returns its key as the reference. The canvas, the group and
    // the View are added before `build` runs, so the game's own component joins a complete view
    // root. `build` is copied into the template's function because that runs after this call has
    // returned.
    engine::AssetReference View(const std::string& key, std::function<void(GameObject&)> build) {
        app().assets().RegisterTemplate(
            key,
            [build](GameObject& root) {
                root.Add<engine::Canvas>();
                root.Add<engine::CanvasGroup>();
                root.Add<LFramework::View>();
                build(root);
            },
            true);
        return {key};
    }

    // Builds the three views the master needs and then the master itself. With the default start
    // countdown of 0 the first round begins without a wait. Tests that count rounds call
    // RecordRounds before this, so that the first round start is not missed.
    ColorBlock_Master& Master(ColorBlock_PlatformManager& manager, float countdownStart = 0.0f) {
        auto gui = View("Test/ColorBlockGUI", [](GameObject& root) {
            GameObject& text = GameObject::CreateUI("Message", &root.transform());
            auto& announcement = text.Add<Announcement>({._txtMain = &text.Add<engine::Text>()});
            GameObject& panel = GameObject::CreateUI("Panel", &root.transform());
            GameObject& count = GameObject::CreateUI("Count", &panel.transform());
            // The colour name and the symbol are left null, so the panel works with only its
            // countdown text and its colour image.
            auto& notify = panel.Add<ColorBlock_ColorNotify>({._txtColorName = nullptr,
                                                              ._txtCountdown = &count.Add<engine::Text>(),
                                                              ._imgColor = &panel.Add<engine::Image>(),
                                                              ._imgSymbol = nullptr});
            root.Add<ColorBlock_GUI>({._announcement = &announcement, ._colorNotify = &notify});
        });
        auto revive = View("Test/Revive", [](GameObject& root) { root.Add<ResultRevive>(); });
        auto win = View("Test/Win", [](GameObject& root) { root.Add<ResultWin>(); });
        GameObject& object = GameObject::Create("Master");
        return object.Add<ColorBlock_Master>({._platformManager = &manager,
                                              ._countdownStart = countdownStart,
                                              ._roundCount = 10,
                                              ._roundDuration = kRound,
                                              ._roundEndDuration = kPause,
                                              ._viewResultLose = revive,
                                              ._viewResultWin = win,
                                              ._viewGUI = gui});
    }

    /// Records the number of tiles in the round's colour at each round start.
    std::vector<int>& RecordRounds(ColorBlock_PlatformManager& manager) {
        // The count is taken inside the event, so it also requires the tiles to be painted before
        // the round start is posted. The list is a fixture member, which keeps both the captured
        // pointer and the returned reference valid for the whole test.
        auto* rounds = &_rounds;
        engine::Ref<ColorBlock_PlatformManager> ref = &manager;
        StaticBus<Event_ColorBlock_RoundStart>::Subscribe(manager, [rounds, ref](Event_ColorBlock_RoundStart*) {
            rounds->push_back(CountColour(*ref, ref->colorConfig()));
        });
        return _rounds;
    }

    // False means either that no panel exists or that its object is switched off.
    static bool PanelShows() {
        auto* notify = engine::World::current->FindObjectOfType<ColorBlock_ColorNotify>(true);
        return notify != nullptr && notify->gameObject().activeSelf();
    }

    // The countdown and the pause of one round, in seconds. Together they make 1.5 s, so with no
    // start countdown round n begins at about 1.5 * n and ten rounds take 15 s.
    static constexpr float kRound = 1.0f;
    static constexpr float kPause = 0.5f;
    // One entry per round start, not per round number: a round replayed after a revive adds a
    // second entry.
    std::vector<int> _rounds;
};

TEST_F(ColorBlockTest, GridSpansFromItsCornerAndAnEmptyAxisBuildsNothing) {
    Palette(2);
    struct Case {
        int rows, cols;
        std::size_t tiles;
    };
    // A zero on either axis must give an empty floor, and 3 x 2 checks a grid that is not square.
    for (const Case c : {Case{10, 10, 100}, Case{0, 10, 0}, Case{10, 0, 0}, Case{3, 2, 6}}) {
        auto& manager = Floor(c.rows, c.cols);
        EXPECT_EQ(manager.platforms().size(), c.tiles) << c.rows << "x" << c.cols;
        if (c.tiles == 100) {
            // The extremes are taken over x and z together. Ten tiles 2 apart from the corner at
            // -10 end at -10 + 9 * 2 = 8, so the grid is not centred on its origin.
            float lo = 1e9f, hi = -1e9f;
            for (const auto& tile : manager.platforms()) {
                lo = std::min({lo, tile->transform().localPosition().x, tile->transform().localPosition().z});
                hi = std::max({hi, tile->transform().localPosition().x, tile->transform().localPosition().z});
            }
            EXPECT_FLOAT_EQ(lo, -10.0f);
            EXPECT_FLOAT_EQ(hi, 8.0f);
        }
        // The old floor is removed and a frame is run before the next case builds its own.
        engine::Destroy(manager.gameObject());
        Frames(1);
    }
}

TEST_F(ColorBlockTest, FirstSplitGivesLeftoversToTheLastColourAndRoundsPaintTheirCount) {
    Palette(3);
    // Eleven tiles over three colours give 11 / 3 = 3 each, and the two left over go to the last
    // colour, making 3, 3 and 5.
    auto& manager = Floor(11, 1);
    const auto& colours = FactoryColorBlock::colorConfigs();
    EXPECT_EQ(CountColour(manager, colours[0]), 3);
    EXPECT_EQ(CountColour(manager, colours[1]), 3);
    EXPECT_EQ(CountColour(manager, colours[2]), 5);

    // A shuffle paints exactly the requested number and also sets the round's colour, which is
    // what the right and wrong picks are measured against.
    manager.ShufflePlatformColor(colours[1], 4);
    EXPECT_EQ(CountColour(manager, colours[1]), 4);
    EXPECT_EQ(manager.GetRandomPlatformRight()->colorConfig(), colours[1]);
    EXPECT_NE(manager.GetRandomPlatformWrong()->colorConfig(), colours[1]);

    // More than there are tiles: every tile, and a wrong pick falls back to any tile.
    manager.ShufflePlatformColor(colours[2], 50);
    EXPECT_EQ(CountColour(manager, colours[2]), 11);
    EXPECT_NE(manager.GetRandomPlatformWrong(), nullptr);
    // None of the round's colour: a right pick is still some tile.
    manager.ShufflePlatformColor(colours[0], 0);
    EXPECT_EQ(CountColour(manager, colours[0]), 0);
    EXPECT_NE(manager.GetRandomPlatformRight(), nullptr);
}

TEST_F(ColorBlockTest, StartMessagesDropThePluralAtOneAndBelow) {
    struct Case {
        float time;
        const char* text;
    };
    // The plural needs a time above 1, so 1.5 takes it while 1 and 0.5 do not. Whole numbers are
    // printed without a decimal point.
    for (const Case c : {Case{3, "Game start in 3 seconds"}, Case{2, "Game start in 2 seconds"},
                         Case{1, "Game start in 1 second"}, Case{2.5f, "Game start in 2.5 seconds"},
                         Case{1.5f, "Game start in 1.5 seconds"}, Case{0.5f, "Game start in 0.5 second"}})
        EXPECT_EQ(ColorBlock_StartMessage(c.time), c.text);
}

TEST_F(ColorBlockTest, TenRoundsPaintFewerTilesNeverUnderThreeThenTheWinViewShows) {
    Palette(6);
    auto& manager = Floor(10, 10);
    auto& rounds = RecordRounds(manager);
    Master(manager);
    // This stops at 14.75 s, inside the last pause, where the win view must not show yet. The next
    // half second passes the 15 s mark.
    Run(10 * (kRound + kPause) - 0.25);
    EXPECT_EQ(engine::World::current->FindObjectOfType<ResultWin>(), nullptr);
    Run(0.5);
    // Each round paints 10 minus its index, but at least 3: round 7 gives 3, and rounds 8 and 9
    // would give 2 and 1 and are held at 3.
    EXPECT_EQ(rounds, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 3, 3}));
    EXPECT_NE(engine::World::current->FindObjectOfType<ResultWin>(), nullptr);
}

TEST_F(ColorBlockTest, AFractionalStartCountdownHoldsTheFirstRoundForThreeSeconds) {
    Palette(2);
    auto& manager = Floor(4, 4);
    auto& rounds = RecordRounds(manager);
    Master(manager, 2.5f);
    // A start value of 2.5 is held for three full seconds: no round at 2.9 s, the first one by 3.1
    // s.
    Run(2.9);
    EXPECT_TRUE(rounds.empty());
    Run(0.2);
    EXPECT_EQ(rounds.size(), 1u);
}

TEST_F(ColorBlockTest, ADeathInTheCountdownKeepsTheTilesAndAQuickReviveReplaysTheRoundWithItsPanel) {
    Palette(6);
    auto& manager = Floor(10, 10);
    auto& rounds = RecordRounds(manager);
    auto& master = Master(manager);
    // Round 1 starts at 1.5 s, so the death at 1.6 s falls early in its countdown.
    Run(kRound + kPause + 0.1);  // round 1's countdown has begun
    ASSERT_EQ(rounds.size(), 2u);
    StaticBus<Event_Player_Die>::Post(Event_Player_Die(nullptr));
    Run(0.2);
    EXPECT_NE(engine::World::current->FindObjectOfType<ResultRevive>(), nullptr);
    master.ReviveView_EventRevive(true);
    // The revive posts the round start within the call, with no frame in between. The check stops
    // the test before rounds[2] is read if that entry is missing.
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[2], rounds[1]);  // the same round again
    EXPECT_EQ(master.roundIndex(), 1);
    // The abandoned countdown would have ended at 2.5 s and the new one ends at 2.8 s. At 2.7 s a
    // leftover timer would already have dropped the tiles and hidden the panel.
    Run(kRound - 0.1);  // past the end of the abandoned countdown, before the new one's
    EXPECT_EQ(Visible(manager), 100);
    EXPECT_TRUE(PanelShows());
    Run(0.3);
    EXPECT_FALSE(PanelShows());
    EXPECT_EQ(Visible(manager), rounds[2]);
}

TEST_F(ColorBlockTest, ADeathInThePauseHoldsEveryLaterRoundUntilTheRevive) {
    Palette(6);
    auto& manager = Floor(10, 10);
    auto& rounds = RecordRounds(manager);
    auto& master = Master(manager);
    Run(kRound + 0.2);  // round 0's tiles have gone
    StaticBus<Event_Player_Die>::Post(Event_Player_Die(nullptr));
    // Ten seconds would be enough for several more rounds, yet neither the count nor the index may
    // move while the revive is awaited.
    Run(10.0);
    EXPECT_EQ(rounds.size(), 1u);
    EXPECT_EQ(master.roundIndex(), 0);
    master.ReviveView_EventRevive(true);
    EXPECT_EQ(rounds.size(), 2u);
    EXPECT_EQ(Visible(manager), 100);
}

TEST_F(ColorBlockTest, OpponentIHeadsForARightTileInItsFirstTwoIRounds) {
    Palette(2);
    for (int i : {0, 1, 4}) {
        GameObject& object = GameObject::Create("Opponent");
        auto& opponent = object.Add<ColorBlock_AI_Character>();
        // The argument is the number of rounds the opponent survives, counted from its first. No
        // floor or master is needed, since the choice follows from the round-start events alone.
        opponent.Construct(2 * i);
        std::string pattern;
        for (int round = 0; round < 10; ++round) {
            StaticBus<Event_ColorBlock_RoundStart>::Post(nullptr);
            pattern += opponent.isSurvive() ? 'R' : 'W';
        }
        // For i = 1 the pattern is "RRWWWWWWWW"; i = 0 gives ten W, and i = 4 gives eight R and
        // two W.
        EXPECT_EQ(pattern, std::string(static_cast<std::size_t>(2 * i), 'R') + std::string(10 - 2 * i, 'W'))
            << "opponent " << i;
        engine::Destroy(object);
        Frames(1);
    }
}

}  // namespace
