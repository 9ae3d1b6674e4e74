#include "game/character/AvatarFixture.h"

namespace avatar_test {
namespace {

class AboutFaceTest : public AvatarTest {};

/// Reversing the stick turns the figure round about its up axis: it never tips over through the
/// vertical, and it runs the other way at full speed on the ground.
TEST_P(AboutFaceTest, ReversingTheStickTurnsAboutTheVerticalAndRunsBack) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    a.feeder->Stick(0, 1);
    Advance(1.0);
    a.feeder->Stick(0, -1);
    float lowestUp = 1.0f;
    for (double t = 0; t < 0.8; t += frame()) {
        Frames(1, frame());
        lowestUp = std::min(lowestUp, a.character->transform().up().y);
        EXPECT_LT(a.feet().y, 0.1f);
    }
    EXPECT_GT(lowestUp, 0.999f);
    EXPECT_NEAR(a.motor->velocity().z, -4.5f, 1e-3f);
    EXPECT_TRUE(a.grounded());
}

AVATAR_RATES(AboutFaceTest);

}  // namespace
}  // namespace avatar_test
