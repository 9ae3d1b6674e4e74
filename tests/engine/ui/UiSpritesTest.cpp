/*
 * Checks generated UI sprites in two ways: by reading alpha bytes straight from the textures the
 * batch keeps, and by drawing sliced images and comparing whole pictures. A sprite carries a
 * texture id that is looked up in the app's UiBatch, so the pixel checks go through the same store
 * that drawing uses. The drawing test renders one scene twice and changes just the solidMiddle
 * flag in between, so a differing pixel can be put down to that flag.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"

namespace {

class UiSpritesTest : public testing_support::UiTest {
protected:
    // Reads the fourth byte of an RGBA pixel from tightly packed rows: (11, 11) in a 22-wide
    // texture is byte (11 * 22 + 11) * 4 + 3 = 1015. Neither the texture pointer nor the
    // coordinates are checked, so callers pass a sprite the batch holds and a position inside it.
    static int Alpha(const engine::Sprite& s, int x, int y) {
        const engine::Texture* t = engine::AppStore<engine::UiBatch>().texture(s.texture);
        return t->pixels()[static_cast<std::size_t>((y * t->width() + x) * 4 + 3)];
    }
};

TEST_F(UiSpritesTest, MadeOncePerParametersAndKeptInTheBatch) {
    const engine::Sprite a = engine::UiSprites::RoundedRect(12);
    EXPECT_EQ(engine::UiSprites::RoundedRect(12).texture, a.texture);
    EXPECT_NE(engine::UiSprites::RoundedRect(13).texture, a.texture);
    EXPECT_NE(engine::UiSprites::Shadow(12, 8).texture, engine::UiSprites::Shadow(12, 9).texture);
    EXPECT_NE(engine::AppStore<engine::UiBatch>().texture(a.texture), nullptr);
}

TEST_F(UiSpritesTest, RoundedCornersAreClearAndTheMiddleBandStretches) {
    const engine::Sprite s = engine::UiSprites::RoundedRect(10);
    // Two borders of 10 plus a middle of 2 pixels: 10 + 2 + 10 = 22, so pixels 10 and 11 are the
    // part that stretches.
    EXPECT_EQ(s.size, engine::Vector2(22.0f));
    EXPECT_EQ(s.border, engine::Vector4(10.0f));
    EXPECT_EQ(Alpha(s, 0, 0), 0);      // outside the corner's arc
    EXPECT_EQ(Alpha(s, 11, 11), 255);  // the stretched middle is solid
    EXPECT_EQ(Alpha(s, 0, 11), 255);   // straight edges run to the border
    int partial = 0;                   // the arc is anti-aliased: some corner pixels are partly covered
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) partial += Alpha(s, x, y) > 0 && Alpha(s, x, y) < 255;
    EXPECT_GE(partial, 5);
    // Symmetric through its centre, so the slice reads the same whichever way rows run.
    for (int i = 0; i < 22; ++i) EXPECT_EQ(Alpha(s, i, 3), Alpha(s, 21 - i, 18)) << i;
}

TEST_F(UiSpritesTest, CircleAndShadowShapes) {
    const engine::Sprite c = engine::UiSprites::Circle(32);
    EXPECT_EQ(Alpha(c, 16, 16), 255);
    EXPECT_EQ(Alpha(c, 0, 0), 0);
    EXPECT_EQ(Alpha(c, 16, 0), Alpha(c, 16, 31));

    const engine::Sprite sh = engine::UiSprites::Shadow(8, 12);
    EXPECT_EQ(sh.border, engine::Vector4(20.0f));
    // Darkest in the middle, fading outwards to nothing at the texture's edge.
    int previous = 256;
    // Walks from the middle out to the left edge. Starting previous at 256, above the range of a
    // byte, lets the first comparison pass; equal neighbours are allowed, so a flat stretch is no
    // failure.
    for (int x = 21; x >= 0; --x) {
        const int a = Alpha(sh, x, 21);
        EXPECT_LE(a, previous) << x;
        previous = a;
    }
    EXPECT_EQ(Alpha(sh, 0, 21), 0);
    EXPECT_GT(Alpha(sh, 21, 21), 200);
}

// A slice whose middle is opaque white draws that middle untextured, first, to the very same
// pixels; a middle with any see-through texel in reach of its filtering keeps the texture.
TEST_F(UiSpritesTest, ASolidMiddleIsDrawnUntexturedToTheSamePixels) {
    using namespace engine;
    AppStore<Display>().Open({.width = 1280, .height = 720, .headless = true});
    EXPECT_TRUE(UiSprites::RoundedRect(12).solidMiddle);
    EXPECT_TRUE(UiSprites::Circle(40).solidMiddle);
    EXPECT_FALSE(UiSprites::RoundedRect(1).solidMiddle) << "its corners reach the middle's filtering";
    EXPECT_TRUE(UiSprites::Shadow(8, 12).solidMiddle) << "dense a quarter of its softness inside";
    EXPECT_FALSE(UiSprites::Shadow(2, 16).solidMiddle) << "partly clear all through";

    Canvas& canvas = MakeCanvas();
    struct Case {
        Sprite sprite;
        Vector2 position;
        Vector2 size;
        Color color;
    };
    // Three of the five sprites have a solid middle. The last is 18 wide, less than its two
    // 12-pixel borders, so it has no middle left to draw and two untextured runs remain to be
    // counted.
    const Case cases[] = {
        {UiSprites::Shadow(2, 16), {-40, 10}, {150, 90}, {0, 0, 0, 0.5f}},
        {UiSprites::RoundedRect(12), {-40, 14}, {130, 70}, {0.9f, 0.5f, 0.1f, 1}},
        {UiSprites::Circle(40), {50, -20}, {120, 40}, {0.2f, 0.4f, 1, 0.6f}},  // a pill over the panel
        {UiSprites::RoundedRect(1), {60, 50}, {50, 30}, {1, 1, 1, 0.8f}},
        {UiSprites::RoundedRect(12), {90, -60}, {18, 30}, {0.1f, 0.8f, 0.3f, 1}},  // too small for its borders
    };
    std::vector<Image*> images;
    for (const Case& c : cases) {
        Image& image = *Box(canvas.transform(), "slice", c.position, c.size).gameObject().Get<Image>();
        image.SetSprite(c.sprite);
        image.SetType(ImageType::Sliced);
        image.SetColor(c.color);
        images.push_back(&image);
    }
    UiBatchRenderer renderer;
    // The batch still holds the runs of the latest draw after the capture, which lets the loops
    // below inspect them.
    auto draw = [&] {
        UiSystem::Get().Draw(renderer);
        return AppStore<RenderSystem>().Capture();
    };
    const Picture untextured = draw();
    int plainRuns = 0;
    for (const UiBatch::Run& run : AppStore<UiBatch>().runs()) plainRuns += run.texture == 0 ? 1 : 0;
    EXPECT_EQ(plainRuns, 2) << "the panel's and the pill's middles";

    for (Image* image : images) {
        Sprite textured = image->sprite();
        // Clearing the flag sends the middles down the textured path while geometry, order and
        // colours stay as they were.
        textured.solidMiddle = false;
        image->SetSprite(textured);
    }
    const Picture sampled = draw();
    for (const UiBatch::Run& run : AppStore<UiBatch>().runs()) EXPECT_NE(run.texture, 0u);
    ASSERT_EQ(untextured.rgba.size(), sampled.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < sampled.rgba.size(); ++i) differing += untextured.rgba[i] != sampled.rgba[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    int drawn = 0;
    // Two blank pictures would also compare equal, so this counts the pixels that differ from the
    // background in the corner.
    for (int y = 0; y < untextured.height; ++y)
        for (int x = 0; x < untextured.width; ++x) drawn += untextured.At(x, y) != untextured.At(0, 0) ? 1 : 0;
    EXPECT_GT(drawn, 2000) << "the shapes are on the picture";
}

}  // namespace
