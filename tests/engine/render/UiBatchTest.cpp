/*
 * Checks how interface quads are batched and drawn over the scene, how texture changes reach the
 * GPU, and how fonts fill the atlas that their glyphs come from. The drawing tests use tiny
 * windows and textures, so that each texel covers a known block of pixels and one sample tells
 * whether it arrived. Quads are added once and stay in the batch over several captures until Clear
 * is called. Bare background in the same pixel row serves as the reference for transparent or
 * clipped places.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Texture coordinates run from 0 to 1, so this rectangle takes in the whole texture whatever its
// size.
constexpr Rect kAll{0, 0, 1, 1};

class UiBatchTest : public testing_support::EngineTest {
protected:
    UiBatch& ui() { return AppStore<UiBatch>(); }
    /// A fully covered picture, sampled texel by texel, in a small headless window.
    static std::shared_ptr<Texture> CoveredPicture(int width, int height) {
        AppStore<Display>().Open({.width = 64, .height = 64, .headless = true});
        auto picture = std::make_shared<Texture>(width, height, TextureFormat::Coverage);
        // Nearest filtering without mipmaps keeps neighbouring texels from mixing, so a cleared
        // row shows as fully clear and a covered one as fully covered.
        picture->filter = TextureFilter::Nearest;
        picture->mipmaps = false;
        // This format has one byte for each texel, and 255 lets the quad's own colour through
        // unchanged.
        std::fill(picture->pixels().begin(), picture->pixels().end(), std::uint8_t{255});
        return picture;
    }
};

TEST_F(UiBatchTest, RunsBreakOnlyWhereTextureOrClipChange) {
    UiTextureId icons = ui().AddTexture(Texture::Solid(Color{1, 0, 0, 1}));
    Rect clip{0, 0, 100, 100};
    ui().AddQuad({0, 0, 10, 10}, kAll, Color{});
    ui().AddQuad({10, 0, 10, 10}, kAll, Color{});
    ui().AddQuad({20, 0, 10, 10}, kAll, Color{}, icons);
    ui().AddQuad({30, 0, 10, 10}, kAll, Color{}, icons, &clip);
    ui().AddQuad({40, 0, 10, 10}, kAll, Color{}, icons, &clip);
    // Each quad takes 6 indices. The first two quads share a run of 12, the third starts a new one
    // because its texture differs, and the fourth because a clip begins. The last run therefore
    // starts at 12 + 6 = 18.
    ASSERT_EQ(ui().runs().size(), 3u);
    EXPECT_EQ(ui().runs()[0].indexCount, 12u);
    EXPECT_EQ(ui().runs()[2].firstIndex, 18u);
    EXPECT_EQ(ui().quadCount(), 5);
    // The quad starts at 200 while the clip ends at 100. It is refused as it is added, so the
    // count stays the same without any drawing.
    ui().AddQuad({200, 200, 10, 10}, kAll, Color{}, icons, &clip);
    EXPECT_EQ(ui().quadCount(), 5) << "a quad wholly outside its clip is dropped";
    ui().Clear();
    EXPECT_TRUE(ui().runs().empty());
}

TEST_F(UiBatchTest, QuadsAreDrawnOverTheSceneInScreenPixelsAndClipped) {
    AppStore<Display>().Open({.width = 200, .height = 100, .headless = true});
    EXPECT_EQ(ui().screenSize(), Vector2(200.0f, 100.0f));
    Rect clip{0, 0, 40, 100};
    // The quad covers x from 10 to 70 and the clip ends at 40. Pixel 20 is inside both, 55 is in
    // the quad alone, and 150 is outside both and shows the background.
    ui().AddQuad({10, 10, 60, 20}, kAll, Color{1, 0, 0, 1}, 0, &clip);
    // The first two colours belong to the top corners and the last two to the bottom ones, so the
    // quad fades from blue to green.
    ui().AddQuad({10, 60, 60, 20}, kAll, {Color{0, 0, 1, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1}, Color{0, 1, 0, 1}});
    Picture image = AppStore<RenderSystem>().Capture();
    EXPECT_GT(image.At(20, 20).r, 0.95f) << "inside the quad and the clip";
    EXPECT_EQ(image.At(55, 20), image.At(150, 20)) << "inside the quad but outside its clip: background";
    // The quad covers rows 60 to 79. Row 61 lies about 7 percent of the way down and row 78 about
    // 92 percent, so each is nearly the pure colour of its edge.
    Color top = image.At(40, 61);
    Color bottom = image.At(40, 78);
    EXPECT_GT(top.b, 0.9f) << "rows grow downwards: the top corners are blue";
    EXPECT_GT(bottom.g, 0.8f);
}

TEST_F(UiBatchTest, ATextureSendsTheRowsMarkedChangedAndKeepsTheRest) {
    auto picture = CoveredPicture(4, 4);
    // The quad is 32 by 64 pixels for 4 by 4 texels, so each texture row is 16 pixels tall. The
    // samples at y = 8, 24, 40 and 56 hit the middles of rows 0 to 3.
    ui().AddQuad({0, 0, 32, 64}, kAll, Color{1, 0, 0, 1}, ui().AddTexture(picture));  // the right half is bare
    RenderSystem& render = AppStore<RenderSystem>();
    // The first capture puts a complete copy on the GPU. Without it there would be no older row
    // for the partial update to keep.
    ASSERT_GT(render.Capture().At(8, 8).r, 0.95f) << "on the GPU now, all of it covered";

    // Clear the second row, but say only that the third changed: the GPU copy must take the third
    // alone and keep its own second row.
    for (int x = 0; x < 4; ++x) picture->pixels()[4 + x] = picture->pixels()[8 + x] = 0;
    // The arguments are the first row, counted from 0, and the number of rows, so only texels 8 to
    // 11 are marked.
    picture->MarkRowsDirty(2, 1);
    Picture image = render.Capture();
    EXPECT_GT(image.At(8, 24).r, 0.95f) << "a row not marked is not sent again";
    EXPECT_EQ(image.At(8, 40), image.At(48, 40)) << "the row marked is: clear there";
    EXPECT_GT(image.At(8, 56).r, 0.95f);
    picture->MarkDirty();
    image = render.Capture();
    EXPECT_EQ(image.At(8, 24), image.At(48, 24)) << "the whole picture, marked, is sent whole";
}

TEST_F(UiBatchTest, FontGivesOutlinedGlyphsInItsAtlas) {
    auto font = Font::Load(Font::Find("LeagueSpartan-Bold.otf"), 32, 2.0f);
    const Glyph& a = font->GetGlyph(U'A');
    EXPECT_GT(a.advance, 10.0f);
    // Offsets grow downwards from the baseline, so a glyph that rises above it has a negative y.
    EXPECT_LT(a.fill.offset.y, -15.0f) << "a capital rises well above the baseline";
    // An outline 2 pixels wide is added on both sides, which makes 4 in all. The tolerance leaves
    // room for shapes being fitted to whole pixels.
    EXPECT_NEAR(a.outline.size.x - a.fill.size.x, 4.0f, 1.5f)
        << "the outline grows the shape by its width on each side";
    EXPECT_NEAR(a.outline.offset.x, a.fill.offset.x - 2.0f, 1.0f);
    const Texture& atlas = *font->atlas();
    auto coverage = [&](const Rect& uv) {
        // Summed alpha over the glyph's region of the atlas, in whole-pixel units.
        int x0 = static_cast<int>(uv.x * static_cast<float>(atlas.width()));
        int y0 = static_cast<int>(uv.y * static_cast<float>(atlas.height()));
        int w = static_cast<int>(uv.width * static_cast<float>(atlas.width()));
        int h = static_cast<int>(uv.height * static_cast<float>(atlas.height()));
        float sum = 0.0f;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                sum += atlas.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width()) +
                                      static_cast<std::size_t>(x)] /
                       255.0f;
        return sum;
    };
    float fill = coverage(a.fill.uv);
    EXPECT_GT(fill, 50.0f) << "the shape is in the atlas";
    EXPECT_GT(coverage(a.outline.uv), fill * 1.3f) << "the outlined copy covers more";
    EXPECT_GT(font->lineHeight(), font->ascender());
    EXPECT_GT(font->GetGlyph(U'é').advance, 0.0f) << "accented letters come on demand";
    EXPECT_THROW((void)Font::Load("/nonexistent/font.ttf", 12), std::runtime_error);
}

TEST_F(UiBatchTest, AFontAtlasGrowsAsItFillsAndItsGlyphsStayPut) {
    auto font = Font::Load(Font::Find("LeagueSpartan-Bold.otf"), 32, 2.0f);
    // The atlas grows in place, so this reference keeps showing the current size and pixels after
    // new glyphs have come in.
    const Texture& atlas = *font->atlas();
    const int width = atlas.width();
    const int rowsAtFirst = atlas.height();
    EXPECT_LT(rowsAtFirst, width) << "the printable ASCII set needs far less than the square";
    // Where a glyph's layers lie in atlas pixels, and what they hold there.
    auto region = [&](const Rect& uv) {
        const auto w = static_cast<float>(atlas.width());
        const auto h = static_cast<float>(atlas.height());
        const int x0 = static_cast<int>(uv.x * w), y0 = static_cast<int>(uv.y * h);
        const int x1 = x0 + static_cast<int>(uv.width * w), y1 = y0 + static_cast<int>(uv.height * h);
        // Returning the bytes along with the corners catches both a glyph that moved and one whose
        // pixels were lost as the atlas grew.
        std::vector<std::uint8_t> held;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                held.push_back(
                    atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + static_cast<std::size_t>(x)]);
        return std::pair{std::array{x0, y0, x1, y1}, held};
    };
    // The coordinates change while the pixels stay: a glyph at row 64 has v = 0.25 in an atlas 256
    // high and 0.125 in one 512 high, and both lead back to row 64.
    const auto fillBefore = region(font->GetGlyph(U'A').fill.uv);
    const auto outlineBefore = region(font->GetGlyph(U'A').outline.uv);
    // Starts past the ASCII letters, which are loaded up front, and stops at the first growth. The
    // upper limit keeps the loop finite should the atlas never grow.
    for (char32_t c = 0xA0; c < 0x2000 && atlas.height() == rowsAtFirst; ++c) (void)font->GetGlyph(c);
    ASSERT_GT(atlas.height(), rowsAtFirst) << "new glyphs made the atlas taller";
    EXPECT_EQ(atlas.width(), width);
    // Only a power of two shares no bit with the number just below it: 512 & 511 is 0, while 768 &
    // 767 is 512.
    EXPECT_EQ(atlas.height() & (atlas.height() - 1), 0) << "a power of two keeps coordinates exact";
    EXPECT_EQ(region(font->GetGlyph(U'A').fill.uv), fillBefore) << "an old glyph's coordinates follow the growth";
    EXPECT_EQ(region(font->GetGlyph(U'A').outline.uv), outlineBefore);
}

TEST_F(UiBatchTest, ATextureMadeTallerIsSentWholeAtItsNewSize) {
    auto picture = CoveredPicture(4, 2);
    const UiTextureId id = ui().AddTexture(picture);
    ui().AddQuad({0, 0, 32, 64}, kAll, Color{1, 0, 0, 1}, id);
    RenderSystem& render = AppStore<RenderSystem>();
    ASSERT_GT(render.Capture().At(8, 40).r, 0.95f) << "two covered rows stretched over the quad";

    // The quad keeps its size while the texture doubles its rows, so y = 40 moves from the second
    // old row to the first new one.
    picture->SetHeight(4);
    ASSERT_EQ(picture->pixels().size(), 16u);
    for (int x = 0; x < 4; ++x) picture->pixels()[12 + x] = 255;  // the new last row, filled after growing
    // Only the last row is marked, yet the old rows and the empty third one must show correctly
    // too, so the change of size alone has to send the whole texture.
    picture->MarkRowsDirty(3, 1);
    const Picture image = render.Capture();
    EXPECT_GT(image.At(8, 8).r, 0.95f) << "the old rows are kept";
    EXPECT_GT(image.At(8, 24).r, 0.95f);
    EXPECT_EQ(image.At(8, 40), image.At(48, 40)) << "a new row starts transparent";
    EXPECT_GT(image.At(8, 56).r, 0.95f) << "and one written after growing shows";
}

TEST_F(UiBatchTest, IconFontAndOtherFacesLoad) {
    for (const char* file : {"Quicksand-Bold.ttf", "MaterialIcons-Regular.ttf"}) {
        auto font = Font::Load(Font::Find(file), 24);
        EXPECT_GT(font->lineHeight(), 0.0f) << file;
    }
    auto icons = Font::Load(Font::Find("MaterialIcons-Regular.ttf"), 48, 2.0f, /*asciiUpFront=*/false);
    // Nothing was loaded up front, so this request is what brings the glyph into the atlas.
    EXPECT_GT(icons->GetGlyph(U'\ue88a').fill.size.x, 20.0f) << "the home icon";
    auto withLetters = Font::Load(Font::Find("MaterialIcons-Regular.ttf"), 48, 2.0f);
    EXPECT_LT(icons->atlas()->height(), withLetters->atlas()->height())
        << "letters left out, the atlas holds only what was asked for";
}

TEST_F(UiBatchTest, DecodesUtf8) {
    struct Case {
        std::string_view text;
        char32_t first;
        std::size_t rest;
    };
    // NextCodepoint cuts the bytes it has used off the front of the view, and rest is what
    // remains. The byte 0xFF can never start a character, and E2 82 is a three-byte character cut
    // short. Both give U+FFFD and use up a single byte, so decoding always moves on.
    for (Case c :
         {Case{"A", U'A', 0}, Case{"é!", U'é', 1}, Case{"€", U'€', 0}, Case{"\xF0\x9F\x98\x80", U'\U0001F600', 0},
          Case{"\xFFx", U'\uFFFD', 1}, Case{"\xE2\x82", U'\uFFFD', 1}}) {
        std::string_view text = c.text;
        EXPECT_EQ(Font::NextCodepoint(text), c.first);
        EXPECT_EQ(text.size(), c.rest);
    }
}

}  // namespace
