/*
 * Runs an avatar through death, revival, falls, contacts and winning, and checks its state, its
 * motor and the objects left in the world. A test builds a level, spawns or settles an avatar,
 * provokes an event and lets frames run before reading most results. Deaths and revivals are
 * counted through the character's events, contacts through recorder components placed on the
 * level's objects. Tests that look for leftovers compare the world's object count with a baseline
 * taken once the avatar wears its skin. The whole set repeats at 30, 60 and 144 frames a second.
 */
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/AvatarFixture.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/ICharacterCollidable.h"

namespace avatar_test {
namespace {

/// Counts what an avatar's contacts tell it; kills on touch when asked to.
class Recorder final : public Component, public ICharacterCollidable {
public:
    explicit Recorder(bool kills = false) : _kills(kills) {}
    void OnCollisionEnter(Character& character) override {
        // Counted before the kill, so a contact that ends the avatar's life still shows up in the
        // tally.
        ++collisions;
        if (_kills) character.Kill();
    }
    void OnTriggerEnter(Character& character) override {
        ++entered;
        if (_kills) character.Kill();
    }
    void OnTriggerExit(Character&) override { ++left; }
    int collisions = 0, entered = 0, left = 0;

private:
    bool _kills;
};

class LifeTest : public AvatarTest {
protected:
    void SetUp() override {
        // The base goes first: it registers the layer masks and the "Test/Avatar" template that
        // Settled and Spawn load by default.
        AvatarTest::SetUp();
        // A skin with a two-bone ragdoll rig, as content authors one.
        GetAssets().RegisterTemplate("Test/Skin", [](GameObject& root) {
            root.Add<CharacterSkin>();
            GameObject& rig = GameObject::Create("rig", &root.transform());
            auto& ragdoll = rig.Add<CharacterRagdoll>({._explodeForce = 200.0f, ._explodeRadius = 3.0f});
            for (float y : {0.5f, 1.3f}) {
                GameObject& bone = GameObject::Create("bone", &rig.transform());
                bone.transform().SetLocalPosition({0, y, 0});
                bone.Add<Rigidbody>();
                bone.Add<BoxCollider>({._size = {0.3f, 0.6f, 0.3f}});
            }
            // Comes after the loop, when both bones with their bodies and colliders already hang
            // under the rig.
            ragdoll.GetParts();
        });
    }

    // Parents a skin copy to the avatar and hands it to the renderer, which keeps only a pointer.
    // The returned reference lets a test see whether death hides the skin and revival shows it
    // again.
    GameObject& Wear(const Avatar& a) {
        GameObject& skin = Instantiate(*GetAssets().Load<Template>("Test/Skin"), &a.character->transform());
        a.character->gameObject().Get<TestRenderer>()->Wear(*skin.Get<CharacterSkin>());
        return skin;
    }
    std::size_t Objects() { return app().world().objectCount(); }
};

TEST_P(LifeTest, KillScattersARagdollCopyAndReviveLeavesNoPieces) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    GameObject& skin = Wear(a);
    Advance(0.1);
    // Taken after the skin is on, so that any surplus later comes from the death itself.
    const std::size_t before = Objects();
    int deaths = 0;
    a.character->eventDie.Add([&] { ++deaths; });
    a.character->Kill();
    a.character->Kill();  // a second kill in the same step reports nothing
    Advance(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.character->state(), Character::State::Die);
    EXPECT_FALSE(a.motor->isActiveAndEnabled());
    EXPECT_FALSE(skin.activeSelf());
    GameObject* copy = a.character->gameObject().Get<CharacterDie>()->ragdoll();
    ASSERT_NE(copy, nullptr);
    for (const CharacterRagdoll::Part& part : copy->GetInChildren<CharacterRagdoll>()->parts())
        EXPECT_FALSE(part.rigidbody->isKinematic());
    EXPECT_GT(Objects(), before);

    a.character->Revive({3, 0, 0}, kIdentity);
    // The pieces have to be gone within 0.1 s of frames, not at the moment Revive returns.
    Advance(0.1);
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(skin.activeSelf());
    EXPECT_EQ(a.character->state(), Character::State::Normal);
    EXPECT_TRUE(a.motor->isActiveAndEnabled());
    // The listener added before the first death is still attached, so a kill in the second life
    // brings the count to 2.
    a.character->Kill();
    EXPECT_EQ(deaths, 2);
}

/// A skin without a rig falls back to the death effect, which revival clears away too.
TEST_P(LifeTest, DeathEffectStandsInForARiglessSkin) {
    GetAssets().RegisterTemplate("Test/Vfx", [](GameObject& root) { root.SetName("burst"); });
    GetAssets().RegisterTemplate("Test/PlainSkin", [](GameObject& root) { root.Add<CharacterSkin>(); });
    // The effect is loaded while this template is being registered, so "Test/Vfx" must be
    // registered before it.
    RegisterAvatar("Test/WithVfx", {}, {._vfx = GetAssets().Load<Template>("Test/Vfx")});
    Floor();
    Avatar a = Spawn({2, 0, 1}, kIdentity, "Test/WithVfx");
    Advance(0.5);
    GameObject& skin = Instantiate(*GetAssets().Load<Template>("Test/PlainSkin"), &a.character->transform());
    a.character->gameObject().Get<TestRenderer>()->Wear(*skin.Get<CharacterSkin>());
    const std::size_t before = Objects();
    a.character->Kill();
    const CharacterDie& die = *a.character->gameObject().Get<CharacterDie>();
    ASSERT_NE(die.vfx(), nullptr);
    EXPECT_EQ(die.ragdoll(), nullptr);
    EXPECT_FALSE(skin.activeSelf());
    // The effect belongs 1 m above the feet, here near (2, 1, 1). Spawning away from the origin
    // makes an effect left at the world's origin fail.
    EXPECT_NEAR(Distance(die.vfx()->transform().position(), a.feet() + Vector3(0, 1, 0)), 0.0f, 1e-4f);
    a.character->Revive({0, 0, 0}, kIdentity);
    Advance(0.1);
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(skin.activeSelf());
}

struct FallCase {
    float drop;
    float scale;
    bool dies;
};

TEST_P(LifeTest, FallsOfMoreThanTenMetresTimesTheSizeKill) {
    // The limit is 10 m times the size: at size 1, 9.5 m is survived and 12 m kills; at size 2 the
    // limit is 20 m, so 19 m is survived and 24 m kills.
    const FallCase cases[] = {{9.5f, 1, false}, {12, 1, true}, {19, 2, false}, {24, 2, true}};
    for (const FallCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drop << " m at size " << c.scale);
        Floor();
        Avatar a = Settled({0, 0, 0});
        a.character->gameObject().Get<CharacterScale>()->SetScale(c.scale);
        a.character->Revive({0, c.drop, 0}, kIdentity);
        // Long enough to land: under the avatar's 30 m/s² gravity even 24 m takes only about 1.3
        // s.
        Advance(3.0);
        EXPECT_EQ(a.character->state() == Character::State::Die, c.dies);
        DestroyImmediate(a.character->gameObject());
    }
}

struct ForgivenCase {
    float drop;
    bool dies;
};

/// With the ground check on, a long drop with ground near below is forgiven.
TEST_P(LifeTest, GroundCloseBelowForgivesALongDrop) {
    RegisterAvatar("Test/Forgiving", {._raycastCheckGround = true});
    // The limit is reached after 10 m of falling, so the two drops bracket the reach of the ground
    // check: ground 10 m below must be found, ground 20 m below must not.
    const ForgivenCase cases[] = {{20, false}, {30, true}};  // ground 10 m or 20 m below at the limit
    for (const ForgivenCase& c : cases) {
        SCOPED_TRACE(c.drop);
        Floor();
        Avatar a = Spawn({0, c.drop, 0}, kIdentity, "Test/Forgiving");
        Advance(3.0);
        EXPECT_EQ(a.character->state() == Character::State::Die, c.dies);
        DestroyImmediate(a.character->gameObject());
    }
}

TEST_P(LifeTest, FallsStopKillingWhenSwitchedOff) {
    Floor();
    Avatar a = Spawn({0, 30, 0});
    // Switched off before any frame runs, so the whole 30 m drop, three times the usual limit,
    // goes unpunished.
    a.character->DisableDieByFalling();
    Advance(3.0);
    EXPECT_EQ(a.character->state(), Character::State::Normal);
    EXPECT_TRUE(a.grounded());
}

TEST_P(LifeTest, AJumpNeverCountsAsAFall) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    // The jump rises about 2 m, so a drop measured from its peak would exceed this 1 m limit and
    // kill.
    a.character->fallDetector()->SetThreshold(1.0f);
    a.feeder->Press();  // 2 m up and back: the drop is measured from the last ground
    Advance(1.5);
    EXPECT_EQ(a.character->state(), Character::State::Normal);
}

// Three obstacles lie along +z. The first trigger has no recorder on itself or its parent, so its
// contacts must climb to the grandparent. The second has its own recorder, which must keep the
// contact from the one on its parent. The last is a solid wall.
TEST_P(LifeTest, RoutesContactsToTheNearestImplementerOnly) {
    Floor();
    GameObject& grand = GameObject::Create("grand");
    Recorder& far = grand.Add<Recorder>();
    GameObject& parent = GameObject::Create("parent", &grand.transform());
    GameObject& zone = GameObject::Create("zone", &parent.transform());
    zone.transform().SetPosition({0, 1, 3});
    zone.Add<BoxCollider>({._isTrigger = true, ._size = {2, 2, 1}});

    GameObject& gate = GameObject::Create("gate");
    Recorder& gateParent = gate.Add<Recorder>();
    GameObject& gateZone = GameObject::Create("gateZone", &gate.transform());
    gateZone.transform().SetPosition({0, 1, 6});
    gateZone.Add<BoxCollider>({._isTrigger = true, ._size = {2, 2, 1}});
    Recorder& gateOwn = gateZone.Add<Recorder>();

    GameObject& wall = Box("wall", {0, 1, 9}, {4, 2, 0.5f});
    Recorder& wallOwn = wall.Add<Recorder>();

    Avatar a = Settled({0, 0, 0});
    a.feeder->Stick(0, 1);
    // At 4.5 m/s the avatar reaches the wall's front at z = 8.75 in about 2 s, which leaves
    // roughly a second of pushing against it.
    Advance(3.0);
    EXPECT_EQ(far.entered, 1);
    EXPECT_EQ(far.left, 1);
    EXPECT_EQ(gateOwn.entered, 1);
    EXPECT_EQ(gateOwn.left, 1);
    EXPECT_EQ(gateParent.entered + gateParent.left, 0);
    EXPECT_EQ(wallOwn.collisions, 1);  // told once while the avatar keeps pushing
}

TEST_P(LifeTest, TwoKillZonesInOneStepKillOnce) {
    Floor();
    GameObject& slab = Box("kill", {0, -0.25f, 3}, {2, 0.5f, 2});
    Recorder& solid = slab.Add<Recorder>(true);
    GameObject& zone = GameObject::Create("killZone");
    zone.transform().SetPosition({0, 0.5f, 3});
    zone.Add<BoxCollider>({._isTrigger = true, ._size = {2, 1, 2}});
    Recorder& trigger = zone.Add<Recorder>(true);
    Avatar a = Settled({0, 0, 0});
    int deaths = 0;
    a.character->eventDie.Add([&] { ++deaths; });
    // Puts the avatar inside the trigger and 2 cm above the slab, whose top is level with the
    // floor. Both contacts must be reported although either one kills, yet only one death may be.
    a.character->Revive({0, 0.02f, 3}, kIdentity);
    Advance(0.5);
    EXPECT_EQ(solid.collisions, 1);
    EXPECT_EQ(trigger.entered, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_P(LifeTest, WinStopsTheAvatarAndKeepsItAlive) {
    Floor();
    Avatar a = Settled({0, 0, 0});
    int revivals = 0;
    a.character->eventRevive.Add([&] { ++revivals; });
    a.character->Win();
    EXPECT_FALSE(a.motor->isActiveAndEnabled());
    EXPECT_EQ(a.character->state(), Character::State::Normal);
    a.character->Revive({5, 0, 5}, kIdentity);  // on a living avatar: moved, reported once
    EXPECT_EQ(revivals, 1);
    // Exact equality works because no frame has run since Revive, so the motor has not yet settled
    // the feet onto the floor.
    EXPECT_EQ(a.feet(), Vector3(5, 0, 5));
    EXPECT_TRUE(a.motor->isActiveAndEnabled());
}

AVATAR_RATES(LifeTest);

}  // namespace
}  // namespace avatar_test
