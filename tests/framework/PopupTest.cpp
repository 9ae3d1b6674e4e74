/*
 * Drives popups through whole open and close cycles, frame by frame, and checks timing, stacking
 * order and which inputs may close them. Each test builds popups from in-memory templates through
 * PopupManager, advances time with Run, Frames or TimeUntil, then reads the manager's count and
 * top. Listeners often capture locals of a test by reference, so they are removed, or their popup
 * destroyed, before those locals go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupManager.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class PopupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::CreateUI("Root").Add<engine::Canvas>();
    }

    // The lambda copies the fields, but animations are shared pointers, so the popup uses the same
    // animation objects as the caller. The returned reference does not keep the popup alive.
    Popup& Make(Popup::Fields fields) {
        templates.push_back(std::make_unique<engine::Template>(
            "Popup", [fields](engine::GameObject& root) { root.Add<Popup>(fields); }, true));
        return *PopupManager::Create(*templates.back());
    }

    // Press and release each get their own frame, so one call is one full key stroke and takes two
    // frames.
    void Back() {
        engine::Input::Get().Queue(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
        Frames(1);
        engine::Input::Get().Queue(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
        Frames(1);
    }

    /// Seconds until `done` holds, frame by frame.
    template <class Pred>
    double TimeUntil(Pred done) {
        double t = 0;
        // The 5 s cap turns a condition that never holds into a failed comparison instead of a
        // hang. Time is counted in frames of 1/60 s, so 0.4 s is 24 frames and the callers'
        // tolerance of 0.02 is just over one frame.
        while (!done() && t < 5) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }

    std::vector<std::unique_ptr<engine::Template>> templates;
};

TEST_F(PopupTest, BackKeyClosesOnlyTheTopAndIgnoresAnOpeningPopup) {
    Popup& below = Make({});
    Run(0.3);
    Popup& top = Make({});
    Back();  // still opening: dropped
    EXPECT_EQ(PopupManager::count(), 2u);
    Run(0.3);
    Back();
    Run(0.3);
    EXPECT_EQ(PopupManager::count(), 1u);
    // Once the top has gone, the popup underneath becomes the top again and must be enabled.
    EXPECT_EQ(PopupManager::Top(), &below);
    EXPECT_TRUE(below.isEnabled());
    (void)top;
    Back();
    Run(0.3);
    EXPECT_EQ(PopupManager::count(), 0u);
}

TEST_F(PopupTest, CloseRunsAtItsOwnSpeedAndReopensAtTheOpenSpeedAtTimeScaleZero) {
    // Frames still advance at scale zero, so the durations measured below hold only if the popup
    // runs on unscaled time.
    app().time().SetTimeScale(0.0f);
    Popup& popup = Make({._openDuration = 0.4f,
                         ._closeDuration = 0.2f,
                         ._deactiveOnClosed = true,
                         ._animations = {std::make_shared<PopupAnimationFade>()}});
    int opened = 0, closed = 0;
    popup.onOpenEnd().Add([&] { ++opened; });
    popup.onCloseEnd().Add([&] { ++closed; });
    EXPECT_NEAR(TimeUntil([&] { return opened == 1; }), 0.4, 0.02);
    EXPECT_TRUE(popup.canvasGroup()->interactable());
    popup.Close();
    EXPECT_FALSE(popup.canvasGroup()->interactable());
    EXPECT_NEAR(TimeUntil([&] { return closed == 1; }), 0.2, 0.02);
    // With _deactiveOnClosed the object is switched off rather than destroyed, so the reference
    // stays valid and activating it again replays the opening.
    EXPECT_FALSE(popup.gameObject().activeSelf());
    popup.gameObject().SetActive(true);
    EXPECT_FALSE(popup.canvasGroup()->interactable());  // locked until the open ends
    EXPECT_NEAR(TimeUntil([&] { return opened == 2; }), 0.4, 0.02);
    engine::DestroyImmediate(popup.gameObject());  // its listeners count into this test's locals
}

TEST_F(PopupTest, TimelineLengths) {
    struct Case {
        Popup::Fields fields;
        double opensIn;
    };
    const std::vector<Case> cases = {
        {{._openDuration = 0.0f}, 0.05},  // no animations: at least 0.05 s
        {{._openDuration = 0.3f}, 0.3},
        // An animation with an empty range still lasts 0.01 s, from halfway.
        {{._openDuration = 0.4f, ._animations = {std::make_shared<PopupAnimationFade>(engine::Vector2{0.5f, 0.5f})}},
         0.21},
    };
    // The third case adds up as half of 0.4 s, where the empty range sits, plus the 0.01 s
    // minimum: 0.21 s.
    for (const Case& c : cases) {
        Popup& popup = Make(c.fields);
        bool open = false;
        popup.onOpenEnd().Add([&] { open = true; });
        EXPECT_NEAR(TimeUntil([&] { return open; }), c.opensIn, 0.02);
        // A closed popup may already be destroyed after the run, so the Ref is tested before use.
        // A survivor is destroyed here because its listener points at this pass's flag.
        const engine::Ref<Popup> alive(popup);
        popup.CloseForced();
        Run(0.5);
        if (alive) engine::DestroyImmediate(alive->gameObject());
    }
}

TEST_F(PopupTest, ClosingAPopupBelowLeavesTheTopInChargeQuietly) {
    Popup& below = Make({});
    Popup& top = Make({});
    Run(0.3);
    int closedEvents = 0;
    const auto listener = PopupManager::eventPopupClosed().Add([&](Popup*) { ++closedEvents; });
    // The popup underneath leaves the stack without raising the closed event, and the top one
    // stays enabled.
    below.Close();
    Run(0.3);
    PopupManager::eventPopupClosed().Remove(listener);  // the counter dies with this test
    EXPECT_EQ(closedEvents, 0);
    EXPECT_EQ(PopupManager::count(), 1u);
    EXPECT_TRUE(top.isEnabled());
}

TEST_F(PopupTest, LockedPopupIgnoresBackKeyAndBackgroundButNotForcedClose) {
    // Kept by the test as well as the popup, which gives access to the background object that the
    // animation creates.
    auto background = std::make_shared<PopupAnimationBackground>();
    Popup& popup = Make({._isLocked = true, ._animations = {background}});
    Run(0.3);
    ASSERT_NE(background->background(), nullptr);
    EXPECT_EQ(background->background()->name(), "Popup Background");
    Back();
    // Raising the click directly stands for a tap on the background. The run that follows leaves
    // time for a close to finish, so a count of 1 means none was started.
    background->background()->Get<engine::Button>()->onClick.Raise();
    Run(0.3);
    EXPECT_EQ(PopupManager::count(), 1u);
    popup.CloseForced();
    Run(0.3);
    EXPECT_EQ(PopupManager::count(), 0u);
    EXPECT_EQ(app().world().Find("Popup Background"), nullptr);
}

}  // namespace
