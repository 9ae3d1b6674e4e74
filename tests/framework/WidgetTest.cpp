/*
 * Drives the press-scale, safe-area, button-binding, open-view and link widgets on UI objects
 * built in code, with pointer handlers and click events raised directly instead of through real
 * input. Each test adds a widget to a GameObject, feeds it, and runs frames where the effect needs
 * time. What a widget depends on, such as the time scale, a queued window event, a template or the
 * URL opener, has to be in place before the step that reads it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIButtons.h"
#include "framework/ui/UIGraphicScale.h"
#include "framework/ui/UISafeArea.h"
#include "framework/view/View.h"
#include "services/UrlOpener.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class WidgetTest : public testing_support::EngineTest {
protected:
    // Advances the app first and reads the scale afterwards, so the seconds add to those of
    // earlier calls in the same test. Only x is returned; y and z go unchecked.
    float ScaleAfter(double seconds, engine::Transform& t) {
        Run(seconds);
        return t.localScale().x;
    }
    engine::PointerEventData e;
};

TEST_F(WidgetTest, PressScaleFollowsTheFingerOnUnscaledTime) {
    // With scaled time stopped, the scale can move only if the widget eases on unscaled time;
    // otherwise it would stay at 1.
    app().time().SetTimeScale(0.0f);
    auto& object = engine::GameObject::CreateUI("Press");
    auto& scale = object.Add<UIGraphicScale>();
    scale.OnPointerDown(e);
    // A linear ease would read 0.95 here. 0.925 is three quarters of the drop from 1.0 to 0.9, as
    // a quadratic ease-out gives: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(ScaleAfter(0.05, object.transform()), 0.925f, 0.01f);  // half-way on the default ease
    EXPECT_NEAR(ScaleAfter(0.1, object.transform()), 0.9f, 1e-4f);
    scale.OnPointerExit(e);  // dragged off while held
    EXPECT_NEAR(ScaleAfter(0.15, object.transform()), 1.0f, 1e-4f);
    scale.OnPointerEnter(e);  // and back on
    EXPECT_NEAR(ScaleAfter(0.15, object.transform()), 0.9f, 1e-4f);
    scale.OnPointerUp(e);
    EXPECT_NEAR(ScaleAfter(0.15, object.transform()), 1.0f, 1e-4f);
    scale.OnPointerExit(e);  // not held: nothing
    scale.OnPointerDown(e);
    // Stops while the press is still easing, so that disabling has a half-finished scale to undo.
    // No frame runs before the check, so the rest scale must be set inside SetEnabled.
    Run(0.05);
    scale.SetEnabled(false);  // rest scale at once
    EXPECT_EQ(object.transform().localScale().x, 1.0f);
}

TEST_F(WidgetTest, PressScaleWithEqualScalesChangesNothing) {
    auto& object = engine::GameObject::CreateUI("Press");
    auto& scale = object.Add<UIGraphicScale>({._scaleValue = {1.0f, 1.0f}});
    scale.OnPointerDown(e);
    EXPECT_EQ(ScaleAfter(0.1, object.transform()), 1.0f);
}

TEST_F(WidgetTest, PressScaleCalledFromCodeUpPressesAndDownRests) {
    auto& object = engine::GameObject::CreateUI("Press");
    auto& scale = object.Add<UIGraphicScale>();
    // The names do not tell the direction of the size: ScaleUp ends at the smaller, pressed 0.9
    // and ScaleDown at the full 1.0.
    scale.ScaleUp();
    EXPECT_NEAR(ScaleAfter(0.15, object.transform()), 0.9f, 1e-4f);
    scale.ScaleDown();
    EXPECT_NEAR(ScaleAfter(0.15, object.transform()), 1.0f, 1e-4f);
}

TEST_F(WidgetTest, SafeAreaKeepsTheSafeWidthOverTheWholeHeightAndFollowsTheWindow) {
    auto& root = engine::GameObject::CreateUI("Canvas");
    root.Add<engine::Canvas>();
    auto& panel = engine::GameObject::CreateUI("Panel", &root.transform());
    auto& rect = static_cast<engine::RectTransform&>(panel.transform());
    // The event is only queued; the frame that follows delivers it. That has to happen before the
    // widget is added, because its anchors are checked without another frame.
    engine::Input::Get().Queue(engine::WindowEvent{.size = {2000, 1000}, .safeArea = {100, 0, 1800, 950}});
    Frames(1);
    panel.Add<UISafeArea>({._conformY = false});
    // The anchors are the safe area as a share of the window: 100 / 2000 = 0.05 on the left and
    // (100 + 1800) / 2000 = 0.95 on the right.
    EXPECT_NEAR(rect.anchorMin().x, 0.05f, 1e-5f);
    EXPECT_NEAR(rect.anchorMax().x, 0.95f, 1e-5f);
    EXPECT_EQ(rect.anchorMin().y, 0.0f);  // whole height: not conformed
    EXPECT_EQ(rect.anchorMax().y, 1.0f);
    // Turned to portrait: the notch now takes the top.
    engine::Input::Get().Queue(engine::WindowEvent{.size = {1000, 2000}, .safeArea = {0, 0, 1000, 1900}});
    Frames(1);
    panel.Get<UISafeArea>()->Refresh();
    EXPECT_EQ(rect.anchorMin().x, 0.0f);
    EXPECT_EQ(rect.anchorMax().x, 1.0f);
}

struct CountingButton final : UIButtonBase {
    using UIButtonBase::UIButtonBase;
    void Button_OnClick() override { ++clicks; }
    int clicks = 0;
};

// A wired button is the one bound, wherever it sits; unwired, the first one found is bound, and
// one that is destroyed is looked for again.
TEST_F(WidgetTest, ButtonBaseBindsTheWiredButtonElseTheFirstFound) {
    auto& elsewhere = engine::GameObject::CreateUI("Elsewhere");
    auto& wiredButton = elsewhere.Add<engine::Button>();
    auto& object = engine::GameObject::CreateUI("Wired");
    // This button shares the script's object, where a search would meet it. The wired one
    // elsewhere must still win, so only one of the two clicks below counts.
    object.Add<engine::Button>();
    auto& wired = object.Add<CountingButton>(UIButtonBase::BaseFields{._button = &wiredButton});
    EXPECT_EQ(wired.Button(), &wiredButton);
    wiredButton.onClick.Raise();
    object.Get<engine::Button>()->onClick.Raise();
    EXPECT_EQ(wired.clicks, 1);

    auto& plain = engine::GameObject::CreateUI("Plain");
    auto& child = engine::GameObject::CreateUI("Face", &plain.transform());
    auto& first = child.Add<engine::Button>();
    auto& found = plain.Add<CountingButton>();
    EXPECT_EQ(found.Button(), &first);
    first.onClick.Raise();
    EXPECT_EQ(found.clicks, 1);
    // The child goes at once, button included, so the next Button() call must notice that its
    // bound button is gone. The replacement is added first to give the search something to find.
    engine::DestroyImmediate(child);
    auto& second = plain.Add<engine::Button>();
    EXPECT_EQ(found.Button(), &second);
}

TEST_F(WidgetTest, OpenViewButtonHearsNullWhenThePushIsRefused) {
    app().assets().RegisterTemplate(
        "V",
        [](engine::GameObject& root) {
            root.Add<engine::CanvasGroup>();
            root.Add<View>();
        },
        true);
    auto& object = engine::GameObject::CreateUI("Open");
    object.Add<engine::Button>();
    auto& button = object.Add<UIButtonOpenView>({._view = {"V"}});
    std::vector<View*> heard;
    button.eventViewOpened.Add([&](View* v) { heard.push_back(v); });
    object.Get<engine::Button>()->onClick.Raise();
    // No frame has run since the first click, so this push is refused and null is heard at once.
    // The accepted push reports only after its load, which is why the null comes first in the list
    // although its click came second.
    object.Get<engine::Button>()->onClick.Raise();  // while the first still loads
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], nullptr);
    Frames(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[1], nullptr);
}

TEST_F(WidgetTest, LinkButtonOpensWebAddressesOnlyAndNoBrowserUnderTest) {
    auto recorder = std::make_unique<services::RecordingUrlOpener>();
    // The raw pointer is taken before the move hands over ownership; it stays usable only while
    // the recorder is kept alive by its new owner.
    auto* opened = recorder.get();
    services::SetUrlOpener(std::move(recorder));
    for (const char* url : {"https://example.com/privacy", "file:///etc/passwd", "javascript:alert(1)"}) {
        auto& object = engine::GameObject::CreateUI("Link");
        object.Add<engine::Button>();
        object.Add<UIButtonOpenURL>({._strURL = url});
        object.Get<engine::Button>()->onClick.Raise();
    }
    // Comparing the whole list catches both a web address that was dropped and another scheme that
    // got through.
    EXPECT_EQ(opened->opened(), (std::vector<std::string>{"https://example.com/privacy"}));
}

}  // namespace
