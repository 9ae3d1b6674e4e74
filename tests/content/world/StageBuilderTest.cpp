/*
 * Builds stages from JSON with StageBuilder and checks the objects that come out: which components
 * they carry, how movers and the planet move over time, how glass breaks and what the camera sees.
 * The path is the same throughout: InstallWorld fills the assets, LevelReader parses the text, a
 * builder made for one theme turns the result into a tree of objects, and Run lets time pass. Most
 * tests share the showcase stage; the glass test lays out a row of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/levels/LevelReader.h"
#include "content/world/Layers.h"
#include "content/world/StageBuilder.h"
#include "content/world/WorldContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "game/character/Ladder.h"
#include "game/world/Planet.h"
#include "game/world/PlatformBreakable.h"
#include "game/world/PlatformFade.h"
#include "game/world/PlatformGlass.h"
#include "game/world/PlatformKill.h"
#include "game/world/PlatformMove.h"
#include "game/world/Teleporter.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using content::StageBuilder;

/// One of every piece, laid out along a path as a designer would.
constexpr const char* kShowcase = R"({
  "name": "showcase", "exit": [0, 0, 40],
  "pieces": [
    {"kind": "block", "at": [0, -0.5, 2], "size": [4, 1, 4], "color": "ground"},
    {"kind": "block", "at": [0, -0.25, 6], "size": [1.2, 0.5, 2], "color": "path"},
    {"kind": "kill", "at": [0, 0.1, 8.5], "size": [4, 0.2, 0.6]},
    {"kind": "fade", "at": [-1, -0.25, 11], "size": [2, 0.5, 2]},
    {"kind": "fade", "at": [1, -0.25, 13], "size": [2, 0.5, 2]},
    {"kind": "glass", "at": [-1, 0, 16], "size": [1.8, 0.1, 1.8], "breakable": true},
    {"kind": "glass", "at": [1, 0, 16], "size": [1.8, 0.1, 1.8], "breakable": false},
    {"kind": "mover", "at": [0, -0.25, 20], "size": [3, 0.5, 3], "path": [[4, 0, 0]], "legSeconds": 2},
    {"kind": "spinner", "at": [0, -0.25, 26], "size": [5, 0.5, 5], "spin": 45},
    {"kind": "spinner", "at": [0, 0.4, 26], "size": [5, 0.3, 0.3], "spin": -90, "deadly": true},
    {"kind": "ladder", "at": [0, 0, 30], "size": [1, 3, 0.2], "rotation": [0, 180, 0]},
    {"kind": "teleporter", "at": [3, 0, 33], "size": [1.5, 0.1, 1.5], "link": 12},
    {"kind": "teleporter", "at": [-3, 0, 33], "size": [1.5, 0.1, 1.5], "link": 11},
    {"kind": "teleporter", "at": [0, 0, 36], "size": [1.5, 0.1, 1.5], "link": 14},
    {"kind": "teleporter", "at": [0, 26, 36], "size": [1.5, 0.1, 1.5], "link": 13},
    {"kind": "planet", "at": [0, 20, 36], "size": [10, 10, 10], "in": 13, "out": 14},
    {"kind": "decor", "at": [-6, 0, 4], "size": [3, 4, 3], "decor": "tree"},
    {"kind": "decor", "at": [6, 0, 10], "size": [3, 5, 3], "decor": "pine"},
    {"kind": "decor", "at": [0, 0, 0.5], "size": [4, 3, 1], "decor": "arch"},
    {"kind": "decor", "at": [2.5, 0, 3], "size": [1, 2.5, 1], "decor": "flag"},
    {"kind": "decor", "at": [14, -6, 20], "size": [8, 6, 6], "decor": "island"},
    {"kind": "mover", "at": [-6, 0.8, 38], "size": [6, 1.6, 1.2], "path": [[6, 0, 0]], "deadly": true}
  ],
  "route": [{"to": [0, 0, 40]}]
})";

class StageBuilderTest : public testing_support::EngineTest {
protected:
    // The assets are installed before the builder is made from them. A test may call this
    // repeatedly, and then the install runs again and the new builder replaces the last. The stage
    // goes to the origin unturned, so positions in the JSON are also world positions, which the
    // mover and picture tests count on.
    GameObject& BuildShowcase(const char* theme = "summer") {
        content::InstallWorld(GetAssets());
        builder = std::make_unique<StageBuilder>(GetAssets(), content::FindTheme(theme));
        content::StageData stage = content::LevelReader::ParseStage("stages/showcase.json", kShowcase);
        return builder->Build(stage, {0, 0, 0}, 0.0f);
    }
    // Gathers the components of one type from the whole tree. The glass test picks panes by index
    // and so needs them in the order of the pieces.
    template <class T>
    std::vector<T*> All(GameObject& root) {
        return root.GetAllInChildren<T>();
    }
    // Kept in the fixture, so that the builder is still there while the test runs the stage it
    // built.
    std::unique_ptr<StageBuilder> builder;
};

TEST_F(StageBuilderTest, EveryPieceCarriesItsRules) {
    GameObject& root = BuildShowcase();
    // One direct child for each of the 22 pieces; whatever else a piece is made of has to hang
    // below its own object.
    EXPECT_EQ(root.transform().childCount(), 22);
    auto kills = All<Game::PlatformKill>(root);
    ASSERT_EQ(kills.size(), 3u);  // the strip, the sweeper and the piston
    // The sweeper and the piston are a spinner and a mover marked deadly, and they must carry the
    // same tag as the plain strip.
    for (auto* kill : kills) EXPECT_EQ(kill->gameObject().tag(), "Kill");
    EXPECT_EQ(All<Game::PlatformFade>(root).size(), 2u);
    auto glass = All<Game::PlatformGlass>(root);
    ASSERT_EQ(glass.size(), 2u);
    // One pane was laid breakable and one not. Comparing the two holds in whichever order they
    // come.
    EXPECT_NE(glass[0]->isBreakable(), glass[1]->isBreakable());
    EXPECT_EQ(All<Game::PlatformMove>(root).size(), 4u);  // both movers and both spinners
    auto ladders = All<Game::Ladder>(root);
    ASSERT_EQ(ladders.size(), 1u);
    EXPECT_EQ(ladders[0]->gameObject().layer(), content::layers::kLadder);
    EXPECT_EQ(ladders[0]->height(), 3.0f);
    EXPECT_EQ(All<Game::Planet>(root).size(), 1u);
    // Two linked pairs: pieces 11 and 12, and pieces 13 and 14 at the planet.
    EXPECT_EQ(All<Game::Teleporter>(root).size(), 4u);
}

TEST_F(StageBuilderTest, MoversTravelTheirPathAndBack) {
    GameObject& root = BuildShowcase();
    Transform* mover = nullptr;
    // The loop keeps the last object with this name, so the name has to belong to the harmless
    // mover that starts at x 0, not to the piston that starts at -6.
    for (auto* move : All<Game::PlatformMove>(root)) {
        if (move->gameObject().name() == "Mover") mover = &move->transform();
    }
    ASSERT_NE(mover, nullptr);
    // At 2.7 s the mover has waited 0.5 s and spent its 2 s leg, arriving at 2.5 s, and is resting
    // at x 4.
    Run(0.5 + 2.0 + 0.2);  // the pause, the leg, a little rest
    EXPECT_NEAR(mover->position().x, 4.0f, 0.05f);
    // That makes 5.6 s in all. The rest at the far end lasts until 3.0 s, the pause back until 3.5
    // s and the leg until 5.5 s, so it is home with 0.1 s to spare.
    Run(0.3 + 0.5 + 2.0 + 0.1);  // the rest of its pause, the pause back, the leg back
    EXPECT_NEAR(mover->position().x, 0.0f, 0.05f);
}

// Built in a stage turned a quarter, it turns about the stage's way on, the line through its
// poles, so that teleporters standing on them stay where they are.
TEST_F(StageBuilderTest, PlanetTurnsAboutTheLineThroughItsPolesWhereverTheStageFaces) {
    content::InstallWorld(GetAssets());
    builder = std::make_unique<StageBuilder>(GetAssets(), content::FindTheme("summer"));
    content::StageData stage = content::LevelReader::ParseStage("stages/showcase.json", kShowcase);
    // Built directly, since BuildShowcase neither shifts nor turns the stage. A turn of 90 degrees
    // swings the stage's way on from +z to +x, which is the direction expected of the poles below.
    GameObject& root = builder->Build(stage, {5, 0, 0}, 90.0f);
    auto planets = All<Game::Planet>(root);
    ASSERT_EQ(planets.size(), 1u);
    Transform& planet = planets[0]->transform();
    const Vector3 poles = planet.forward();
    EXPECT_NEAR(Dot(poles, Vector3(1, 0, 0)), 1.0f, 1e-4f);
    // The poles stay put while the planet turns, so the turning shows in its up vector. A dot
    // product under 0.99 means it has swung by more than about 8 degrees.
    const Vector3 upBefore = planet.up();
    Run(2.0);
    EXPECT_NEAR(Dot(planet.forward(), poles), 1.0f, 1e-4f);
    EXPECT_LT(Dot(planet.up(), upBefore), 0.99f) << "it turns";
}

TEST_F(StageBuilderTest, EveryThemeBuildsAndAnUnknownOneIsRefused) {
    // Checks just that the build doesn't throw, with all the showcase's pieces in each theme.
    for (const char* theme : {"summer", "graveyard", "volcano", "winter"}) EXPECT_NO_THROW(BuildShowcase(theme));
    // An unknown name throws and doesn't fall back to some default theme.
    EXPECT_THROW((void)content::FindTheme("moon"), std::invalid_argument);
}

// Splinters fall through what lies beside and below them: only an avatar breaks a pane.
TEST_F(StageBuilderTest, SplintersOfABrokenPaneBreakNoOtherPane) {
    content::InstallWorld(GetAssets());
    builder = std::make_unique<StageBuilder>(GetAssets(), content::FindTheme("graveyard"));
    // A bridge row as the levels lay it, panes 0.1 m apart, and a pane under the middle one.
    constexpr const char* kRow = R"({
      "name": "row", "exit": [0, 0, 10],
      "pieces": [
        {"kind": "glass", "at": [-2, 0, 0], "size": [1.9, 0.1, 1.9], "breakable": true},
        {"kind": "glass", "at": [0, 0, 0], "size": [1.9, 0.1, 1.9], "breakable": true},
        {"kind": "glass", "at": [2, 0, 0], "size": [1.9, 0.1, 1.9], "breakable": false},
        {"kind": "glass", "at": [0, 0, 2], "size": [1.9, 0.1, 1.9], "breakable": true},
        {"kind": "glass", "at": [0, -1.5, 0], "size": [1.9, 0.1, 1.9], "breakable": true}
      ],
      "route": [{"to": [0, 0, 10]}]
    })";
    GameObject& root = builder->Build(content::LevelReader::ParseStage("stages/row.json", kRow), {0, 0, 0}, 0.0f);
    // A few frames first, so that the panes are up and running before one is broken.
    Run(0.1);
    auto panes = All<Game::PlatformGlass>(root);
    ASSERT_EQ(panes.size(), 5u);
    // Pane 1 is the middle one. Its neighbours are 0 and 2 to the sides, 3 ahead and 4 a metre and
    // a half below, each a place where splinters could land.
    panes[1]->current()->breakWindow();
    Run(1.5);  // the splinters have fallen past the pane below, before the broken one comes back
    // Index 1 is left out, being the pane broken on purpose.
    for (std::size_t i : {0u, 2u, 3u, 4u}) {
        SCOPED_TRACE(i);
        // Fatal, as the next line goes through this pointer.
        ASSERT_NE(panes[i]->current(), nullptr);
        EXPECT_FALSE(panes[i]->current()->isBroken());
    }
}

/// The showcase in the summer theme, for a person to look at (HOPYARD_PICTURES names a folder).
TEST_F(StageBuilderTest, KillStripGlowsRedInThePicture) {
    // Headless, so the picture can be taken without a window on screen.
    AppStore<Display>().Open({.width = 960, .height = 540, .headless = true});
    const content::Theme& theme = content::FindTheme("summer");
    // The test sets up sky, sun and camera itself, taking the sky and fog colours from the same
    // theme the stage is built in.
    RenderSettings& sky = AppStore<RenderSettings>();
    sky.skyZenith = theme.skyZenith;
    sky.skyHorizon = theme.skyHorizon;
    sky.fogColor = theme.fog;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(LookRotation(Normalize(Vector3(0.35f, -1.0f, 0.45f))));
    sun.Add<Light>();
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({9, 9, -4});
    eye.transform().LookAt({0, 1, 16});
    auto& camera = eye.Add<Camera>();
    BuildShowcase();
    Run(1.0);
    Picture image = AppStore<RenderSystem>().Capture();
    if (const char* dir = std::getenv("HOPYARD_PICTURES")) image.WritePng(std::filesystem::path(dir) / "showcase.png");
    // The middle of the strip's top face: it is centred at height 0.1 and is 0.2 high, so its top
    // is at 0.2.
    const Vector3 strip = camera.WorldToScreenPoint({0, 0.2f, 8.5f});
    // Screen points count from the bottom and picture rows from the top, hence the flip: at a
    // height of 540, screen y 200 is row 339.
    const Color c = image.At(static_cast<int>(strip.x), image.height - 1 - static_cast<int>(strip.y));
    EXPECT_GT(c.r, 0.6f);
    // Red has to stand well clear of green too, or a white or pale grey pixel would pass.
    EXPECT_GT(c.r, c.g + 0.3f);
}

}  // namespace
