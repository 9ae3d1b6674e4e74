#include "game/character/AvatarFixture.h"

namespace avatar_test {
namespace {

class AboutFaceTest : public AvatarTest {};

/// Reversing the stick turns the figure round about its up axis: it never tips over through the
/// vertical, and it runs the other way at full speed on the ground. Also where "up" is sideways,
/// as on the planet.
TEST_P(AboutFaceTest, ReversingTheStickTurnsAboutTheUpAxisAndRunsBack) {
    for (const Vector3 up : {Vector3(0, 1, 0), Vector3(1, 0, 0)}) {
        SCOPED_TRACE(up.x);
        const Vector3 base = up.x > 0 ? Vector3(0, -200, 0) : Vector3(0);  // each case on its own ground
        Box("ground", base - up * 0.5f, up.x > 0 ? Vector3(1, 200, 200) : Vector3(200, 1, 200));
        Avatar a = Spawn(base + up * 0.05f, FromToRotation(Vector3(0, 1, 0), up));
        a.kc->SetGravity(-30.0f * up);
        Advance(0.5);
        a.feeder->Stick(0, 1);
        Advance(1.0);
        a.feeder->Stick(0, -1);
        float lowestUp = 1.0f;
        for (double t = 0; t < 0.8; t += frame()) {
            Frames(1, frame());
            lowestUp = std::min(lowestUp, Dot(a.character->transform().up(), up));
            EXPECT_LT(Dot(a.feet() - base, up), 0.1f);
        }
        EXPECT_GT(lowestUp, 0.999f);
        EXPECT_NEAR(a.motor->velocity().z, -4.5f, 1e-2f);
        EXPECT_TRUE(a.grounded());
        a.character->Die();
    }
}

AVATAR_RATES(AboutFaceTest);

}  // namespace
}  // namespace avatar_test
