#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/UiBatchRenderer.h"

namespace {

using namespace engine;

class UiTextAtlasTest : public testing_support::UiTest {};

// Text laid out later in a picture can add glyphs that make a size's atlas taller; what the batch
// already holds for that size must still sample the same atlas pixels.
TEST_F(UiTextAtlasTest, GlyphsInTheBatchFollowTheirAtlasWhenItGrows) {
    UiBatchRenderer renderer;
    UiBatch& batch = AppStore<UiBatch>();
    renderer.Begin();
    GlyphRun run;
    run.fontSize = 16;
    run.outlineWidth = 1;
    run.clip = {0, 0, 1280, 720};
    run.glyphs = {{U'H', {20, 40}, Color{1, 1, 1, 1}}, {U'i', {32, 40}, Color{1, 1, 1, 1}}};
    renderer.DrawGlyphs(run);
    ASSERT_EQ(batch.runs().size(), 1u);
    const Texture& atlas = *batch.texture(batch.runs()[0].texture);
    const int rowsAtFirst = atlas.height();
    auto texelRows = [&] {
        std::vector<float> rows;
        for (const UiVertex& v : batch.vertices()) rows.push_back(v.uv.y * static_cast<float>(atlas.height()));
        return rows;
    };
    const std::vector<float> before = texelRows();
    for (char32_t c = 0xA0; c < 0x2000 && atlas.height() == rowsAtFirst; ++c) (void)renderer.Advance(c, 16, true);
    ASSERT_GT(atlas.height(), rowsAtFirst) << "the atlas grew while the batch held its glyphs";
    EXPECT_EQ(texelRows(), before);

    renderer.Begin();
    renderer.DrawGlyphs(run);
    EXPECT_EQ(texelRows(), before) << "drawn afresh, the glyphs land on the same rows";
}

}  // namespace
