/*
 * Drives the collect effect from end to end: icons appear at a point, go through the configured
 * steps and land on a counter, which reports progress until the caller's callback runs. The
 * fixture builds a coin template and a canvas; tests add a config and a destination, call Spawn
 * and advance simulated time. The running effect is found in the world under its config's name,
 * "Coins", which is how tests inspect its icons or see that it has gone. Configs, templates and
 * destinations refer to each other by plain pointers, so the order in which they are made and
 * destroyed matters. The last test writes pictures and runs only on request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/collect/LCollect.h"
#include "framework/collect/LCollectSteps.h"
#include "framework/extensions/ExtensionsRectTransform.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Valid only for objects made with CreateUI, whose transform is a RectTransform; the cast itself
// checks nothing.
RectTransform& Rect(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

// One round layer of the coin, placed relative to its parent. It is no raycast target, so it does
// not catch the pointer.
GameObject& Disc(const char* name, engine::Transform& parent, float size, Vector2 at, Color color) {
    GameObject& o = GameObject::CreateUI(name, &parent);
    Rect(o).SetSizeDelta({size, size});
    Rect(o).SetAnchoredPosition(at);
    o.Add<engine::Image>({._sprite = engine::UiSprites::Circle(static_cast<int>(size)),
                          ._color = color,
                          ._raycastTarget = false,
                          ._type = engine::ImageType::Sliced});
    return o;
}

/// A gold coin: a dark rim, a bright face, a small shine.
void BuildCoinLook(GameObject& root) {
    Rect(root).SetSizeDelta({56, 56});
    root.Add<engine::Image>({._sprite = engine::UiSprites::Circle(56),
                             ._color = Color::FromHex(0xC9780E),
                             ._raycastTarget = false,
                             ._type = engine::ImageType::Sliced});
    // Raised by 2 within the 56-wide rim, the 44-wide face leaves 4 of rim above and 8 below.
    // Later children draw over earlier ones, so the order runs from the back to the front.
    Disc("Face", root.transform(), 44, {0, 2}, Color::FromHex(0xFFC93C));
    Disc("Inner", root.transform(), 28, {0, 2}, Color::FromHex(0xF2A91E));
    Disc("Shine", root.transform(), 12, {-9, 12}, Color::FromHex(0xFFF1B8));
}

// Adds the flight component to the look. The two are separate because the counter's icon and the
// bare template need the look alone.
void BuildCoin(GameObject& root) {
    BuildCoinLook(root);
    root.Add<LCollectItem>();
}

// Owns the coin template and the current config, and keeps the canvas that the counters are placed
// on. The canvas belongs to the world, so it is held as a plain pointer.
class LCollectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base sets up the engine first, since the canvas objects below are created in its
        // world.
        EngineTest::SetUp();
        _coin = std::make_unique<engine::Template>("Coin", &BuildCoin, true);
        _canvas = &GameObject::CreateUI("Hud");
        _canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        // The config points at the coin template, so it goes first, and the engine that both were
        // used with goes last.
        _config.reset();
        _coin.reset();
        EngineTest::TearDown();
    }

    // Builds a config with the standard table: amounts 1, 10 and 100 give 1, 5 and 10 icons. A
    // second call destroys the previous config, so counters and effects that still use it must be
    // gone by then.
    LCollectConfig& Config(std::vector<std::shared_ptr<LCollectStep>> steps, std::vector<Vector3> samples = {}) {
        _config = std::make_unique<LCollectConfig>("Coins",
                                                   LCollectConfig::Fields{._spawnPrefab = _coin.get(),
                                                                          ._spawnSamplePositions = std::move(samples),
                                                                          ._spawnCountInput = {1, 10, 100},
                                                                          ._spawnCountOutput = {1, 5, 10},
                                                                          ._steps = std::move(steps)});
        return *_config;
    }
    /// A counter in the top right corner; with `icon`, coins land on an icon at its left.
    LCollectDestination& Counter(LCollectConfig& config, bool icon = false) {
        GameObject& counter = GameObject::CreateUI("Counter", &_canvas->transform());
        Rect(counter).SetAnchors({1, 1}, {1, 1});
        Rect(counter).SetSizeDelta({240, 80});
        // Offsets count from the top right corner. Around a centred pivot, 150 - 240/2 and 70 -
        // 80/2 both leave a margin of 30.
        Rect(counter).SetAnchoredPosition({-150, -70});
        if (!icon) return counter.Add<LCollectDestination>({._config = &config});
        counter.Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(30),
                                    ._color = Color::FromHex(0x1B2C5C),
                                    ._type = engine::ImageType::Sliced});
        GameObject& coin = GameObject::CreateUI("CoinIcon", &counter.transform());
        Rect(coin).SetAnchoredPosition({-80, 0});
        BuildCoinLook(coin);
        return counter.Add<LCollectDestination>({._target = &coin.transform(), ._config = &config});
    }

    std::unique_ptr<engine::Template> _coin;
    std::unique_ptr<LCollectConfig> _config;
    GameObject* _canvas = nullptr;
};

// A straight flight to the destination, used as the step that lands an icon.
std::shared_ptr<LCollectStep> Home(float seconds) {
    return std::make_shared<LCollectStepActionMoveStraight>(
        LCollectStepActionMove::Fields{._action = {._duration = seconds}, ._journey = LCollectJourney::Return});
}

TEST_F(LCollectTest, IconCountsFollowTheTable) {
    LCollectConfig& config = Config({});
    // Between table entries the count is interpolated and rounded: 5 gives 1 + 4 * 4/9 = 2.78, so
    // 3, and 55 gives 5 + 5 * 45/90 = 7.5, so 8. Above the last entry it stays at 10; zero and
    // negative amounts give none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 3}, {55, 8}, {100, 10}, {1000, 10}, {-3, 0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(config.GetSpawnCount(in), out) << in;
    // Without a table there are no icons, whatever the amount.
    EXPECT_EQ(LCollectConfig("Empty").GetSpawnCount(5), 0);
}

TEST_F(LCollectTest, OneIconLandsAndTheEffectEnds) {
    LCollectConfig& config = Config({Home(0.5f)});
    LCollectDestination& counter = Counter(config);
    std::vector<float> fractions;
    int begun = 0, ended = 0, completed = 0;
    counter.eventReturnBegin.Add([&](int amount) { begun = amount; });
    counter.eventReturn.Add([&](float f) { fractions.push_back(f); });
    counter.eventReturnEnd.Add([&] { ++ended; });
    LCollectHelper::Spawn(config, 1, Vector3(640, 360, 0), [&] {
        EXPECT_EQ(ended, 1);  // the destination hears first
        ++completed;
    });
    // The begin event fires inside Spawn: no frame has run yet.
    EXPECT_EQ(begun, 1);
    Frames(2);
    ASSERT_NE(app().world().Find("Coins"), nullptr);
    EXPECT_EQ(app().world().Find("Coins")->transform().childCount(), 1);
    Run(0.6);
    // A single icon makes a single report, and it is already the full 1.
    EXPECT_EQ(fractions, std::vector<float>{1.0f});
    Run(0.2);
    EXPECT_EQ(completed, 1);
    // The effect's object goes away a frame after completion, so the lookup waits for it.
    Frames(1);
    EXPECT_EQ(app().world().Find("Coins"), nullptr);
}

TEST_F(LCollectTest, TwoEffectsReportInTenthsOfAllTheirIcons) {
    LCollectConfig& config = Config({Home(0.4f)});
    LCollectDestination& counter = Counter(config);
    std::vector<float> fractions;
    counter.eventReturn.Add([&](float f) { fractions.push_back(f); });
    LCollectHelper::Spawn(config, 10, Vector3(300, 300, 0));
    LCollectHelper::Spawn(config, 10, Vector3(900, 300, 0));
    // Two effects of 5 icons each share one counter, which sums what is still expected. That makes
    // each landing worth a tenth, whichever effect the icon belongs to.
    EXPECT_EQ(counter.returnExpect(), 10);
    Run(2.0);
    ASSERT_EQ(fractions.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(fractions[static_cast<size_t>(i)], 0.1f * static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    // Back at zero once everything has landed, so a later effect counts from the start.
    EXPECT_EQ(counter.returnExpect(), 0);
}

TEST_F(LCollectTest, SamplePositionsWrapAround) {
    const std::vector<Vector3> samples = {{-40, 0, 0}, {40, 0, 0}, {0, 40, 0}, {0, -40, 0}};
    // The long interval holds the icons where they spawned, so their positions can still be read
    // after 0.7 seconds.
    LCollectConfig& config = Config({std::make_shared<LCollectStepInterval>(5.0f)}, samples);
    Counter(config);
    LCollectHelper::Spawn(config, 20, Vector3(0.0f));  // 20 units: 5 + 5 x 10/90 = 5.56 -> 6 icons
    Run(0.7);
    GameObject* effect = app().world().Find("Coins");
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->transform().childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Vector3 local = effect->transform().GetChild(i).localPosition();
        // With four samples, icons 4 and 5 reuse samples 0 and 1.
        EXPECT_EQ(local, samples[static_cast<size_t>(i % 4)]) << i;
    }
}

TEST_F(LCollectTest, SpawnMovesStartAtTheCentreOrOffsetInPixels) {
    const std::vector<Vector3> samples = {{60, 0, 0}};
    // A spawn move is the default journey. It runs from the chosen start to the icon's sample
    // position, here (60, 0, 0).
    const auto spawn = [](bool center) {
        return std::make_shared<LCollectStepActionMoveStraight>(LCollectStepActionMove::Fields{
            ._action = {._duration = 1.0f}, ._startAtCenter = center, ._startOffset = {0, -50, 0}});
    };
    for (const bool center : {true, false}) {
        LCollectConfig& config = Config({spawn(center)}, samples);
        LCollectDestination& counter = Counter(config);
        LCollectHelper::Spawn(config, 1, Vector3(0.0f));
        // A tiny time step brings the icon into being with almost no progress, so its position is
        // still the start.
        Frames(1, 0.0001);
        GameObject* effect = app().world().Find("Coins");
        ASSERT_NE(effect, nullptr);
        engine::Transform& icon = effect->transform().GetChild(0);
        const float unit = ExtensionsRectTransform::GetUnitPerPixel(static_cast<RectTransform&>(icon));
        // Starting at the centre ignores the offset. Otherwise the offset is added to the sample
        // position after converting its pixels to local units.
        const Vector3 start = center ? Vector3(0.0f) : Vector3(60, -50 * unit, 0);
        EXPECT_NEAR(glm::length(icon.localPosition() - start), 0.0f, 0.01f) << center;
        Run(0.5);
        // Half of the one-second move should put the icon midway between start and sample; the
        // wider tolerance allows for frame steps.
        EXPECT_NEAR(glm::length(icon.localPosition() - glm::mix(start, samples[0], 0.5f)), 0.0f, 0.5f) << center;
        // The next pass replaces the config, so the effect and the counter that use it are
        // destroyed and given a frame to disappear.
        engine::Destroy(*effect);
        engine::Destroy(counter.gameObject());
        Frames(1);
    }
}

TEST_F(LCollectTest, NoDestinationOrALostOneEndsQuietly) {
    LCollectConfig& config = Config({Home(0.3f)});
    int completed = 0;
    LCollectHelper::Spawn(config, 50, Vector3(0.0f), [&] { ++completed; });
    EXPECT_EQ(completed, 1);  // at once, and no icons
    EXPECT_EQ(app().world().Find("Coins"), nullptr);

    LCollectDestination& counter = Counter(config);
    LCollectHelper::Spawn(config, 100, Vector3(0.0f), [&] { ++completed; });
    Frames(3);
    // Takes the destination away while the effect is under way. The callback must still come, and
    // once only, which brings the total to 2.
    engine::Destroy(counter.gameObject());
    Run(3.0);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(app().world().Find("Coins"), nullptr);
}

/// An icon template that has no flight component: nothing would ever land it.
void BuildBareIcon(GameObject& root) { BuildCoinLook(root); }

// However an effect is set up wrong, it ends: the destination is told and the caller called back.
TEST_F(LCollectTest, ABadConfigStillEnds) {
    const float nan = std::nanf("");
    // Declared before the cases because one of them keeps a pointer to it.
    engine::Template bare("Bare", &BuildBareIcon, true);
    struct Case {
        const char* name;
        int amount;
        LCollectConfig::Fields fields;
    };
    // Fills in only what a case left empty, so that each case differs from a working setup in the
    // one thing it names.
    const auto coins = [&](LCollectConfig::Fields f) {
        if (!f._spawnPrefab) f._spawnPrefab = _coin.get();
        if (f._spawnCountInput.empty()) f._spawnCountInput = {1, 10};
        if (f._spawnCountOutput.empty()) f._spawnCountOutput = {1, 5};
        return f;
    };
    // The "no icon at all" case bypasses the helper, which would otherwise supply the coin. In the
    // last case three input amounts face two icon counts, and 50 falls in the stretch that has no
    // partner.
    const std::vector<Case> cases = {
        {"nothing gained", 0, coins({._steps = {Home(0.2f)}})},
        {"no steps", 10, coins({})},
        {"an icon that cannot fly", 10, coins({._spawnPrefab = &bare, ._steps = {Home(0.2f)}})},
        {"no icon at all", 10, {._spawnCountInput = {1, 10}, ._spawnCountOutput = {1, 5}, ._steps = {Home(0.2f)}}},
        {"spawn duration not a number", 10, coins({._spawnDuration = nan, ._steps = {Home(0.2f)}})},
        {"negative spawn duration", 10, coins({._spawnDuration = -1.0f, ._steps = {Home(0.2f)}})},
        {"step duration not a number", 10, coins({._steps = {Home(nan)}})},
        {"table of zero icons", 10, coins({._spawnCountOutput = {0, 0}, ._steps = {Home(0.2f)}})},
        {"tables of two lengths", 50, coins({._spawnCountInput = {1, 10, 100}, ._steps = {Home(0.2f)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh config per case, local to the loop, so the counter and any effect that refer to
        // it must be gone before the pass ends.
        LCollectConfig config("Coins", c.fields);
        LCollectDestination& counter = Counter(config);
        int ended = 0, completed = 0;
        std::vector<float> fractions;
        counter.eventReturn.Add([&](float f) { fractions.push_back(f); });
        counter.eventReturnEnd.Add([&] { ++ended; });
        // Completion is counted instead of flagged, so a callback that came twice would fail as
        // well.
        LCollectHelper::Spawn(config, c.amount, Vector3(640, 360, 0), [&] { ++completed; });
        Run(5.0);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(ended, 1);
        // Every icon it said would come is accounted for, so the counter's next effect starts clean.
        if (config.GetSpawnCount(c.amount) > 0) {
            // Stands in -1 when there was no report, which fails the comparison without reading
            // the back of an empty vector.
            EXPECT_EQ(fractions.empty() ? -1.0f : fractions.back(), 1.0f);
        }
        EXPECT_EQ(app().world().Find("Coins"), nullptr);
        engine::DestroyImmediate(counter.gameObject());
        // Clears leftovers so that one failing case cannot disturb the next. The loop ends because
        // immediate destruction takes an object out of the world before the next lookup.
        for (GameObject* left = app().world().Find("Coins"); left != nullptr; left = app().world().Find("Coins"))
            engine::DestroyImmediate(*left);
    }
}

TEST_F(LCollectTest, DestinationsStackPerConfig) {
    LCollectConfig& config = Config({});
    LCollectDestination& a = Counter(config);
    LCollectDestination& b = Counter(config);
    // The newest destination for a config wins. Switching it off uncovers the one before, and with
    // none active the lookup gives null.
    EXPECT_EQ(LCollectDestinationHelper::Get(config), &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(LCollectDestinationHelper::Get(config), &a);
    a.gameObject().SetActive(false);
    EXPECT_EQ(LCollectDestinationHelper::Get(config), nullptr);
}

TEST_F(LCollectTest, StepNamesAndPathChecks) {
    EXPECT_EQ(LCollectStepActionMoveStraight().displayName(), "Move Straight (Spawn)");
    // The journey is part of a straight move's name, so the two directions can be told apart in a
    // list of steps.
    EXPECT_EQ(Home(1)->displayName(), "Move Straight (Return)");
    EXPECT_EQ(LCollectStepActionMovePath().displayName(), "Move Path");
    // The scale step has no name of its own and shows its class name.
    EXPECT_EQ(LCollectStepActionScale().displayName(), "LCollectStepActionScale");
    EXPECT_EQ(LCollectStepAudio().displayName(), "Audio");
    EXPECT_EQ(LCollectStepInterval().displayName(), "Interval");
    // A cubic Bezier needs two control points between start and end: one is refused, two are
    // accepted.
    const LCollectStepActionMovePath bezier({._pathType = LCollectPathType::CubicBezier, ._points = {{0.5f, 1, 0}}});
    EXPECT_FALSE(bezier.CheckPoints());
    const LCollectStepActionMovePath curve(
        {._pathType = LCollectPathType::CubicBezier, ._points = {{0, 1, 0}, {1, 1, 0}}});
    EXPECT_TRUE(curve.CheckPoints());
    // Control points scale the start-to-end offset per component; the curve bows towards them.
    const auto points = curve.Waypoints({0, 0, 0}, {100, 100, 0});
    // Eleven points make ten segments, so point 5 lies at the middle of the curve.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), Vector3(0.0f));
    EXPECT_NEAR(points.back().x, 100.0f, 1e-3f);
    EXPECT_NEAR(points[5].x, 50.0f, 1e-3f);
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8. Both controls and the end are at
    // height 100, which gives 7/8 of 100.
    EXPECT_NEAR(points[5].y, 87.5f, 1e-3f);  // a straight line would be at 50
}

TEST_F(LCollectTest, AudioStepPlaysOncePerIcon) {
    const int rate = 8000;
    // Long enough that every icon's clink still plays when the last one lands.
    engine::AudioClip clip("clink", engine::Synth::Tone(1200.0f, 1.5f, rate), rate);
    // The step refers to this config by pointer and the config to the clip, so both locals have to
    // outlive the playback.
    AudioConfig clink({._clip = &clip});
    LCollectConfig& config =
        Config({Home(0.2f), std::make_shared<LCollectStepAudio>(LCollectStepAudio::Fields{._audio = &clink})});
    Counter(config);
    LCollectHelper::Spawn(config, 10, Vector3(0.0f));  // 5 icons
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The manager may not exist before the first sound, so the check comes before Instance is
        // used. The highest count is kept, since the number playing changes from frame to frame.
        if (AudioManager::HasInstance()) most = std::max(most, AudioManager::Instance()->pool().countActive());
    }
    EXPECT_EQ(most, 5);
    Run(2.0);
    EXPECT_EQ(AudioManager::Instance()->pool().countActive(), 0);
    // After the clips end, the pool still holds five sources: one per icon, none playing.
    EXPECT_EQ(AudioManager::Instance()->pool().countAll(), 5);
}

/// Coins mid-flight, written where HOPYARD_SCREENSHOTS points.
TEST_F(LCollectTest, ScreenshotOfCoinsInFlight) {
    const char* dir = std::getenv("HOPYARD_SCREENSHOTS");
    // Writing pictures is opt-in: without the variable the test is skipped, not failed.
    if (dir == nullptr) GTEST_SKIP() << "HOPYARD_SCREENSHOTS names no folder";
    std::filesystem::create_directories(dir);
    engine::AppStore<engine::Display>().Open({.width = 1280, .height = 720, .headless = true});
    auto renderer = std::make_unique<engine::UiBatchRenderer>();
    // The UI system is given a plain pointer while this test keeps ownership, hence the reset to
    // null at the end.
    engine::UiSystem::Get().SetRenderer(renderer.get());
    engine::UiSystem::Get().SetFontMetrics(renderer.get());
    engine::Input::Get().Queue(engine::WindowEvent{{1280, 720}, {0, 0, 1280, 720}});

    GameObject& sky = GameObject::CreateUI("Sky", &_canvas->transform());
    Rect(sky).StretchByParent();
    sky.Add<engine::Image>({._color = Color::FromHex(0x7EC8F2)});
    // First among the siblings, so the sky is drawn behind everything else on the canvas.
    sky.transform().SetSiblingIndex(0);
    std::vector<Vector3> samples;
    for (int i = 0; i < 10; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 10.0f;
        // Ten directions around a circle with radii cycling through 70, 100 and 130, so the coins
        // form a loose cluster instead of a clean ring.
        const float r = 70.0f + 30.0f * static_cast<float>(i % 3);
        samples.emplace_back(std::cos(a) * r, std::sin(a) * r, 0.0f);
    }
    // The coins burst out of the centre, pause, then curve to the counter while shrinking to 0.7.
    // The scale step joins the flight instead of waiting for it, so one icon takes 0.35 + 0.15 +
    // 0.7 = 1.2 seconds.
    LCollectConfig& config =
        Config({std::make_shared<LCollectStepActionMoveStraight>(LCollectStepActionMove::Fields{
                    ._action = {._duration = 0.35f, ._ease = engine::Ease::OutBack}, ._startAtCenter = true}),
                std::make_shared<LCollectStepInterval>(0.15f),
                std::make_shared<LCollectStepActionMovePath>(LCollectStepActionMovePath::Fields{
                    ._move = {._action = {._duration = 0.7f, ._ease = engine::Ease::InQuad},
                              ._journey = LCollectJourney::Return},
                    ._pathType = LCollectPathType::CatmullRom,
                    ._points = {{0.2f, 0.65f, 0}}}),
                std::make_shared<LCollectStepActionScale>(LCollectStepActionScale::Fields{
                    ._action = {._addType = LCollectStep::AddType::Join, ._duration = 0.7f}, ._value = Vector3(0.7f)})},
               samples);
    LCollectDestination& counter = Counter(config, true);
    GameObject& shade = GameObject::CreateUI("Shadow", &_canvas->transform());
    Rect(shade).SetAnchors({1, 1}, {1, 1});
    // 18 larger on each side than the counter, to match the shadow's spread, and placed 8 lower.
    Rect(shade).SetSizeDelta({240 + 36, 80 + 36});
    Rect(shade).SetAnchoredPosition({-150, -78});
    shade.Add<engine::Image>({._sprite = engine::UiSprites::Shadow(30, 18),
                              ._color = Color{0.05f, 0.1f, 0.3f, 0.45f},
                              ._type = engine::ImageType::Sliced});
    // Just above the sky and below the counter, which was created earlier and would otherwise be
    // covered.
    shade.transform().SetSiblingIndex(1);
    GameObject& amount = GameObject::CreateUI("Amount", &counter.transform());
    Rect(amount).SetSizeDelta({150, 70});
    Rect(amount).SetAnchoredPosition({30, 0});
    amount.Add<engine::Text>({._text = "1,250", ._fontSize = 44, ._color = Color::FromHex(0xFFFFFF)});
    Frames(1);
    LCollectHelper::Spawn(config, 100, Vector3(640, 360, 0));
    const auto shot = [&](const char* name) {
        engine::AppStore<engine::RenderSystem>().Screenshot(std::filesystem::path(dir) / name);
    };
    // The pictures fall at 0.3, 0.85 and 1.15 seconds. For an icon that starts at once, that is
    // during the burst, in mid-flight and just before landing at 1.2.
    Run(0.3);
    shot("collect-1-spawning.png");
    Run(0.55);
    shot("collect-2-flying.png");
    Run(0.3);
    shot("collect-3-landing.png");
    // Must happen before the renderer is destroyed at the end of this scope, or the UI system
    // would keep a dangling pointer into teardown.
    engine::UiSystem::Get().SetRenderer(nullptr);
    engine::UiSystem::Get().SetFontMetrics(nullptr);
}

}  // namespace
