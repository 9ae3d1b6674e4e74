/*
 * Puts real avatars and synthetic contacts on the objects of a level: killing, fading, breaking
 * and moving platforms, teleporters and planets with their own gravity. The tests are
 * parameterized, and the line at the end runs them at the avatar suite's frame rates, so they wait
 * for a condition with a time limit or compare with a tolerance. The fixture adds helpers for
 * visible slabs and teleporter pads to those of AvatarTest. Where a walk would be slow or
 * impossible, a test moves the avatar's motor directly into a trigger.
 */
#include <memory>

#include "engine/core/Application.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "game/character/AvatarFixture.h"
#include "game/world/Planet.h"
#include "game/world/PlatformBreakable.h"
#include "game/world/PlatformFade.h"
#include "game/world/PlatformGlass.h"
#include "game/world/PlatformKill.h"
#include "game/world/PlatformMove.h"
#include "game/world/Teleporter.h"

namespace avatar_test {
namespace {

class WorldObjectsTest : public AvatarTest {
protected:
    // A new material on every call, so slabs share none and a change to one cannot show on
    // another.
    std::shared_ptr<Material> Paint() { return Material::Make({.color = Color{0.4f, 0.8f, 1.0f, 1.0f}}); }

    /// A block the avatar can stand on, drawn with its own material.
    GameObject& Slab(const std::string& name, const Vector3& centre, const Vector3& size) {
        GameObject& slab = Box(name, centre, size);
        slab.Add<MeshFilter>({._mesh = meshes::Box(size)});
        slab.Add<MeshRenderer>({._material = Paint()});
        return slab;
    }
    // The trigger stands on the given point: it reaches from there to 2 above it and 0.75 to each
    // side. A pad at z 4 is thus entered at about z 3.25 and left at 4.75.
    Teleporter& Pad(const Vector3& at) {
        GameObject& pad = GameObject::Create("teleporter");
        pad.transform().SetPosition(at);
        pad.Add<BoxCollider>({._isTrigger = true, ._center = {0, 1, 0}, ._size = {1.5f, 2, 1.5f}});
        return pad.Add<Teleporter>();
    }
    // SetOther sets one direction, so a pair that works both ways needs both calls.
    static void Link(Teleporter& a, Teleporter& b) {
        a.SetOther(b);
        b.SetOther(a);
    }
};

TEST_P(WorldObjectsTest, KillPlatformKillsOnTouch) {
    Floor();
    // The strip lies across the avatar's path from z 2.5 to 3.5, so walking forward from the
    // origin must touch it.
    GameObject& strip = Box("kill", {0, 0.25f, 3}, {4, 0.5f, 1});
    strip.Add<PlatformKill>();
    Avatar a = Settled({0, 0, 0});
    a.feeder->Stick(0, 1);
    EXPECT_TRUE(AdvanceUntil([&] { return a.character->state() == Character::State::Die; }, 2.0));
}

TEST_P(WorldObjectsTest, FadingPlatformsShareOneSoundCounterAndIgnoreASecondTouch) {
    Floor(-20.0f);
    // The two slabs meet at z 1.5 with their tops level at 0, so the avatar can walk from one to
    // the other. The floor lies far below.
    GameObject& first = Slab("fade-1", {0, -0.5f, 0}, {3, 1, 3});
    GameObject& second = Slab("fade-2", {0, -0.5f, 3}, {3, 1, 3});
    // This vector owns the configs and the one below refers to them. Each config has its own
    // allocation, so the references survive when the vector grows.
    std::vector<std::unique_ptr<LFramework::AudioConfig>> chimes;
    std::vector<Ref<LFramework::AudioConfig>> sounds;
    for (int i = 0; i < 3; ++i)
        sounds.emplace_back(chimes.emplace_back(std::make_unique<LFramework::AudioConfig>()).get());
    auto& fadeA = first.Add<PlatformFade>({._renderer = first.Get<MeshRenderer>(), ._sfxTrigger = sounds});
    auto& fadeB = second.Add<PlatformFade>({._renderer = second.Get<MeshRenderer>(), ._sfxTrigger = sounds});
    const auto original = first.Get<MeshRenderer>()->sharedMaterial();
    Frames(1, frame());
    // The counter is static and may hold a value from an earlier run, so the test compares with
    // this start instead of with zero.
    const int before = PlatformFade::s_triggerIndex();

    Avatar a = Spawn({0, 0.1f, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return fadeA.isFading(); }, 0.5));
    EXPECT_EQ(PlatformFade::s_triggerIndex(), before + 1);
    fadeA.OnCollisionEnter(*a.character);  // touched again mid-fade: no restart, no sound
    EXPECT_EQ(PlatformFade::s_triggerIndex(), before + 1);
    a.feeder->Stick(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return fadeB.isFading(); }, 1.5));
    EXPECT_EQ(PlatformFade::s_triggerIndex(), before + 2);

    Advance(1.0);  // the first has faded out and is hidden, with its own material back
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.Get<MeshRenderer>()->sharedMaterial(), original);
    // Time for the hidden platform to come back.
    Advance(2.0);
    EXPECT_TRUE(first.activeSelf());
}

struct HealthCase {
    float health;
    std::vector<float> impulses;
    std::vector<bool> brokenAfter;
};

// An impulse is taken off the health, and the pane breaks when the result falls below zero. Health
// 10 takes 6 and has 4 left, then 5 breaks it. Health 6 takes 6 and still holds at exactly 0, then
// 1 breaks it. Health 0 breaks at the first 0.1.
TEST_P(WorldObjectsTest, PaneTakesImpulsesUntilItsHealthIsGone) {
    const HealthCase cases[] = {
        {10, {6, 5}, {false, true}},
        {6, {6, 1}, {false, true}},
        {0, {0.1f}, {true}},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.health);
        GameObject& pane = Slab("pane", {0, 5, 0}, {1, 1, 0.05f});
        auto& glass = pane.Add<PlatformBreakable>({.health = c.health});
        Frames(1, frame());
        // A pane is cut into two triangles per cell, so 32 splinters stand for 16 cells by
        // default.
        EXPECT_EQ(glass.splinterCount(), 32u);
        for (std::size_t i = 0; i < c.impulses.size(); ++i) {
            // The contact is filled in by hand, so the result depends on the impulse alone and not
            // on the simulation.
            Contact contact;
            contact.impulse = {0, c.impulses[i], 0};
            glass.OnContactBegan(contact);
            EXPECT_EQ(glass.isBroken(), c.brokenAfter[i]) << "after impulse " << i;
        }
    }
}

// The pane's index list names the triangles of its splinters, in the order they were cut.
TEST_P(WorldObjectsTest, ThePanesTrianglesAreItsSplintersInOrder) {
    GameObject& pane = Slab("pane", {0, 5, 0}, {1, 1, 0.05f});
    auto& glass = pane.Add<PlatformBreakable>({.partsX = 3, .partsY = 2});
    Frames(1, frame());
    const std::vector<int>& tris = glass.GenerateTris();
    // Three by two cells with two triangles of three indices each give 36 indices, and so 12
    // splinters.
    ASSERT_EQ(tris.size(), 3u * 2u * 6u);
    const std::vector<GameObject*> splinters = glass.breakWindow();
    ASSERT_EQ(splinters.size() * 3, tris.size());
    const auto& v = glass.vertices();
    for (std::size_t k = 0; k < splinters.size(); ++k) {
        const auto& mesh = splinters[k]->Get<MeshFilter>()->mesh()->vertices;
        // A splinter's mesh is stored relative to its first corner. The other two corners are
        // therefore compared after that corner is subtracted from the pane's vertices; splinter 1,
        // for example, uses indices 3 to 5.
        const Vector3 origin = v[static_cast<std::size_t>(tris[3 * k])];
        EXPECT_NEAR(Distance(mesh[1], v[static_cast<std::size_t>(tris[3 * k + 1])] - origin), 0.0f, 1e-6f) << k;
        EXPECT_NEAR(Distance(mesh[2], v[static_cast<std::size_t>(tris[3 * k + 2])] - origin), 0.0f, 1e-6f) << k;
    }
}

TEST_P(WorldObjectsTest, AvatarFallsThroughBreakingGlassAndANewPaneComesInRealTime) {
    Floor(-6.0f);
    Assets& assets = GetAssets();
    assets.RegisterTemplate("Test/Pane", [](GameObject& pane) {
        // Turns the upright pane flat, so its thin side of 0.05 points up and the avatar can land
        // on it.
        pane.transform().SetLocalRotation(Euler(90, 0, 0));
        pane.Add<MeshFilter>({._mesh = meshes::Box({1, 1, 0.05f})});
        pane.Add<MeshRenderer>({._material = Material::Make({.color = Color{0.7f, 0.9f, 1.0f, 0.5f}})});
        pane.Add<BoxCollider>({._size = {1, 1, 0.05f}});
        pane.Add<PlatformBreakable>();
    });
    GameObject& holder = GameObject::Create("glass");
    holder.transform().SetLocalScale({3, 1, 3});
    auto& glass = holder.Add<PlatformGlass>({._isBreakable = true, ._pane = assets.Load<Template>("Test/Pane")});
    Frames(1, frame());
    ASSERT_NE(glass.current(), nullptr);
    // Held as a Ref, which becomes false when the pane is destroyed; a raw pointer could not show
    // that.
    Ref<PlatformBreakable> first = glass.current();

    Avatar a = Spawn({0, 0.5f, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return first && first->isBroken(); }, 1.0));
    // The floor is at -6, so standing below -5.9 means that the avatar went through the pane and
    // not just onto its pieces.
    EXPECT_TRUE(AdvanceUntil([&] { return a.feet().y < -5.9f && a.grounded(); }, 3.0));

    // With game time stopped, the replacement can come just from a timer that counts real time.
    app().time().SetTimeScale(0.0f);
    Advance(2.1);
    EXPECT_FALSE(first);  // the broken pane and its splinters are gone
    ASSERT_NE(glass.current(), nullptr);
    EXPECT_FALSE(glass.current()->isBroken());
    // Set back so that the stopped clock does not reach beyond this check.
    app().time().SetTimeScale(1.0f);
}

TEST_P(WorldObjectsTest, TeleportersSendOnwardWithoutBouncingBack) {
    Floor();
    Teleporter& a = Pad({0, 0, 4});
    Teleporter& b = Pad({30, 0, 4});
    Link(a, b);
    Avatar avatar = Settled({0, 0, 0});
    avatar.feeder->Stick(0, 1);
    // The pads are 30 apart in x and the stick points along z, so an x above 25 can come just from
    // the teleporter.
    ASSERT_TRUE(AdvanceUntil([&] { return avatar.feet().x > 25.0f; }, 2.0));
    Advance(1.5);  // walks on off B, having arrived there
    EXPECT_GT(avatar.feet().x, 25.0f);
    // Pad B ends at z 4.75, so the avatar has left it. Arriving inside its trigger did not count
    // as stepping on.
    EXPECT_GT(avatar.feet().z, 6.0f);

    avatar.feeder->Stick(0, -1);  // back onto B: now it sends the avatar to A
    // Once the avatar has been off the pad, the same trigger works again, and an x below 5 means
    // it stands near A.
    EXPECT_TRUE(AdvanceUntil([&] { return avatar.feet().x < 5.0f; }, 3.0));
}

TEST_P(WorldObjectsTest, PlanetPullsEachVisitorAndGivesEachItsOwnGravityBack) {
    Floor();
    GameObject& world = GameObject::Create("planet");
    world.transform().SetPosition({0, 40, 0});
    world.Add<SphereCollider>({._radius = 5});
    world.Add<Rigidbody>({._isKinematic = true});
    auto& mover = world.Add<PhysicsMover>();
    Teleporter& in = Pad({0, 0, 6});
    // The planet's top is at y 45, its centre at 40 plus the radius of 5, so this pad hovers just
    // above the surface.
    Teleporter& onPlanet = Pad({0, 45.2f, 0});
    Teleporter& out = Pad({0, 39, -8});  // unreachable from the ground; a test sends the avatar in
    Teleporter& home = Pad({20, 0, 0});
    Link(in, onPlanet);
    Link(out, home);
    world.Add<Planet>({._mover = &mover, ._teleporterIn = &in, ._teleporterOut = &out});

    Avatar walker = Settled({0, 0, 2});
    Avatar other = Settled({-10, 0, 6});
    // The other visitors start with a pull of 30. A different value here shows up at once if the
    // planet hands one visitor's gravity to another.
    other.kc->SetGravity({0, -20, 0});
    walker.feeder->Stick(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return walker.feet().y > 40.0f; }, 2.0));
    walker.feeder->Stick(0, 0);
    Advance(1.0);
    const Vector3 pull = walker.kc->gravity();
    // On the planet the pull has a strength of 10 and points from the feet to the centre; the
    // lines below also check that the avatar's up points the other way.
    EXPECT_NEAR(Magnitude(pull), 10.0f, 1e-3f);
    EXPECT_GT(Dot(Normalize(pull), Normalize(Vector3(0, 40, 0) - walker.feet())), 0.999f);
    EXPECT_GT(Dot(walker.character->transform().up(), Normalize(walker.feet() - Vector3(0, 40, 0))), 0.95f);
    EXPECT_TRUE(walker.grounded());

    other.feeder->Stick(1, 0);  // a second visitor with another gravity arrives
    ASSERT_TRUE(AdvanceUntil([&] { return other.feet().y > 40.0f; }, 3.0));
    other.feeder->Stick(0, 0);

    // The walker dies up there and comes back on the ground: its own gravity, not the other's.
    walker.character->Die();
    walker.character->Revive({5, 0, 0}, kIdentity);
    // Checked at once and again after a second: the planet must restore the gravity on revival and
    // must not go on pulling the avatar from afar.
    EXPECT_EQ(walker.kc->gravity(), Vector3(0, -30, 0));
    Advance(1.0);
    EXPECT_EQ(walker.kc->gravity(), Vector3(0, -30, 0));

    // The exit pad hangs in the air out of reach, so the motor is placed in its trigger.
    other.kc->motor()->SetPosition(out.transform().position());  // through the exit
    Advance(0.2);
    EXPECT_EQ(other.kc->gravity(), Vector3(0, -20, 0));

    // Back in, then back on the pad it arrived on: home by the way it came, its own gravity with it.
    walker.kc->motor()->SetPosition(in.transform().position());
    Advance(0.5);
    ASSERT_GT(walker.feet().y, 40.0f);
    // Steps off the arrival pad first, to a point about 5.16 from the centre, just above the
    // surface. The trigger must be left before entering it again counts.
    walker.kc->motor()->SetPosition({3, 44.2f, 0});
    Advance(0.2);
    walker.kc->motor()->SetPosition(onPlanet.transform().position());
    Advance(0.2);
    EXPECT_LT(walker.feet().y, 1.0f);
    // The second visit must store and return the gravity anew, although the first one ended by
    // death and not by a pad.
    EXPECT_EQ(walker.kc->gravity(), Vector3(0, -30, 0));
    Advance(1.0);
    EXPECT_LT(Distance(walker.feet(), Vector3(0, 0, 6)), 2.0f) << "pulled off the pad sideways";
}

/// A camera straight behind the avatar, as the follow rig keeps it: holding the stick forward runs
/// on the way the avatar faces, wherever its up points.
class CameraBehind final : public Component {
public:
    // Copied each frame, because the avatar's rotation keeps changing on its way round the planet.
    // With a fixed camera the same stick position would stop meaning forward.
    void Update() override { gameObject().Get<InputFeeder>()->input.cameraRotation = transform().rotation(); }
};

TEST_P(WorldObjectsTest, AVisitorRunsOverATurningPlanetFromPoleToPoleFeetToTheGroundAndLeavesUpright) {
    Floor();
    // The ball reaches from y 2.5 to 13.5, with its poles at z 10.5 and 21.5.
    const Vector3 centre{0, 8, 16};
    const float radius = 5.5f;
    auto& mover = TurningWorld(centre, radius);
    GameObject& world = mover.gameObject();
    // On the ground, on the near pole (feet towards +z, facing up), on the far pole, far away.
    Teleporter& in = Pad({0, 0, 4});
    Teleporter& nearPole = Pad(centre - Vector3(0, 0, radius));
    // Tilts the pad so that its up points along -z, straight out of the near pole. The opposite
    // turn does the same with +z at the far pole.
    nearPole.transform().SetRotation(Euler(-90, 0, 0));
    Teleporter& farPole = Pad(centre + Vector3(0, 0, radius));
    farPole.transform().SetRotation(Euler(90, 0, 0));
    Teleporter& home = Pad({0, 0, 40});
    Link(in, nearPole);
    Link(farPole, home);
    // It turns about the line through its poles, so the top slides sideways under the runner.
    world.Add<Planet>({._mover = &mover, ._teleporterIn = &in, ._teleporterOut = &farPole, ._orbitAxis = {0, 0, 1}});

    Avatar a = Settled({0, 0, 0});
    a.character->gameObject().Add<CameraBehind>();
    a.feeder->Stick(0, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return a.feet().y > 4.0f; }, 3.0));
    float worst = 1.0f;
    float highest = 0.0f;
    int airborne = 0;
    const bool left = AdvanceUntil(
        [&] {
            // The far pole is at z 21.5 and the home pad at 40, so beyond 30 the avatar has left.
            // This comes before the sampling, or the values on the ground would spoil the worst
            // and highest figures.
            if (a.feet().z > 30.0f) return true;
            const Vector3 out = Normalize(a.feet() - centre);
            worst = std::min(worst, Dot(a.character->transform().up(), out));
            highest = std::max(highest, a.feet().y);
            airborne += a.grounded() ? 0 : 1;
            return false;
        },
        8.0);
    ASSERT_TRUE(left) << "still on the planet at " << a.feet().x << ", " << a.feet().y << ", " << a.feet().z;
    // A dot product of 0.97 allows a lean of about 14 degrees at the worst sample.
    EXPECT_GT(worst, 0.97f) << "feet to the surface all the way";
    // The top is at 13.5, so passing 13 rules out a way round the side.
    EXPECT_GT(highest, centre.y + radius - 0.5f) << "over the top";
    EXPECT_LE(airborne, 3) << "kept to the ground";
    Advance(0.5);
    // After leaving, the usual gravity and an upright stance must both be back.
    EXPECT_EQ(a.kc->gravity(), Vector3(0, -30, 0));
    EXPECT_GT(Dot(a.character->transform().up(), Vector3(0, 1, 0)), 0.999f);
    EXPECT_TRUE(a.grounded());
}

TEST_P(WorldObjectsTest, MovingPlatformCarriesItsRiderAlongItsAnimation) {
    Floor(-30.0f);
    GameObject& lift = Slab("lift", {0, -0.25f, 0}, {4, 0.5f, 4});
    lift.Add<Rigidbody>({._isKinematic = true});
    lift.Add<PhysicsMover>();
    using Move = LFramework::AnimationSequenceStepTransformMove;
    // With manual updates on both the step and the sequence, the animation does not advance by
    // itself; PlatformMove moves it along in time with the mover.
    LFramework::StepTransformFields move{._action = {._duration = 4.0f, ._updateType = UpdateType::Manual},
                                         ._value = {6, 3, 0}};
    // A loop count of -1 repeats without end, and the yoyo plays every second pass backwards: x is
    // 6 after 4 seconds and 0 again after 8.
    lift.Add<LFramework::AnimationSequence>({._steps = {std::make_shared<Move>(move)},
                                             ._loopCount = -1,
                                             ._loopType = LoopType::Yoyo,
                                             ._updateType = UpdateType::Manual});
    lift.Add<PlatformMove>();
    Avatar rider = Spawn({0, 0.05f, 0});
    Advance(4.0);
    EXPECT_NEAR(lift.transform().position().x, 6.0f, 0.05f);
    EXPECT_NEAR(rider.feet().x, 6.0f, 0.1f);
    // The slab is 0.5 thick, so its top, where the feet belong, lies 0.25 above its centre.
    EXPECT_NEAR(rider.feet().y, lift.transform().position().y + 0.25f, 0.05f);
    EXPECT_TRUE(rider.grounded());
    Advance(4.0);  // and back again
    EXPECT_NEAR(lift.transform().position().x, 0.0f, 0.05f);
    EXPECT_NEAR(rider.feet().x, 0.0f, 0.1f);
    EXPECT_TRUE(rider.grounded());
}

AVATAR_RATES(WorldObjectsTest);

}  // namespace
}  // namespace avatar_test
