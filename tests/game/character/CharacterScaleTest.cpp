/*
 * Checks what a change of size does to the avatar's capsule, speed, jump and fall threshold, and
 * what the shoes booster does to the jump. Each test lays a floor, lets an avatar settle on it,
 * changes size or boosters, and then reads the motor, the controller or the height the probe
 * recorded. Input goes through the feeder and takes effect only as `Advance` moves time on. The
 * suite is parameterised and runs through the instantiation at the end.
 */
#include "engine/physics/Collider.h"
#include "game/character/AvatarFixture.h"

namespace avatar_test {
namespace {

class ScaleTest : public AvatarTest {
protected:
    /// The apex of one jump from rest, above the resting height.
    float JumpApex(const Avatar& a) {
        // The height is taken before the press and the probe's top is cleared, so neither the
        // ground level nor an earlier jump counts towards the apex.
        const float rest = a.feet().y;
        a.probe->ResetTop();
        a.feeder->Press();
        // Has to cover the whole flight. At size 1, with jump speed 11 and gravity 30, that is 2 *
        // 11 / 30, about 0.73 s.
        Advance(2.0);
        return a.probe->top - rest;
    }
};

struct SizeCase {
    float scale;
    float speed;  // m/s on the ground
    float apex;   // metres
};

/// The sizes' table of the levels' design notes: small avatars keep their speed and jump lower,
/// large ones run faster and jump higher.
TEST_P(ScaleTest, SizesScaleSpeedAndJumpAsTheLevelsExpect) {
    // The apex grows in step with size, 2.08 * scale, so 1.5 gives 3.12. Speed is 4.5 * scale but
    // never below 4.5, so 1.5 gives 6.75 while 0.5 stays at 4.5.
    const SizeCase cases[] = {
        {0.5f, 4.5f, 1.04f}, {0.75f, 4.5f, 1.56f}, {1, 4.5f, 2.08f}, {1.5f, 6.75f, 3.12f}, {2, 9.0f, 4.16f}};
    Floor();
    float x = -60;
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.scale);
        Avatar a = Settled({x, 0, 0});
        // Earlier avatars stay in the scene, so each new one starts 30 m further along, from -60
        // to 60.
        x += 30;
        CharacterScale& scale = *a.character->scale();
        scale.SetScale(c.scale);
        EXPECT_FLOAT_EQ(a.motor->capsuleHeight(), 1.8f * c.scale);
        EXPECT_FLOAT_EQ(a.character->fallDetector()->threshold(), 10.0f * c.scale);
        Advance(0.2);
        // The jump comes before the stick is pushed, so it is measured from rest. The margin is 3
        // percent, about 6 cm at size 1.
        EXPECT_NEAR(JumpApex(a), c.apex, 0.03f * c.apex);
        a.feeder->Stick(0, 1);
        Advance(0.5);
        EXPECT_NEAR(a.speed(), c.speed, 1e-3f);
    }
}

TEST_P(ScaleTest, BackToSizeOneRestoresEveryOrigin) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    CharacterScale& scale = *a.character->scale();
    // Two odd sizes come first: if each size were worked out from the last one, rounding would
    // build up, and the exact comparisons below would catch it.
    scale.SetScale(1.7f);
    scale.SetScale(0.6f);
    scale.SetScale(1.0f);
    EXPECT_EQ(a.motor->capsuleRadius(), 0.4f);
    EXPECT_EQ(a.motor->capsuleHeight(), 1.8f);
    EXPECT_EQ(a.motor->capsuleYOffset(), 0.9f);
    EXPECT_EQ(a.kc->stableMoveSpeedMax(), 4.5f);
    EXPECT_EQ(a.kc->airMoveSpeedMax(), 4.5f);
    EXPECT_EQ(a.kc->jumpUpSpeed(), 11.0f);
    EXPECT_EQ(a.kc->gravity(), Vector3(0, -30, 0));
    EXPECT_EQ(a.character->fallDetector()->threshold(), 10.0f);
}

TEST_P(ScaleTest, GrowsOnlyWithHeadRoomAndAlwaysShrinks) {
    Floor();
    Box("ceiling", {0, 2.5f + 0.25f, 0}, {4, 0.5f, 4});  // underside 2.5 m up
    Avatar a = Settled({0, 0, 0});
    CharacterScale& scale = *a.character->scale();
    std::vector<float> heard;
    scale.eventScaleChanged.Add([&](float s) { heard.push_back(s); });
    scale.SetScale(1.5f);  // 2.7 m would not fit
    EXPECT_EQ(scale.scaleCurrent(), 1.0f);
    EXPECT_EQ(a.motor->capsuleHeight(), 1.8f);
    scale.SetScale(1.3f);  // 2.34 m fits
    scale.SetScale(0.5f);
    // The refused 1.5 is missing from the list, so listeners hear only of sizes actually taken.
    EXPECT_EQ(heard, (std::vector<float>{1.3f, 0.5f}));
    a.feeder->Stick(1, 0);  // out from under the ceiling
    // At 4.5 m/s this covers more than 6 m, well past the ceiling's edge 2 m from the centre.
    Advance(1.5);
    a.feeder->Stick(0, 0);
    scale.SetScale(2.0f);
    EXPECT_EQ(scale.scaleCurrent(), 2.0f);
}

TEST_P(ScaleTest, ShoesJumpSevenTenthsFasterUntilSwitchedOff) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    int updates = 0;
    a.character->eventBoosterUpdate.Add([&] { ++updates; });
    a.character->ActiveBooster(BoosterType::Shoes);
    a.character->ActiveBooster(BoosterType::JetPack);
    EXPECT_TRUE(a.character->boosterShoesEnabled());
    EXPECT_TRUE(a.character->boosterJetpackEnabled());
    // The jump speed becomes 11 * 1.7 = 18.7, and 18.7² / (2 * 30) is about 5.83 m.
    EXPECT_NEAR(JumpApex(a), 5.8f, 0.1f);
    Advance(0.5);
    a.character->DeactiveBooster();
    EXPECT_EQ(a.kc->jumpUpSpeedMultiple(), 1.0f);
    EXPECT_FALSE(a.character->boosterShoesEnabled() || a.character->boosterJetpackEnabled());
    // Two activations and one switch-off: clearing both boosters raises a single update.
    EXPECT_EQ(updates, 3);
    a.character->Kill();  // boosters and their multiple outlive nothing but `DeactiveBooster`
    // A value outside the known boosters still ends in an update, but it turns no shoes on.
    a.character->ActiveBooster(static_cast<BoosterType>(7));
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(a.character->boosterShoesEnabled());
}

// Tests written with `TEST_P` run only once they are instantiated, so without this line the suite
// would check nothing.
AVATAR_RATES(ScaleTest);

}  // namespace
}  // namespace avatar_test
