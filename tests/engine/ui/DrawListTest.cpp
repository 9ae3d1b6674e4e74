/*
 * Checks that UiSystem refills a renderer's draw list when something drawn has changed and
 * otherwise leaves it standing. A recording renderer holds the list, which is compared with one
 * drawn from scratch into a second renderer, so a stale list is caught as well as a needless
 * refill. One test calls DrawIfChanged by hand after each change in a table. The other lets the
 * frame loop draw, then passes drawing to a UiBatch, whose Refresh fills the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

/// Holds the list as a batch does: a fill starts it afresh.
struct ListRenderer final : ICanvasRenderer {
    int fills = 0;
    std::vector<UiQuad> quads;
    std::vector<GlyphRun> runs;
    void Begin() override {
        // Both tests go by this count. When the list is kept, Begin is not called, so the quads
        // and runs of the last fill stay here to be compared.
        ++fills;
        quads.clear();
        runs.clear();
    }
    void DrawQuad(const UiQuad& quad) override { quads.push_back(quad); }
    void DrawGlyphs(const GlyphRun& run) override { runs.push_back(run); }
};

// Compares exactly, floats included, since both lists are drawn from the same layout. Sizes go
// first because the loops index b with a's counts.
bool SameList(const ListRenderer& a, const ListRenderer& b) {
    if (a.quads.size() != b.quads.size() || a.runs.size() != b.runs.size()) return false;
    for (std::size_t i = 0; i < a.quads.size(); ++i) {
        const UiQuad& p = a.quads[i];
        const UiQuad& q = b.quads[i];
        if (!(p.color == q.color) || p.texture != q.texture || !(p.clip == q.clip)) return false;
        for (std::size_t c = 0; c < 4; ++c)
            if (p.corners[c].position != q.corners[c].position || p.corners[c].uv != q.corners[c].uv) return false;
    }
    for (std::size_t i = 0; i < a.runs.size(); ++i) {
        if (a.runs[i].glyphs.size() != b.runs[i].glyphs.size() || a.runs[i].fontSize != b.runs[i].fontSize)
            return false;
        for (std::size_t g = 0; g < a.runs[i].glyphs.size(); ++g)
            if (a.runs[i].glyphs[g].code != b.runs[i].glyphs[g].code ||
                a.runs[i].glyphs[g].origin != b.runs[i].glyphs[g].origin ||
                !(a.runs[i].glyphs[g].color == b.runs[i].glyphs[g].color))
                return false;
    }
    return true;
}

class DrawListTest : public testing_support::UiTest {};

// The frame keeps the list standing while nothing drawn changed, and every change that shows
// brings a refill equal to a drawing from scratch.
TEST_F(DrawListTest, TheListIsKeptUntilSomethingDrawnChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Box(canvas.transform(), "panel", {0, 0}, {400, 300});
    auto& group = panel.gameObject().Add<CanvasGroup>();
    RectTransform& icon = Box(panel, "icon", {-100, 0}, {64, 64});
    RectTransform& bar = Box(panel, "bar", {100, 0}, {120, 20});
    GameObject& label = GameObject::CreateUI("label", &panel);
    static_cast<RectTransform&>(label.transform()).SetSizeDelta({300, 60});
    auto& text = label.Add<Text>();
    text.SetText("3/30");
    Image& fill = *bar.gameObject().Get<Image>();
    // Set before the first fill, so that the later SetFillAmount(0.4f) alters what is drawn and
    // the type change is not itself counted as a refill.
    fill.SetType(ImageType::Filled);

    ListRenderer frame;
    UiSystem& ui = UiSystem::Get();
    // The renderer has no list yet, so this call has to fill it. The cases below count from here.
    ui.DrawIfChanged(frame);
    ASSERT_EQ(frame.fills, 1);

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool refills;
    };
    // The cases build on each other and depend on their order: the group is switched off while its
    // alpha is still 0.5, so its going shows, and the icon is hidden before it is shown again.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a frame passed", [&] { Frames(1); }, false},
        {"text", [&] { text.SetText("4/30"); }, true},
        {"text colour", [&] { text.SetColor(Color(1, 0, 0, 1)); }, true},
        {"an image moved",
         [&] {
             icon.SetAnchoredPosition({-90, 5});
         },
         true},
        {"the panel moved",
         [&] {
             panel.SetAnchoredPosition({10, 0});
         },
         true},
        {"an image recoloured", [&] { icon.gameObject().Get<Image>()->SetColor(Color(0, 1, 0, 1)); }, true},
        {"a bar filled", [&] { fill.SetFillAmount(0.4f); }, true},
        {"a group faded", [&] { group.SetAlpha(0.5f); }, true},
        {"a group switched off", [&] { group.SetEnabled(false); }, true},
        {"an image hidden", [&] { icon.gameObject().SetActive(false); }, true},
        {"an image shown", [&] { icon.gameObject().SetActive(true); }, true},
        {"a graphic switched off", [&] { fill.SetEnabled(false); }, true},
        {"a mask added", [&] { panel.gameObject().Add<RectMask2D>(); }, true},
        {"drawing order", [&] { icon.SetAsLastSibling(); }, true},
        {"an image added",
         [&] {
             Box(panel, "badge", {0, 100}, {32, 32});
         },
         true},
        {"the window resized", [&] { Window(1024, 768); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const int before = frame.fills;
        c.apply();
        ui.DrawIfChanged(frame);
        // Exactly one fill is expected for a change: none would leave a stale list, two would be
        // wasted work.
        EXPECT_EQ(frame.fills - before, c.refills ? 1 : 0);
        ListRenderer fresh;
        // This draw goes to another renderer and falls between two DrawIfChanged calls, so the
        // last check also proves that drawing elsewhere does not make the kept list count as
        // changed.
        ui.Draw(fresh);
        EXPECT_TRUE(SameList(frame, fresh));
        ui.DrawIfChanged(frame);  // and then it stands again
        EXPECT_EQ(frame.fills - before, c.refills ? 1 : 0);
    }
}

// Drawn for pictures only, frames nobody sees leave the list alone: the batch's refresh before a
// picture fills it when, and only when, something drawn changed since the last.
TEST_F(DrawListTest, OnDemandTheListIsFilledForPicturesNotFrames) {
    Canvas& canvas = MakeCanvas();
    GameObject& label = GameObject::CreateUI("label", &canvas.transform());
    static_cast<RectTransform&>(label.transform()).SetSizeDelta({300, 60});
    auto& text = label.Add<Text>();
    text.SetText("3/30");
    ListRenderer frame;
    UiSystem& ui = UiSystem::Get();
    ui.SetRenderer(&frame);
    // The first of these frames fills the list and the second keeps it. The new text then brings
    // the second fill, which makes the 2 expected below.
    Frames(2);
    text.SetText("3/31");
    Frames(1);
    ASSERT_EQ(frame.fills, 2) << "the frame draws what changed while it owns drawing";
    UiBatch batch;
    ui.DrawOnDemand(batch);
    text.SetText("4/30");
    // The text has changed, yet three frames leave the count at 2, because drawing now waits for
    // the batch.
    Frames(3);
    EXPECT_EQ(frame.fills, 2);
    // Refresh fills the renderer set earlier, so the count that rises is that of frame.
    batch.Refresh();
    EXPECT_EQ(frame.fills, 3);
    ListRenderer fresh;
    ui.Draw(fresh);
    EXPECT_TRUE(SameList(frame, fresh));
    batch.Refresh();
    EXPECT_EQ(frame.fills, 3) << "nothing changed since";
    // The system was given a pointer to a local, which must be dropped before frame goes out of
    // scope.
    ui.SetRenderer(nullptr);
}

}  // namespace
