/*
 * Drives a view, a popup and a loading screen through their transitions and writes PNG pictures at
 * chosen moments; there are no assertions, so the pictures are the result. SetUp opens a headless
 * display, hands a batch renderer to the UI system and loads a mock game scene, or skips the test
 * when the environment names no folder. Each test then registers its content, starts a transition
 * and alternates Run, which advances time, with Shot, which saves a picture. The pictures match
 * their names only while the waits agree with the durations given to each screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSystem.h"
#include "framework/content/LoadingScreen.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransition.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// The cast is unchecked, so the object's transform must really be a RectTransform; passing any
// other object is undefined behaviour.
RectTransform& Rect(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

// Returns the new object so that a caller can nest children in it or change its rectangle
// afterwards, as the sky and the buttons do.
GameObject& Panel(const char* name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at, Color color) {
    GameObject& o = GameObject::CreateUI(name, &parent);
    Rect(o).SetSizeDelta(size);
    Rect(o).SetAnchoredPosition(at);
    o.Add<engine::Image>({._color = color});
    return o;
}

void Label(engine::Transform& parent, const char* text, float size, engine::Vector2 at) {
    GameObject& o = GameObject::CreateUI("Label", &parent);
    // The box is 1.6 times as tall as the font size, so size 64 gets 102.4 and size 44 gets 70.4.
    // The width stays 700 whatever the parent's width, even on a 300 wide button.
    Rect(o).SetSizeDelta({700, size * 1.6f});
    Rect(o).SetAnchoredPosition(at);
    o.Add<engine::Text>({._text = text, ._fontSize = size, ._color = Color::FromHex(0xFFFFFF)});
}

/// Pictures of the screens mid-transition, written where HOPYARD_SCREENSHOTS points; skipped
/// without it, so an ordinary test run draws nothing.
class ScreenshotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* dir = std::getenv("HOPYARD_SCREENSHOTS");
        // Skipping here keeps the test body from running, but TearDown still runs, with _renderer
        // still null.
        if (dir == nullptr) GTEST_SKIP() << "HOPYARD_SCREENSHOTS names no folder";
        _dir = dir;
        std::filesystem::create_directories(_dir);
        engine::AppStore<engine::Display>().Open({.width = 1280, .height = 720, .headless = true});
        // One object serves as both renderer and font metrics. The UI system gets raw pointers, so
        // ownership stays with _renderer.
        _renderer = std::make_unique<engine::UiBatchRenderer>();
        engine::UiSystem::Get().SetRenderer(_renderer.get());
        engine::UiSystem::Get().SetFontMetrics(_renderer.get());
        engine::Input::Get().Queue(engine::WindowEvent{{1280, 720}, {0, 0, 1280, 720}});
        app().scenes().AddToBuild("Game", [] { BuildGameScreen(); });
        // Both scenes build the same picture, so the loading screen has the same backdrop before
        // and after the change.
        app().scenes().AddToBuild("Next", [] { BuildGameScreen(); });
        app().scenes().LoadScene("Game");
        Frames(1);
    }
    void TearDown() override {
        if (_renderer) {
            // Both raw pointers are withdrawn before the renderer is destroyed, or the UI system
            // would be left with dangling ones. All of this comes before the base TearDown because
            // the renderer needs the application.
            engine::UiSystem::Get().SetRenderer(nullptr);
            engine::UiSystem::Get().SetFontMetrics(nullptr);
            _renderer.reset();
        }
        EngineTest::TearDown();
    }

    /// A busy stand-in for a game screen, so the dimmer has something to dim.
    static void BuildGameScreen() {
        GameObject& root = GameObject::CreateUI("Hud");
        root.Add<engine::Canvas>();
        GameObject& sky = Panel("Sky", root.transform(), {0, 0}, {0, 0}, Color::FromHex(0x7EC8F2));
        Rect(sky).StretchByParent();
        Panel("Ground", root.transform(), {1400, 260}, {0, -300}, Color::FromHex(0x59B84A));
        const Color blocks[] = {Color::FromHex(0xE8503A), Color::FromHex(0xF2B13A), Color::FromHex(0x3A7BE0)};
        // The centres fall at x = -300, 0 and 300; with blocks 160 wide that leaves gaps of 140.
        for (int i = 0; i < 3; ++i)
            Panel("Block", root.transform(), {160, 160}, {-300.0f + 300.0f * i, -100}, blocks[i]);
        Label(root.transform(), "Level 3", 64, {0, 280});
    }

    void Shot(const std::string& name) { engine::AppStore<engine::RenderSystem>().Screenshot(_dir / (name + ".png")); }

    std::filesystem::path _dir;
    std::unique_ptr<engine::UiBatchRenderer> _renderer;  // needs the application
};

/// A result-style view: a dimmer, a panel that grows and fades in, a title and a button.
void BuildCard(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = 10});
    root.Add<engine::CanvasGroup>();
    // The background extra is created inside the builder, so each run of the builder gives its
    // view an extra of its own.
    root.Add<View>(
        {._openDuration = 0.4f, ._closeDuration = 0.3f, ._extras = {std::make_shared<ViewExtraBackground>()}});
    GameObject& shadow = Panel("Shadow", root.transform(), {620, 420}, {0, -12}, Color{0, 0, 0, 0.3f});
    GameObject& card = Panel("Card", root.transform(), {600, 400}, {0, 0}, Color::FromHex(0xFFFFFF));
    // Half the header's height added to its position, 55 + 145, gives 200, which is half the
    // card's height, so the header sits flush with the card's top edge.
    Panel("Header", card.transform(), {600, 110}, {0, 145}, Color::FromHex(0x3A7BE0));
    Label(card.transform(), "Stage Clear!", 64, {0, 145});
    GameObject& button = Panel("Continue", card.transform(), {300, 96}, {0, -120}, Color::FromHex(0x4CC35A));
    Label(button.transform(), "Continue", 44, {0, 0});
    // Shadow and card are siblings, so each needs its own group and transitions to move in step.
    // The header, title and button are children of the card and follow it. OutBack carries the
    // scale from 0.6 slightly past its end value before it settles.
    for (GameObject* o : {&shadow, &card}) {
        o->Add<engine::CanvasGroup>();
        o->Add<ViewTransitionEntity>(
            {._transitions = {std::make_shared<ViewTransitionCanvasGroup>(),
                              std::make_shared<ViewTransitionTransformScale>(ViewTransitionTransform::Fields{
                                  ._ease = engine::Ease::OutBack, ._valueStart = engine::Vector3(0.6f)})}});
    }
}

TEST_F(ScreenshotTest, ViewOpensOverADimmedSceneAtTimeScaleZero) {
    app().time().SetTimeScale(0.0f);
    app().assets().RegisterTemplate("Card", &BuildCard, true);
    Shot("view-0-scene");
    // The push completes once the view exists, not once it has opened, so the waits below still
    // catch the opening. They reach 0.15 and then 0.55 seconds against an open duration of 0.4;
    // the closing shot comes halfway through 0.3.
    auto push = ViewHelper::PushAsync({"Card"});
    while (!push.IsDone()) Frames(1);
    Run(0.15);
    Shot("view-1-opening");
    Run(0.4);
    Shot("view-2-open");
    push.Result()->Close();
    Run(0.15);
    Shot("view-3-closing");
}

TEST_F(ScreenshotTest, PopupPopsOverItsDimmer) {
    GameObject& root = *app().world().Find("Hud");
    // The root is set before Create so that the popup has the game's canvas to live under.
    PopupManager::SetRoot(&root.transform());
    engine::Template popup(
        "Rate",
        [](GameObject& o) {
            Rect(o).SetSizeDelta({520, 320});
            o.Add<engine::CanvasGroup>();
            o.Add<engine::Image>({._color = Color::FromHex(0xFFF4D6)});
            Label(o.transform(), "Enjoying the game?", 44, {0, 60});
            GameObject& yes = Panel("Yes", o.transform(), {220, 90}, {0, -80}, Color::FromHex(0xF2B13A));
            Label(yes.transform(), "Rate", 44, {0, 0});
            o.Add<Popup>(
                {._openDuration = 0.3f,
                 ._animations = {std::make_shared<PopupAnimationBackground>(), std::make_shared<PopupAnimationFade>(),
                                 std::make_shared<PopupAnimationScale>()}});
        },
        true);
    PopupManager::Create(popup);
    // A third of the 0.3 second opening; the next wait brings the total to 0.4, past its end.
    Run(0.1);
    Shot("popup-1-opening");
    Run(0.3);
    Shot("popup-2-open");
}

TEST_F(ScreenshotTest, LoadingScreenFillsItsBar) {
    RegisterFrameworkContent(app().assets());
    SceneLoaderHelper::Load("Next");
    // The shots come about 0.15, 0.75, 1.45 and 1.65 seconds after the request. The timings belong
    // to the registered framework content, so changing them there means choosing these waits
    // again.
    Run(0.15);
    Shot("loading-1-fading-in");
    Run(0.6);
    Shot("loading-2-bar");
    Run(0.7);
    Shot("loading-3-full");
    Run(0.2);
    Shot("loading-4-fading-out");
}

}  // namespace
