#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VirtualGrid.h"

using namespace engine;
using Phase = FingerEvent::Phase;

namespace {

/// A look area: counts what it hears.
struct DragProbe final : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    int downs = 0, ups = 0, drags = 0;
    Vector2 turned{0.0f};
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnDrag(const PointerEventData& e) override { ++drags, turned += e.deltaFraction; }
};

/// Counts the fingers going down on its object.
struct DownCounter final : Component, IPointerDownHandler {
    int downs = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
};

class FingerTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas& canvas = MakeCanvas();
        // Stick on the left third, look area in the middle, action button on the right.
        RectTransform& area = Box(canvas.transform(), "Move", {-427, 0}, {426, 720});
        RectTransform& ring = Box(area, "Ring", {0, 0}, {200, 200});
        RectTransform& knob = Box(ring, "Knob", {0, 0}, {80, 80});
        stick = &area.gameObject().Add<Joystick>({._background = ring, ._knob = knob});
        look = &Box(canvas.transform(), "Look", {0, 0}, {426, 720}).gameObject().Add<DragProbe>();
        RectTransform& action = Box(canvas.transform(), "Action", {480, -200}, {160, 160});
        button = &action.gameObject().Add<Button>();
        action.gameObject().Add<KeyBinding>({._key = Key::Space});
        button->onClick.Add([this] { ++clicks; });
        GameObject& label = GameObject::CreateUI("Label", &action);
        label.Add<Text>({._text = "<color=#FFCC00>Jump</color>"});
        ui = &UiSystem::Get();
    }
    void HoldAll() {
        Finger(Phase::Down, 1, 0.15f, 0.5f);
        Finger(Phase::Down, 2, 0.5f, 0.5f);
        Finger(Phase::Down, 3, 0.875f, 0.5f + 200.0f / 720.0f);
        Frames(1);
        Finger(Phase::Move, 1, 0.15f + 60.0f / 1280.0f, 0.5f);  // 60 px right of where the ring landed
        Finger(Phase::Move, 2, 0.6f, 0.5f);
        Frames(1);
    }
    Joystick* stick = nullptr;
    DragProbe* look = nullptr;
    Button* button = nullptr;
    UiSystem* ui = nullptr;
    int clicks = 0;
};

TEST_F(FingerTest, ThreeFingersKeepTheirOwnCaptures) {
    HoldAll();
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-3);  // 60 of a 100 px range
    EXPECT_NEAR(stick->vertical(), 0.0f, 1e-3);
    EXPECT_EQ(look->downs, 1);
    EXPECT_NEAR(look->turned.x, 0.1f, 1e-4);  // a tenth of the window, whatever its pixels
    EXPECT_TRUE(button->pressed());
    // The look finger wanders over the stick: it stays the look area's.
    Finger(Phase::Move, 2, 0.1f, 0.5f);
    Frames(1);
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-3);
    EXPECT_EQ(look->drags, 2);
    Finger(Phase::Up, 3, 0.875f, 0.5f + 200.0f / 720.0f);
    Finger(Phase::Up, 1, 0.2f, 0.5f);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->horizontal(), 0.0f);
    EXPECT_EQ(look->ups, 0);
}

TEST_F(FingerTest, FocusLossLiftsEveryFingerWithoutClicks) {
    HoldAll();
    Input::Get().Queue(FocusEvent{false});
    Frames(1);
    EXPECT_EQ(ui->captureCount(), 0u);
    EXPECT_FALSE(stick->held());
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(look->ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(app().focused());
}

TEST_F(FingerTest, DeactivatingOrLockingAHeldControlLiftsItsFinger) {
    HoldAll();
    look->gameObject().SetActive(false);
    button->gameObject().Add<CanvasGroup>({._interactable = false});  // a view pushed over it locks it
    Frames(1);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(stick->held());  // the third finger is untouched
    // Back on, the look area does not get the old finger back; the lifted button is not clicked.
    look->gameObject().SetActive(true);
    const int drags = look->drags;
    Finger(Phase::Move, 2, 0.55f, 0.5f);
    Finger(Phase::Up, 3, 0.875f, 0.5f + 200.0f / 720.0f);
    Frames(1);
    EXPECT_EQ(look->drags, drags);
    EXPECT_EQ(clicks, 0);
    Finger(Phase::Up, 2, 0.55f, 0.5f);
    Frames(1);
    EXPECT_EQ(ui->captureCount(), 1u);  // only the stick's finger is still down
}

TEST_F(FingerTest, LockedGroupBlocksClicksAndHidesButtonsFromTheDriver) {
    ASSERT_EQ(ui->ReachableButtons().size(), 1u);
    const ReachableButton seen = ui->ReachableButtons()[0];
    EXPECT_EQ(seen.name, "Action");
    EXPECT_EQ(seen.caption, "Jump");
    EXPECT_NEAR(seen.position.x, 0.875f, 1e-4);
    EXPECT_EQ(ui->HitTest(seen.position), &button->gameObject());
    EXPECT_EQ(ui->ActiveTexts(), std::vector<std::string>{"Jump"});

    button->gameObject().Add<CanvasGroup>({._interactable = false});
    EXPECT_TRUE(ui->ReachableButtons().empty());
    Finger(Phase::Down, 1, seen.position.x, seen.position.y);
    Frames(1);
    Finger(Phase::Up, 1, seen.position.x, seen.position.y);
    Key(Key::Space, true);
    Frames(1);
    Key(Key::Space, false);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FingerTest, KeysPressTheSameControls) {
    Key(Key::Space, true);
    Key(Key::D, true);
    Key(Key::W, true);
    Frames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_NEAR(stick->horizontal(), 0.7071f, 1e-3);
    EXPECT_NEAR(stick->vertical(), 0.7071f, 1e-3);
    EXPECT_TRUE(Input::Get().GetKeyDown(Key::Space));
    Key(Key::Space, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::Get().GetKeyDown(Key::Space));
}

TEST_F(FingerTest, VirtualGridBuildsOnlyVisibleCellsAndRecyclesThem) {
    RectTransform& view = Box(button->transform().parent()->GetChild(0), "Grid", {0, 0}, {700, 600});
    ScrollRect& scroll = view.gameObject().Add<ScrollRect>(
        {._content = static_cast<RectTransform&>(GameObject::CreateUI("Content", &view).transform()),
         ._viewport = view});
    std::vector<int> shown;
    int built = 0;
    VirtualGrid& grid = view.gameObject().Add<VirtualGrid>({
        ._scroll = scroll,
        ._cellSize = {200, 200},
        ._spacing = {16, 16},
        ._columns = 3,
        ._buildCell = [&](Transform& parent) -> GameObject& {
            ++built;
            return GameObject::CreateUI("Cell", &parent);
        },
        ._updateCell = [&](GameObject&, int index) { shown.push_back(index); },
    });
    grid.SetItemCount(100);
    // 600 px of view at a 216 px pitch shows rows 0-2; one spare row below makes 4 rows.
    EXPECT_EQ(built, 12);
    EXPECT_EQ(grid.liveCellCount(), 12);
    grid.JumpTo(90, 0.5f);
    Frames(1);
    EXPECT_LE(grid.builtCellCount(), 15);  // recycled, not grown with the list
    EXPECT_EQ(grid.liveCellCount(), grid.builtCellCount() - 0);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 90), shown.end());
    int lowest = 1000;
    for (const auto& child : scroll.content().children())
        if (child->gameObject().activeSelf()) lowest = std::min(lowest, grid.IndexOf(child->gameObject()));
    EXPECT_GE(lowest, 70);
    // A flick scrolls on, coasts and comes to rest inside the ends.
    scroll.SetContentPosition({0, 5000});
    Run(2.0);
    EXPECT_NEAR(scroll.Overshoot().y, 0.0f, 1e-3);
    EXPECT_LE(grid.builtCellCount(), 15);
}

TEST_F(FingerTest, VirtualGridScrollsWithTheEaseItIsGiven) {
    RectTransform& view = Box(button->transform().parent()->GetChild(0), "Grid", {0, 0}, {700, 600});
    ScrollRect& scroll = view.gameObject().Add<ScrollRect>(
        {._content = static_cast<RectTransform&>(GameObject::CreateUI("Content", &view).transform()),
         ._viewport = view});
    VirtualGrid& grid = view.gameObject().Add<VirtualGrid>({
        ._scroll = scroll,
        ._buildCell = [](Transform& parent) -> GameObject& { return GameObject::CreateUI("Cell", &parent); },
        ._updateCell = [](GameObject&, int) {},
    });
    grid.SetItemCount(100);
    // A quarter of the way through the time, a linear scroll has covered a quarter of the way and
    // an in-out sine one about a seventh.
    const struct {
        Ease ease;
        float share;
    } cases[] = {{Ease::Linear, 0.25f}, {Ease::InOutSine, 0.146f}};
    for (const auto& c : cases) {
        grid.JumpTo(0);
        Frames(1);
        const float from = scroll.content().anchoredPosition().y;
        grid.ScrollTo(90, 1.0f, c.ease);
        Run(0.25);
        const float middle = scroll.content().anchoredPosition().y;
        Run(1.0);
        const float to = scroll.content().anchoredPosition().y;
        ASSERT_GT(to - from, 1000.0f);
        EXPECT_NEAR((middle - from) / (to - from), c.share, 0.03f) << static_cast<int>(c.ease);
    }
}

TEST_F(FingerTest, TheWheelScrollsTheListUnderTheMouseAndStopsAtItsEnds) {
    // A list in the middle third, over the look area, with content three views tall.
    RectTransform& view = Box(look->transform(), "List", {0, 0}, {400, 600});
    auto& content = static_cast<RectTransform&>(GameObject::CreateUI("Content", &view).transform());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1800});
    ScrollRect& scroll = view.gameObject().Add<ScrollRect>({._content = content, ._viewport = view});
    Frames(1);
    const auto wheel = [](float notches, float x, float y) { Input::Get().Queue(WheelEvent{notches, {x, y}}); };
    wheel(-1, 0.5f, 0.5f);  // towards the user: further down the list
    Frames(1);
    const float step = content.anchoredPosition().y;
    EXPECT_GT(step, 40.0f) << "a notch scrolls the list under the mouse";
    wheel(-1, 0.875f, 0.5f);  // over the action button, off the list
    Frames(1);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, step);
    wheel(-100, 0.5f, 0.5f);
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition().y, 1200.0f, 0.5f) << "no further than the last row";
    wheel(100, 0.5f, 0.5f);
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll.Overshoot().y, 0.0f, 0.5f);
}

TEST_F(FingerTest, EveryHandlerOnTheTouchedControlHearsTheFinger) {
    GameObject& action = button->gameObject();  // already heard by its button
    auto& first = action.Add<DownCounter>();
    auto& second = action.Add<DownCounter>();
    Finger(Phase::Down, 4, 0.875f, 0.5f + 200.0f / 720.0f);
    Frames(1);
    EXPECT_EQ(first.downs, 1);
    EXPECT_EQ(second.downs, 1);
    Finger(Phase::Up, 4, 0.875f, 0.5f + 200.0f / 720.0f);
    Frames(1);
}

}  // namespace
