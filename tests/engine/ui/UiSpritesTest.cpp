#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/UiSprites.h"
#include "support/EngineFixture.h"

namespace {

class UiSpritesTest : public testing_support::EngineTest {
protected:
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
    for (int x = 21; x >= 0; --x) {
        const int a = Alpha(sh, x, 21);
        EXPECT_LE(a, previous) << x;
        previous = a;
    }
    EXPECT_EQ(Alpha(sh, 0, 21), 0);
    EXPECT_GT(Alpha(sh, 21, 21), 200);
}

}  // namespace
