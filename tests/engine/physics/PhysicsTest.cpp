#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RenderPose.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Writes down every contact and trigger hook its object hears.
struct Listener final : Component {
    void OnContactBegan(const Contact& contact) override {
        log.push_back("contact " + contact.collider->gameObject().name());
        last = contact;
    }
    void OnTriggerEntered(Collider& other) override { log.push_back("enter " + other.gameObject().name()); }
    void OnTriggerLeft(Collider& other) override { log.push_back("leave " + other.gameObject().name()); }
    std::vector<std::string> log;
    Contact last;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size, bool trigger = false) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.Add<BoxCollider>({._isTrigger = trigger, ._size = size});
        return object;
    }
    GameObject& Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.Add<SphereCollider>({._radius = radius});
        object.Add<Rigidbody>();
        return object;
    }
};

TEST_F(PhysicsTest, RaysHitNearestSeeTriggersByDefaultAndIgnoreWhatTheyStartInside) {
    Box("near", {0, 0, 5}, Vector3(1));
    Box("far", {0, 0, 10}, Vector3(1));
    Box("zone", {0, 0, 2}, Vector3(1), true);
    GameObject& around = Box("around", {0, 0, 0}, Vector3(1));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");

    around.SetLayer(3);
    GameObject& blocker = Box("blocker", {0, 0, 3.5f}, Vector3(1));
    blocker.SetLayer(5);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 5), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.0f));
}

TEST_F(PhysicsTest, RayNormalsAreTheFacesEvenNearAnEdge) {
    Box("block", {0, 1, 0}, Vector3(4, 2, 4));
    for (float x : {0.0f, 1.9f, 1.99f, 1.999f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 2.05f, 0}, {0, -1, 0}, hit, 0.1f));
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << x;
        EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f) << x;
    }
}

TEST_F(PhysicsTest, SphereCastOverlapAndMovedCollidersFollowTheirTransforms) {
    GameObject& wall = Box("wall", {0, 0, 5}, Vector3(4, 4, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.2f}, 0.5f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3.0f}, 0.5f).empty());

    wall.transform().SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-2f);
    EXPECT_NEAR(wall.Get<BoxCollider>()->bounds().min().z, 19.5f, 1e-2f);
    // Started inside: left out.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 20}, 0.5f, {0, 0, 1}, hit));
}

// Queries skip their scan of the colliders when none moved; each way of moving one must still be
// seen by the very next query.
TEST_F(PhysicsTest, QueriesSeeEveryKindOfMoveSinceTheLastQuery) {
    GameObject& holder = GameObject::Create("holder");
    GameObject& child = Box("child", {0, 0, 5}, Vector3(1));
    child.transform().SetParent(&holder.transform());
    GameObject& body = Box("body", {3, 0, 5}, Vector3(1));
    body.Add<Rigidbody>({._isKinematic = true});
    auto distanceTo = [](float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distanceTo(0), 4.5f, 1e-3f);
    EXPECT_NEAR(distanceTo(3), 4.5f, 1e-3f);

    holder.transform().SetPosition({0, 0, 2});  // a static moved by its parent
    EXPECT_NEAR(distanceTo(0), 6.5f, 1e-3f);
    body.transform().SetPosition({3, 0, 9});  // a body moved by code between steps
    EXPECT_NEAR(distanceTo(3), 8.5f, 1e-3f);
    EXPECT_NEAR(distanceTo(0), 6.5f, 1e-3f);
    child.Get<BoxCollider>()->SetSize(Vector3(3));  // a shape resized, nothing moved
    EXPECT_NEAR(distanceTo(0), 5.5f, 1e-3f);
    body.Get<Rigidbody>()->SetKinematic(false);  // a body rebuilt in place
    EXPECT_NEAR(distanceTo(3), 8.5f, 1e-3f);
    Run(0.1);
    body.transform().SetPosition({3, 0, 12});
    EXPECT_NEAR(distanceTo(3), 11.5f, 1e-3f);
}

// A ray keeps to its layers and trigger setting whichever collider of a body it meets: one body
// may carry colliders on several layers.
TEST_F(PhysicsTest, RaysPickTheCollidersOfTheirLayersOutOfOneBody) {
    GameObject& body = GameObject::Create("body");
    body.transform().SetPosition({0, 0, 5});
    body.Add<Rigidbody>({._isKinematic = true});
    GameObject& nearPart = GameObject::Create("near", &body.transform());
    nearPart.Add<BoxCollider>({._size = Vector3(1)});
    GameObject& farPart = GameObject::Create("far", &body.transform());
    farPart.transform().SetLocalPosition({0, 0, 3});
    farPart.SetLayer(5);
    farPart.Add<BoxCollider>({._isTrigger = true, ._size = Vector3(1)});
    struct Case {
        int mask;
        bool triggers;
        const char* expected;  // null: nothing hit
    };
    const Case cases[] = {
        {kAllLayers, true, "near"}, {1 << 5, true, "far"}, {1 << 5, false, nullptr}, {1 << 3, true, nullptr}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any =
            Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask,
                             c.triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << (c.triggers ? " with triggers" : ""));
        ASSERT_EQ(any, c.expected != nullptr);
        if (any) {
            EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        }
    }
}

// The motor's face probes ask for one collider alone: the answer must be the world's ray with only
// that collider let through, to the bit, in front of, behind and beside whatever else is there.
TEST_F(PhysicsTest, ARayForOneColliderAnswersAsTheWorldsRayLettingOnlyItThrough) {
    GameObject& body = GameObject::Create("body");
    body.transform().SetPosition({0, 0, 5});
    body.Add<Rigidbody>({._isKinematic = true});
    GameObject& front = GameObject::Create("front", &body.transform());
    front.Add<BoxCollider>({._size = Vector3(1)});
    GameObject& back = GameObject::Create("back", &body.transform());
    back.transform().SetLocalPosition({0, 0.2f, 2});
    back.transform().SetLocalRotation(Euler(0, 30, 10));
    back.Add<BoxCollider>({._size = Vector3(1)});
    GameObject& wall = Box("wall", {0, 0, 3}, {4, 4, 0.2f});
    GameObject& zone = Box("zone", {0, 0, 9}, Vector3(2), true);
    GameObject& ball = Ball("ball", {0.3f, 0, 12});
    Collider& frontCollider = *front.Get<Collider>();
    Collider& backCollider = *back.Get<Collider>();
    struct Case {
        Collider* target;
        Vector3 origin, direction;
        float reach;
        bool triggers;
    };
    const Case cases[] = {
        {&frontCollider, {0, 0, 0}, {0, 0, 1}, 100, true},       // behind the wall
        {&backCollider, {0, 0, 0}, {0, 0, 1}, 100, true},        // behind another child of its body
        {&backCollider, {0.4f, 0.6f, 0}, {0, 0, 1}, 100, true},  // a glancing hit on a turned face
        {&frontCollider, {0, 0, 0}, {0, 0, 1}, 4.4f, true},      // out of reach
        {&frontCollider, {0, 0, 5}, {0, 0, 1}, 100, true},       // from inside it
        {&frontCollider, {0, 3, 5}, {0, -1, 0}, 100, true},      // from above
        {&frontCollider, {2, 3, 5}, {0, -1, 0}, 100, true},      // beside it: a miss
        {zone.Get<Collider>(), {0, 0, 0}, {0, 0, 1}, 100, true},
        {zone.Get<Collider>(), {0, 0, 0}, {0, 0, 1}, 100, false},
        {ball.Get<Collider>(), {0, 0, 0}, {0, 0, 1}, 100, true},
        {wall.Get<Collider>(), {0, 0, 10}, {0, 0, -1}, 100, true},  // from its back
    };
    PhysicsWorld& world = AppStore<PhysicsWorld>();
    auto only = [](void* target, const Collider& c) { return &c == target; };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", " << c.target->gameObject().name() << " from "
                                            << c.origin.x << " " << c.origin.y << " " << c.origin.z);
            QueryFilter filter;
            filter.hitTriggers = c.triggers;
            RaycastHit alone, seen;
            const bool found = world.RaycastCollider(*c.target, c.origin, c.direction, c.reach, filter, alone);
            filter.accept = only;
            filter.context = c.target;
            ASSERT_EQ(found, world.Raycast(c.origin, c.direction, c.reach, filter, seen));
            if (!found) continue;
            EXPECT_EQ(alone.collider, seen.collider);
            EXPECT_EQ(alone.distance, seen.distance);
            EXPECT_EQ(alone.normal, seen.normal);
            EXPECT_EQ(alone.point, seen.point);
        }
        // Moved since the last query: both must see the new poses.
        body.transform().SetPositionAndRotation({0.2f, -0.1f, 5.5f}, Euler(5, 20, 0));
        ball.transform().SetPosition({0, 0.2f, 11});
    }
    front.Get<Collider>()->SetEnabled(false);
    RaycastHit none;
    EXPECT_FALSE(world.RaycastCollider(frontCollider, {0, 0, 0}, {0, 0, 1}, 100, {}, none)) << "a disabled collider";
}

// Overlap probes skip boxes they surely clear: a capsule a hair into a turned box must still be
// pushed out by what it is in, and one a hair clear of it must find nothing, however it lies.
TEST_F(PhysicsTest, CapsulesFindTheBoxTheyPressIntoByAMillimetreAndNotOneTheyJustClear) {
    GameObject& box = Box("slab", {1, 2, 3}, {2, 1, 3});
    box.transform().SetRotation(Euler(20, 30, 10));
    const Vector3 up = box.transform().up();
    const Vector3 across = box.transform().right();
    const Vector3 face = box.transform().position() + up * 0.5f;
    const float radius = 0.4f;
    struct Lie {
        const char* name;
        Vector3 other;  // the far end of the axis from the end nearest the face
    };
    const Lie lies[] = {{"upright", up * 1.0f}, {"lying", across * 0.6f}, {"leaning", (up + across) * 0.5f}};
    for (const Lie& lie : lies) {
        for (const float gap : {0.005f, 0.002f, 0.0005f, -0.001f, -0.004f, -0.02f}) {
            SCOPED_TRACE(testing::Message() << lie.name << ", " << gap * 1000.0f << " mm clear");
            const Vector3 near = face + up * (radius + gap) - across * 0.2f;
            Penetration found[4];
            const int count =
                AppStore<PhysicsWorld>().CapsulePenetrations({near, near + lie.other, radius}, 0.0f, {}, found, 4);
            if (gap > 0.0f) {
                EXPECT_EQ(count, 0);
                continue;
            }
            ASSERT_EQ(count, 1);
            EXPECT_EQ(found[0].collider, box.Get<Collider>());
            EXPECT_NEAR(found[0].depth, -gap, 2e-4f);
        }
    }
}

// A query for layers that nothing is on finds nothing at once; an object that takes such a layer
// after its collider joined, or leaves it, is seen by the next query of every kind.
TEST_F(PhysicsTest, QueriesFollowObjectsThatChangeLayerOrLeave) {
    GameObject& wall = Box("wall", {0, 0, 5}, Vector3(1));
    const int mask = 1 << 7;
    auto seen = [&] {
        RaycastHit hit;
        const bool ray = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask);
        const bool sweep = Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 100, mask);
        const bool overlap = !Physics::OverlapSphere({0, 0, 5}, 0.2f, mask).empty();
        EXPECT_EQ(ray, sweep);
        EXPECT_EQ(ray, overlap);
        return ray;
    };
    EXPECT_FALSE(seen());
    wall.SetLayer(7);
    EXPECT_TRUE(seen());
    GameObject& other = Box("other", {0, 0, 5}, Vector3(0.8f));
    other.SetLayer(7);
    wall.SetLayer(0);
    EXPECT_TRUE(seen()) << "the other box, in the wall";
    other.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(seen());
    other.Get<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(seen());
}
// Queries bring up to date only what moved: among many bodies the one moved by a stepper is seen
// where it went and the others where they stand, and a static moved in a step is seen after it.
TEST_F(PhysicsTest, AQueryInsideAStepSeesTheBodyMovedJustBefore) {
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 6; ++i) {
        GameObject& b = Box("body" + std::to_string(i), {static_cast<float>(i) * 3, 0, 5}, Vector3(1));
        b.Add<Rigidbody>({._isKinematic = true});
        bodies.push_back(&b);
    }
    std::vector<float> seen;
    auto distanceTo = [](float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100) ? hit.distance : -1.0f;
    };
    GameObject& wall = Box("wall", {30, 0, 5}, Vector3(1));  // a static that a step moves
    int steps = 0;
    AppStore<PhysicsWorld>().AddStepper([&](float) {
        ++steps;
        wall.transform().SetPosition({30, 0, 5.0f + static_cast<float>(steps)});
        bodies[3]->transform().SetPosition({9, 0, 5.0f + static_cast<float>(steps)});
        seen.push_back(distanceTo(9));
        bodies[1]->transform().SetPosition({3, 0, 5.0f + 2.0f * static_cast<float>(steps)});
        seen.push_back(distanceTo(3));
        seen.push_back(distanceTo(9));
        seen.push_back(distanceTo(6));
    });
    Run(0.05);
    ASSERT_GE(steps, 2);
    for (int s = 1; s <= steps; ++s) {
        SCOPED_TRACE(s);
        const auto at = static_cast<std::size_t>(s - 1) * 4;
        EXPECT_NEAR(seen[at], 4.5f + static_cast<float>(s), 1e-3f);
        EXPECT_NEAR(seen[at + 1], 4.5f + 2.0f * static_cast<float>(s), 1e-3f);
        EXPECT_NEAR(seen[at + 2], 4.5f + static_cast<float>(s), 1e-3f);
        EXPECT_NEAR(seen[at + 3], 4.5f, 1e-3f);
    }
    EXPECT_NEAR(distanceTo(30), 4.5f + static_cast<float>(steps), 1e-3f);  // after the step, where it went
}

TEST_F(PhysicsTest, FallingBodyRestsOnGroundAndReportsOneContactWithImpulse) {
    Box("ground", {0, -0.5f, 0}, Vector3(20, 1, 20));
    GameObject& ball = Ball("ball", {0, 3, 0});
    auto& listener = ball.Add<Listener>();
    Run(3.0);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    ASSERT_EQ(listener.log, (std::vector<std::string>{"contact ground"}));
    EXPECT_GT(listener.last.impulse.y, 0.0f);
    EXPECT_GT(listener.last.relativeVelocity.y, 5.0f);  // the ground, as seen from the falling ball
    EXPECT_GT(listener.last.normal().y, 0.9f);
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    GameObject& ball = Ball("ball", {0, 3, 0});
    app().time().SetTimeScale(0);
    Run(1.0);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 3.0f);
    app().time().SetTimeScale(1);
    Run(0.5);
    EXPECT_LT(ball.transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    GameObject& ground = Box("ground", {0, -0.5f, 0}, Vector3(20, 1, 20));
    ground.SetLayer(4);
    GameObject& ball = Ball("ball", {0, 1, 0});
    ball.SetLayer(6);
    Physics::IgnoreLayerCollision(4, 6);
    Run(1.0);
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, TriggerEntryAndExitSurviveTeleportResizeDeactivationAndDestruction) {
    GameObject& zone = Box("zone", {0, 0, 0}, Vector3(2), true);
    auto& zoneBox = *zone.Get<BoxCollider>();
    auto& zoneListener = zone.Add<Listener>();
    GameObject& visitor = GameObject::Create("visitor");
    visitor.Add<SphereCollider>({._radius = 0.3f});
    visitor.Add<Rigidbody>({._isKinematic = true});
    auto& listener = visitor.Add<Listener>();
    Frames(2);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"enter zone"}));
    EXPECT_EQ(zoneListener.log, (std::vector<std::string>{"enter visitor"}));

    visitor.transform().SetPosition({10, 0, 0});  // teleported out
    Frames(2);
    visitor.transform().SetPosition({0, 0, 0});
    Frames(2);
    zoneBox.SetSize(Vector3(0.1f));  // resized out
    zone.transform().SetPosition({0, 5, 0});
    Frames(2);
    zone.transform().SetPosition({0, 0, 0});
    zoneBox.SetSize(Vector3(2));
    Frames(2);
    zone.SetActive(false);  // deactivated: the visitor hears it at once
    EXPECT_EQ(listener.log.back(), "leave zone");
    zone.SetActive(true);
    Frames(2);
    Destroy(zone);
    Frames(2);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"enter zone", "leave zone", "enter zone", "leave zone",
                                                      "enter zone", "leave zone", "enter zone", "leave zone"}));
}

TEST_F(PhysicsTest, DestroyingAnObjectInTheMiddleOfAContactIsClean) {
    Box("ground", {0, -0.5f, 0}, Vector3(20, 1, 20));
    struct Destroyer final : Component {
        void OnContactBegan(const Contact& contact) override { Destroy(contact.collider->gameObject()); }
    };
    GameObject& a = Ball("a", {0, 1, 0});
    a.Add<Destroyer>();
    GameObject& b = Ball("b", {0, 2.2f, 0});
    b.Add<Destroyer>();
    Run(2.0);
    EXPECT_EQ(AppStore<PhysicsWorld>().colliderCount(), 0u);
}

TEST_F(PhysicsTest, DynamicBodiesAreDrawnBetweenSteps) {
    GameObject& ball = Ball("ball", {0, 10, 0});
    Frames(3, 0.02);
    const float after = ball.transform().position().y;
    app().Frame(0.01);  // half way into the next step
    const float drawn = RenderMatrix(ball.transform())[3][1];
    EXPECT_GT(drawn, after);  // drawn one step behind, blended
    EXPECT_LT(drawn, 10.0f);
    EXPECT_NEAR(InterpolationAlpha(), 0.5f, 1e-3f);
}

// A destroyed body leaves no pose behind: an object made later in the same memory (as a reload's
// new avatar may be) is drawn where it stands, not where the old body was last blended.
TEST_F(PhysicsTest, WhatIsMadeWhereADestroyedBodyWasIsDrawnWhereItStands) {
    GameObject& ball = Ball("ball", {0, 10, 0});
    Frames(3, 0.02);
    const Transform* was = &ball.transform();
    Destroy(ball);
    Frames(1, 0.02);
    // The allocator hands a freed block back soon: make objects until one lands where the body was.
    GameObject* heir = nullptr;
    for (int i = 0; i < 256 && heir == nullptr; ++i) {
        GameObject& made = GameObject::Create("plain");
        if (&made.transform() == was) heir = &made;
    }
    if (heir == nullptr) GTEST_SKIP() << "no transform was made in the destroyed body's memory";
    heir->transform().SetPosition({5, 0, 0});
    app().Frame(0.01);
    EXPECT_FALSE(AppStore<RenderPoses>().Tracks(heir->transform()));
    EXPECT_EQ(Vector3(RenderMatrix(heir->transform())[3]), Vector3(5, 0, 0));
}

TEST_F(PhysicsTest, ForcesAndFreezesActOnDynamicBodies) {
    GameObject& ball = Ball("ball", {0, 0, 0});
    auto& body = *ball.Get<Rigidbody>();
    Frames(1, 0.02);
    body.AddForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.velocity().z, 2.0f, 1e-4f);
    body.AddExplosionForce(10, {-1, 0, 0}, 5, 0, ForceMode::Impulse);
    EXPECT_GT(body.velocity().x, 0.0f);
    body.SetFreezeRotation(true);
    body.AddTorque({0, 5, 0}, ForceMode::Impulse);
    Frames(1, 0.02);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-4f);
}

}  // namespace
