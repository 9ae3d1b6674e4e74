/*
 * Tests the stack of views: how they are pushed, opened, covered, revealed and closed, and what
 * happens when a scene or the container goes away in the middle. Register stores a template under
 * a name, Push loads it through ViewHelper and steps frames until the task is done, and Run then
 * plays the transitions. Listen writes a view's events into the shared log, whose order many tests
 * compare. Listening starts after the push, so the opening's first event has already passed by
 * then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransition.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class ViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both scenes are empty, so the counts of View objects in the world below include only
        // views that a test has pushed.
        app().scenes().AddToBuild("A", [] {});
        app().scenes().AddToBuild("B", [] {});
        app().scenes().LoadScene("A");
    }

    /// Registers a view template; `log` hears its events as "name:event".
    engine::AssetReference Register(const std::string& name, View::Fields fields, bool withEntity = false) {
        app().assets().RegisterTemplate(
            name,
            [fields, withEntity](engine::GameObject& root) {
                root.Add<engine::Canvas>();
                root.Add<engine::CanvasGroup>();
                root.Add<View>(fields);
                // Without the child panel the view has nothing to animate, yet its durations still
                // apply.
                if (!withEntity) return;
                auto& child = engine::GameObject::CreateUI("Panel", &root.transform());
                child.Add<engine::CanvasGroup>();
                // The panel fades through the group added just above and grows from half its size
                // to full.
                child.Add<ViewTransitionEntity>(
                    {._transitions = {std::make_shared<ViewTransitionCanvasGroup>(),
                                      std::make_shared<ViewTransitionTransformScale>(
                                          ViewTransitionTransform::Fields{._valueStart = engine::Vector3(0.5f)})}});
            },
            true);
        return {name};
    }

    // Returns as soon as the load ends, usually with the opening still running. The result is null
    // when the push was refused or dropped, and a failed load throws from Result. The loop has no
    // time limit, so a task that never finishes would hang the test.
    View* Push(const engine::AssetReference& ref) {
        auto task = ViewHelper::PushAsync(ref);
        while (!task.IsDone()) Frames(1);
        return task.Result();
    }

    void Listen(View& view, const std::string& name) {
        const auto add = [&](engine::Event<>& e, std::string what) {
            // The label is built once and owned by the listener, because name and what are gone by
            // the time the event is raised.
            e.Add([this, what = name + ":" + what] { log.push_back(what); });
        };
        add(view.onOpenStart(), "openStart");
        add(view.onOpenEnd(), "openEnd");
        add(view.onCloseStart(), "closeStart");
        add(view.onCloseEnd(), "closeEnd");
        add(view.onShowStart(), "showStart");
        add(view.onShowEnd(), "showEnd");
        add(view.onHideEnd(), "hideEnd");
    }

    // Dereferences without a check, so it must not be used once the container has been destroyed.
    ViewContainer& container() { return *ViewContainer::Instance(); }
    std::vector<std::string> log;
};

TEST_F(ViewTest, ZeroDurationsOpenAndCloseWithinTheCall) {
    View* below = Push(Register("Below", {}));
    // Lets the lower view finish opening with its default duration, so that its later blocking can
    // only come from the view above.
    Frames(30);
    View* view = Push(Register("Instant", {._openDuration = 0, ._closeDuration = 0}));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->interactable());
    EXPECT_FALSE(below->interactable());
    Listen(*view, "v");
    view->Close();
    EXPECT_EQ(log, (std::vector<std::string>{"v:closeStart", "v:closeEnd"}));
    EXPECT_TRUE(below->interactable());  // revealed before Close returned
    EXPECT_EQ(container().GetTopView(), below);
    // The closed view's object leaves the world only as the frame advances, so the count waits for
    // one.
    Frames(1);
    EXPECT_EQ(app().world().FindObjectsOfType<View>(true).size(), 1u);
}

TEST_F(ViewTest, PushWhileLoadingIsRefusedAndLaterPushWorks) {
    const auto ref = Register("V", {});
    auto first = ViewHelper::PushAsync(ref);
    // No frame passes between the two pushes, so the first is still loading. The second is refused
    // at once with a null view rather than queued.
    auto second = ViewHelper::PushAsync(ref);
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), nullptr);
    while (!first.IsDone()) Frames(1);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(container().count(), 1u);
    EXPECT_NE(Push(ref), nullptr);
    EXPECT_EQ(container().count(), 2u);
}

TEST_F(ViewTest, FailedLoadReachesTheCallerAndLaterPushesStillWork) {
    auto failed = ViewHelper::PushAsync({"Missing"});
    // The missing template is noticed within the call, but the error is kept in the task and
    // thrown only when the result is read.
    ASSERT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Result(), std::invalid_argument);
    // If the container still counted as busy after the failure, every later push would be refused.
    EXPECT_FALSE(container().isTransiting());
    EXPECT_NE(Push(Register("V", {})), nullptr);
}

TEST_F(ViewTest, TransitionsTakeTheirDurationsAtTimeScaleZero) {
    app().time().SetTimeScale(0.0f);
    View* view = Push(Register("V", {._openDuration = 0.5f, ._closeDuration = 0.25f}, true));
    Listen(*view, "v");
    auto* panel = view->gameObject().transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    // Half of the 0.5 seconds: alpha is near 0.5 and scale near 0.5 + 0.5 x 0.5 = 0.75. One frame
    // moves alpha by about 0.033 and scale by about 0.017, so the tolerances allow for a frame or
    // so of drift.
    Run(0.25);
    // Mid-way: half faded and half grown (Linear).
    EXPECT_NEAR(panel->gameObject().Get<engine::CanvasGroup>()->alpha(), 0.5f, 0.06f);
    EXPECT_NEAR(panel->localScale().x, 0.75f, 0.04f);
    EXPECT_FALSE(view->interactable());
    Run(0.3);
    EXPECT_TRUE(view->interactable());
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-4f);
    view->Close();
    // 0.15 seconds is short of the 0.25 second close and 0.30 is past it, so the two checks fall
    // on either side of its end.
    Run(0.15);
    EXPECT_TRUE(log.back() == "v:closeStart");
    Run(0.15);
    EXPECT_EQ(log.back(), "v:closeEnd");
    EXPECT_EQ(container().count(), 0u);
}

TEST_F(ViewTest, EmptyViewStillWaitsItsDurations) {
    View* view = Push(Register("V", {._openDuration = 0.4f}));
    Listen(*view, "v");
    // 0.3 seconds falls before the 0.4 second opening ends, and the further 0.15 takes it past.
    Run(0.3);
    EXPECT_FALSE(view->interactable());
    Run(0.15);
    EXPECT_TRUE(view->interactable());
}

TEST_F(ViewTest, ClosingACoveredViewOrClosingTwiceLeavesTheOthersOnTheStack) {
    const auto ref = Register("V", {._openDuration = 0.1f, ._closeDuration = 0.1f});
    View* a = Push(ref);
    View* b = Push(ref);
    View* c = Push(ref);
    Run(0.2);
    b->Close();  // covered
    // The second call must not start another close or take a different view off the stack.
    b->Close();  // and again
    Run(0.3);
    EXPECT_EQ(container().count(), 2u);
    EXPECT_EQ(container().GetTopView(), c);
    EXPECT_TRUE(c->interactable());
    EXPECT_FALSE(a->interactable());  // still covered: not revealed by b's end
    c->Close();
    c->Close();
    Run(0.3);
    EXPECT_EQ(container().GetTopView(), a);
    EXPECT_TRUE(a->interactable());
    // Only the lowest view is left; the other two are gone from the world as well as from the
    // stack.
    EXPECT_EQ(app().world().FindObjectsOfType<View>(true).size(), 1u);
}

TEST_F(ViewTest, ViewCoveredWhileOpeningStaysBlocked) {
    const auto ref = Register("V", {._openDuration = 0.5f});
    View* a = Push(ref);
    // Accepted while the first view is still opening: a push is refused during another's load, not
    // during its opening animation.
    View* b = Push(ref);
    Run(1.0);
    // The first view's opening ends while it is covered, and that end must not make it
    // interactable again.
    EXPECT_FALSE(a->interactable());
    EXPECT_TRUE(b->interactable());
}

TEST_F(ViewTest, HideOnBlockHidesAndShowsAgain) {
    View* a = Push(Register("Hiding", {._openDuration = 0.1f, ._closeDuration = 0.1f, ._hideOnBlock = true}));
    Listen(*a, "a");
    Run(0.2);
    // Drops what the view logged while opening, so that only the effects of being covered and
    // revealed are compared.
    log.clear();
    View* b = Push(Register("Cover", {._openDuration = 0.1f, ._closeDuration = 0.1f}));
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:hideEnd"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    // The hidden view is inactive but keeps its place on the stack, which is how it can be shown
    // again.
    EXPECT_EQ(container().count(), 2u);
    b->Close();
    Run(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:hideEnd", "a:showStart", "a:showEnd"}));
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(a->interactable());
}

TEST_F(ViewTest, CloseWhileOpeningSkipsTheOpenEnd) {
    View* view = Push(Register("V", {._openDuration = 0.5f, ._closeDuration = 0.2f}));
    Listen(*view, "v");
    // Closes the view 0.1 seconds into a 0.5 second opening. The close then takes its own full 0.2
    // seconds: the object is still alive after 0.1 and gone after 0.25, and openEnd is never
    // raised.
    Run(0.1);
    view->Close();
    Run(0.1);
    EXPECT_FALSE(view->gameObject().destroying());
    Run(0.15);
    EXPECT_EQ(log, (std::vector<std::string>{"v:closeStart", "v:closeEnd"}));
    EXPECT_EQ(app().world().FindObjectsOfType<View>(true).size(), 0u);
}

TEST_F(ViewTest, SceneChangeClosesEveryViewTopFirst) {
    const auto ref = Register("V", {._openDuration = 0.1f, ._closeDuration = 0.2f});
    View* views[] = {Push(ref), Push(ref), Push(ref)};
    for (int i = 0; i < 3; ++i) Listen(*views[i], std::to_string(i));
    Run(0.2);
    log.clear();
    app().scenes().LoadScene("B");
    // Only the starts are logged, because LoadScene returns while the 0.2 second closes are still
    // running. The stack is already empty, though the views live on into the new scene until their
    // closes end.
    EXPECT_EQ(log, (std::vector<std::string>{"2:closeStart", "1:closeStart", "0:closeStart"}));
    EXPECT_EQ(container().count(), 0u);
    Run(0.3);
    EXPECT_EQ(app().world().FindObjectsOfType<View>(true).size(), 0u);
    // Each push holds a reference to the template; all three must have been given back once the
    // views are gone.
    EXPECT_EQ(app().assets().referenceCount(ref), 0);
}

// A view asked for just before a scene change (a finger on the shop as another finger's tile
// loads a game) must not open in the next scene, under that scene's own views, out of reach.
TEST_F(ViewTest, PushThatOutlivesItsSceneIsDropped) {
    const auto ref = Register("V", {});
    auto push = ViewHelper::PushAsync(ref);
    // The case is meaningful only if the load is still pending when the scene changes.
    ASSERT_FALSE(push.IsDone());
    app().scenes().LoadScene("B");
    while (!push.IsDone()) Frames(1);
    EXPECT_EQ(push.Result(), nullptr);
    EXPECT_EQ(container().count(), 0u);
    EXPECT_FALSE(container().isTransiting());
    Frames(1);
    EXPECT_EQ(app().world().FindObjectsOfType<View>(true).size(), 0u);
    // The dropped push must also give back the reference its load took.
    EXPECT_EQ(app().assets().referenceCount(ref), 0);
    EXPECT_NE(Push(ref), nullptr);  // the next scene's own pushes are untouched
}

/// Pushes a view as it wakes, as a scene's HUD master may.
struct PushOnWake final : engine::Component {
    // The task pointer is borrowed: the task it points to must still exist when Awake writes to
    // it.
    PushOnWake(engine::AssetReference ref, engine::Task<View*>* push) : _ref(std::move(ref)), _push(push) {}
    void Awake() override { *_push = ViewHelper::PushAsync(_ref); }
    engine::AssetReference _ref;
    engine::Task<View*>* _push;
};

// The loading scene's objects wake before the engine calls that scene active: a push from there
// belongs to the new scene and must open in it.
TEST_F(ViewTest, PushFromAnObjectWakingInTheLoadingSceneOpens) {
    const auto ref = Register("V", {});
    engine::Task<View*> push;
    // Captures the test's locals by reference, which holds because the scene is built inside the
    // LoadScene call below.
    app().scenes().AddToBuild("C", [&] { engine::GameObject::Create("Hud").Add<PushOnWake>(ref, &push); });
    app().scenes().LoadScene("C");
    // A valid task shows that Awake ran, and made its push, before LoadScene returned.
    ASSERT_TRUE(push.valid());
    while (!push.IsDone()) Frames(1);
    ASSERT_NE(push.Result(), nullptr);
    EXPECT_EQ(container().count(), 1u);
    EXPECT_EQ(container().GetTopView(), push.Result());
}

// A push still loading when the container goes ends quietly, and nothing touches the container.
TEST_F(ViewTest, ContainerDestroyedDuringAPushEndsItQuietly) {
    const auto ref = Register("V", {});
    auto push = ViewHelper::PushAsync(ref);
    ASSERT_FALSE(push.IsDone());
    // Destroys the container at once, with no frame in between, so the load finishes with no
    // container to return to.
    engine::DestroyImmediate(container().gameObject());
    Frames(3);
    // The task ends as cancelled, not with a null view as a push dropped by a scene change does.
    EXPECT_TRUE(push.IsCancelled());
    EXPECT_EQ(ViewContainer::Instance(), nullptr);
}

TEST_F(ViewTest, BackgroundDimsBehindTheViewAndClosesItOnce) {
    // The test keeps a share of the extra so that it can reach the background the view creates
    // through it.
    auto extra = std::make_shared<ViewExtraBackground>();
    View* view = Push(Register("Dimmed", {._openDuration = 0.2f, ._closeDuration = 0.2f, ._extras = {extra}}));
    Listen(*view, "v");
    engine::GameObject* bg = extra->background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->name(), "Dimmed Background");
    // The background sits immediately before the view among its siblings, so it is drawn behind it
    // but over anything earlier.
    EXPECT_EQ(bg->transform().GetSiblingIndex() + 1, view->transform().GetSiblingIndex());
    // Halfway through 0.2 seconds the dimming is at half of its final 0.8. One frame changes it by
    // about 0.067, which the tolerance of 0.07 just covers.
    Run(0.1);
    EXPECT_NEAR(bg->Get<engine::Image>()->color().a, 0.4f, 0.07f);  // one frame either way
    Run(0.15);
    EXPECT_NEAR(bg->Get<engine::Image>()->color().a, 0.8f, 1e-3f);
    auto* button = bg->Get<engine::Button>();
    button->onClick.Raise();
    // The button is disabled as soon as the close begins, so further clicks cannot ask for a
    // second one.
    EXPECT_FALSE(button->interactable());
    Run(0.3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "v:closeEnd"), 1);
    EXPECT_EQ(app().world().Find("Dimmed Background"), nullptr);
}

}  // namespace
