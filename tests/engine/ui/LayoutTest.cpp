/*
 * Checks where rectangles land on screen, what a mask clips, what a raycast hits and how rich text
 * is parsed. The layout tests build a canvas, place boxes by anchors, pivots and offsets, and
 * compare the results with sums done by hand. rect() answers in canvas units, while worldRect(),
 * GetWorldCorners() and Raycast() work in window pixels with y growing upwards from the bottom
 * left. Tests that loop over window sizes destroy their canvas and run a frame before making the
 * next.
 */
#include <gtest/gtest.h>

#include "RecordingCanvasRenderer.h"
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class LayoutTest : public testing_support::UiTest {};

// A window size in pixels and the pixels expected per canvas unit. In these cases the scale is the
// height over 720, so 2560x1440 gives 2.
struct AspectCase {
    int width, height;
    float scale;
};

TEST_F(LayoutTest, AnchorsAndPivotsHoldAtEveryAspect) {
    for (const AspectCase c : {AspectCase{1280, 720, 1}, {1600, 720, 1}, {960, 720, 1}, {2560, 1440, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Window(c.width, c.height);
        Canvas& canvas = MakeCanvas();
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
        const float w = float(c.width) / c.scale;  // reference units across

        // Pinned to the top right corner, 20 units in.
        RectTransform& corner = Box(canvas.transform(), "corner", {-20, -20}, {100, 50});
        // The position and size given to Box now count from the top right corner. At 2560x1440 the
        // canvas is 1280 units wide, so the left edge is at (1280 - 20 - 100) * 2 = 2320 pixels
        // and the bottom at (720 - 20 - 50) * 2 = 1300.
        corner.SetAnchors({1, 1}, {1, 1});
        corner.SetPivot({1, 1});
        const auto k = corner.GetWorldCorners();
        EXPECT_NEAR(k[0].x, (w - 120) * c.scale, 1e-3);  // bottom left first
        EXPECT_NEAR(k[0].y, (720 - 70) * c.scale, 1e-3);
        EXPECT_NEAR(k[2].x, (w - 20) * c.scale, 1e-3);  // then top left, top right
        EXPECT_NEAR(k[1].y, (720 - 20) * c.scale, 1e-3);

        // Stretched along the bottom with offsets, as a bar of 80 units.
        RectTransform& bar = Box(canvas.transform(), "bar", {0, 0}, {0, 0});
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetPivot({0.5f, 0});
        // Offsets are measured from the anchors, so the anchors are set first. With the anchors at
        // both ends the width is the canvas width less 10 on each side: 1260 units for a canvas of
        // 1280.
        bar.SetOffsetMin({10, 0});
        bar.SetOffsetMax({-10, 80});
        EXPECT_NEAR(bar.rect().width, w - 20, 1e-3);
        EXPECT_NEAR(bar.worldRect().height, 80 * c.scale, 1e-3);
        EXPECT_NEAR(bar.pixelPerUnit() * bar.unitPerPixel(), 1.0f, 1e-5);

        // SetWidth keeps the anchors; StretchByParent fills.
        bar.SetWidth(300);
        EXPECT_NEAR(bar.rect().width, 300, 1e-3);
        EXPECT_EQ(bar.anchorMax(), Vector2(1, 0));
        bar.StretchByParent();
        EXPECT_NEAR(bar.worldRect().width, float(c.width), 1e-2);
        // The frame after Destroy lets the old canvas go, so the next window size starts without
        // it.
        Destroy(canvas.gameObject());
        Frames(1);
    }
}

TEST_F(LayoutTest, AWindowNarrowerThanFourByThreeKeepsThatWidthAndGrowsTaller) {
    struct Narrow {
        int width, height;
        float unitsAcross, unitsHigh;
    };
    // 960x720 is the turning point. Below that shape the width stays 960 units and the height
    // follows: 720x720 has a scale of 720 / 960 = 0.75, so it is 720 / 0.75 = 960 units high.
    for (const Narrow c : {Narrow{960, 720, 960, 720},
                           {1280, 720, 1280, 720},
                           {720, 720, 960, 960},
                           {560, 900, 960, 900 * 960.0f / 560}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Window(c.width, c.height);
        Canvas& canvas = MakeCanvas();
        const Rect units = canvas.rectTransform().rect();
        EXPECT_NEAR(units.width, c.unitsAcross, 1e-2);
        EXPECT_NEAR(units.height, c.unitsHigh, 1e-2);
        // Two buttons in the top corners with a title between, as a 4:3 screen holds them.
        RectTransform& left = Box(canvas.transform(), "left", {20, -20}, {200, 100});
        left.SetAnchors({0, 1}, {0, 1});
        left.SetPivot({0, 1});
        RectTransform& right = Box(canvas.transform(), "right", {-20, -20}, {200, 100});
        right.SetAnchors({1, 1}, {1, 1});
        right.SetPivot({1, 1});
        // At the narrowest, 960 units, the left button ends at 220, the title runs from 260 to 700
        // and the right button starts at 740, leaving 40 units on either side of the title.
        RectTransform& title = Box(canvas.transform(), "title", {0, -20}, {440, 100});
        title.SetAnchors({0.5f, 1}, {0.5f, 1});
        title.SetPivot({0.5f, 1});
        EXPECT_LT(left.worldRect().xMax(), title.worldRect().x);
        EXPECT_LT(title.worldRect().xMax(), right.worldRect().x);
        Destroy(canvas.gameObject());
        Frames(1);
    }
}

TEST_F(LayoutTest, ChildFollowsParentResizeAndReparenting) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Box(canvas.transform(), "panel", {0, 0}, {400, 200});
    RectTransform& child = Box(panel, "child", {0, 0}, {0, 0});
    // With no size of its own the child covers the left half of its parent. The panel is centred
    // on 640, so its left edge, and the child's, moves from 440 to 240 when it widens to 800.
    child.SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_NEAR(child.worldRect().x, 640 - 200, 1e-3);
    panel.SetSizeDelta({800, 200});
    EXPECT_NEAR(child.worldRect().x, 640 - 400, 1e-3);
    EXPECT_NEAR(child.worldRect().width, 400, 1e-3);
    // Passing false keeps the anchors and offsets rather than the place on screen, so the child is
    // laid out afresh against the canvas.
    child.SetParent(&canvas.transform(), false);
    EXPECT_NEAR(child.worldRect().width, 640, 1e-3);  // half of the canvas now
}

TEST_F(LayoutTest, MaskClipsDrawingAndHitsAndCullsWhatIsOutside) {
    Canvas& canvas = MakeCanvas();
    RectTransform& view = Box(canvas.transform(), "view", {0, 0}, {200, 200});
    view.gameObject().Add<RectMask2D>();
    Box(view, "inside", {0, 0}, {50, 50});
    RectTransform& outside = Box(view, "outside", {0, 400}, {50, 50});
    RectTransform& straddling = Box(view, "straddling", {0, 100}, {50, 50});
    testing_support::RecordingCanvasRenderer r;
    UiSystem::Get().Draw(r);
    // Three calls for four boxes: the one wholly outside the mask is not drawn. The check must
    // stop the test on failure, as the calls are indexed next.
    ASSERT_EQ(r.calls.size(), 3u);  // view, inside, straddling: hierarchy order
    // The mask clips the children of its object. The view itself is still clipped by the whole
    // window.
    EXPECT_EQ(r.calls[1].quad.clip, view.worldRect());
    EXPECT_EQ(r.calls[0].quad.clip, (Rect{0, 0, 1280, 720}));
    // The quad keeps its full shape, its top edge at 485 although the view ends at 460. The clip
    // rectangle does the cutting.
    EXPECT_EQ(r.calls[2].quad.corners[2].position, Vector2(straddling.GetWorldCorners()[2]));
    // The part of a child outside the mask is not there for a finger.
    const Vector2 above = outside.worldRect().center();
    EXPECT_EQ(UiSystem::Get().Raycast(above), nullptr);
    // The straddling box spans 435 to 485 in height and the view ends at 460, so 480 lies on the
    // box but outside the mask, while 450 lies in both.
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360 + 120}), nullptr);
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360 + 90}), &straddling.gameObject());
}

// A rectangle keeps what it found among its object's components from hit to hit: a component
// gained or lost, there or on another object, is seen by the next hit.
TEST_F(LayoutTest, HitsSeeComponentsAddedAndRemovedSinceTheLast) {
    Canvas& canvas = MakeCanvas();
    GameObject& plain = GameObject::CreateUI("plain", &canvas.transform());
    static_cast<RectTransform&>(plain.transform()).SetSizeDelta({100, 100});
    const Vector2 centre{640, 360};
    auto hit = [&] { return UiSystem::Get().Raycast(centre); };
    // This miss matters to the next check: whatever was kept about an object without a graphic
    // must be dropped once the Image is added.
    EXPECT_EQ(hit(), nullptr) << "nothing there to hit";
    plain.Add<Image>();
    EXPECT_EQ(hit(), &plain);
    CanvasGroup& group = plain.Add<CanvasGroup>({._blocksRaycasts = false});
    EXPECT_EQ(hit(), nullptr) << "a group that lets fingers through";
    Destroy(group);
    Frames(1);
    EXPECT_EQ(hit(), &plain) << "the group is gone";
    // Made 300 pixels right of the centre, so it covers the tested point only after it is moved
    // under plain and set to zero.
    RectTransform& cover = Box(canvas.transform(), "cover", {300, 0}, {100, 100});
    cover.gameObject().Add<RectMask2D>();
    cover.SetParent(&plain.transform(), false);
    cover.SetAnchoredPosition({0, 0});
    EXPECT_EQ(hit(), &cover.gameObject()) << "a rectangle made and moved on top since";
}

TEST_F(LayoutTest, ZeroScaleCannotBeHit) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box = Box(canvas.transform(), "box", {0, 0}, {100, 100});
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360}), &box.gameObject());
    // The box shrinks to a point that still lies on the tested spot, so a hit test that counted
    // edges as inside would find it.
    box.SetLocalScale(Vector3(0, 0, 1));
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360}), nullptr);
}

TEST(RichText, ParsesNestedColoursAndKeepsMalformedTags) {
    const Color white;
    const auto chars = ParseRichText("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e<colour>", white);
    std::u32string codes;
    for (const auto& c : chars) codes.push_back(c.code);
    EXPECT_EQ(codes, U"abcde<colour>");
    EXPECT_EQ(chars[0].color, white);
    // A closing tag brings back the enclosing colour: b and d are red, c between them is green,
    // and a and e, outside the tags, take the colour passed in.
    EXPECT_EQ(chars[1].color, Color::FromHex(0xFF0000));
    // Eight digits carry alpha in the last two: 0x80 is 128 of 255.
    EXPECT_EQ(chars[2].color, Color::FromHex(0x00FF00, 128.0f / 255.0f));
    EXPECT_EQ(chars[3].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(chars[4].color, white);
    // Lower case hex digits are accepted, but zz is not hex, so that tag stays in the text.
    EXPECT_EQ(StripRichText("<color=#12ab34>3</color>/30 <color=#zz>"), "3/30 <color=#zz>");
    EXPECT_EQ(DecodeUtf8("\xC3\xA9\xE2\x82\xAC"), U"\u00E9\u20AC");
    // A lead byte with nothing after it becomes one replacement character and is not dropped.
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");
}

}  // namespace
