#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/FreeLookCamera.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

/// Moves its object in the late hook, as a character's follow point does.
class LateMover final : public Component {
public:
    void LateUpdate() override { transform().SetPosition(transform().position() + Vector3(1.0f, 0.0f, 0.0f)); }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class FreeLookCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = &GameObject::Create("Target");
        rig =
            &GameObject::Create("Camera").Add<FreeLookCamera>({._follow = target->transform(), ._followDamping = 0.0f});
    }
    GameObject* target = nullptr;
    FreeLookCamera* rig = nullptr;
};

TEST_F(FreeLookCameraTest, SitsOnTheMiddleOrbitBehindTheTargetLookingAtIt) {
    Frames(1);
    const CameraOrbit middle = rig->orbits()[1];
    ExpectNear(rig->transform().position(), {0.0f, middle.height, -middle.radius});
    ExpectNear(rig->transform().forward(), Normalize(Vector3(0.0f, -middle.height, middle.radius)));
}

TEST_F(FreeLookCameraTest, VerticalAxisBlendsTheThreeOrbits) {
    struct Case {
        float y;
        int orbit;
    };
    for (Case c : {Case{0.0f, 2}, Case{0.5f, 1}, Case{1.0f, 0}}) {
        CameraOrbit o = rig->OrbitAt(c.y);
        EXPECT_FLOAT_EQ(o.height, rig->orbits()[static_cast<std::size_t>(c.orbit)].height) << c.y;
        EXPECT_FLOAT_EQ(o.radius, rig->orbits()[static_cast<std::size_t>(c.orbit)].radius) << c.y;
    }
    CameraOrbit between = rig->OrbitAt(0.75f);
    EXPECT_GT(between.height, rig->orbits()[1].height);
    EXPECT_LT(between.height, rig->orbits()[0].height);
}

TEST_F(FreeLookCameraTest, AxesTakeAnInputValuePerFrame) {
    rig->xAxis().maxSpeed = 90.0f;  // degrees per second
    rig->xAxis().inputValue = 1.0f;
    rig->yAxis().inputValue = 1.0f;
    Run(1.0, 0.02);
    EXPECT_NEAR(rig->xAxis().value, 90.0f, 0.5f);
    EXPECT_FLOAT_EQ(rig->yAxis().value, 1.0f) << "the vertical axis stops at the top orbit";
    // A positive turn swings the view to the right: the camera now looks along +x from the -x side.
    EXPECT_GT(rig->transform().forward().x, 0.5f);
    EXPECT_LT(rig->transform().position().x, -1.0f);
}

TEST_F(FreeLookCameraTest, FollowsATargetMovedByLateHooksInTheSameFrame) {
    target->Add<LateMover>();
    Frames(3);
    const CameraOrbit middle = rig->orbits()[1];
    ExpectNear(rig->transform().position(),
               target->transform().position() + Vector3(0.0f, middle.height, -middle.radius));
}

TEST_F(FreeLookCameraTest, EasesAfterAMovingTarget) {
    GameObject& camera = GameObject::Create("Eased");
    auto& eased = camera.Add<FreeLookCamera>({._follow = target->transform(), ._followDamping = 0.3f});
    Frames(1);
    target->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Frames(1, 0.02);
    float x = eased.transform().position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 2.5f) << "one short frame closes only part of the gap";
    Run(3.0, 0.02);
    EXPECT_NEAR(eased.transform().position().x, 5.0f, 0.05f);
}

TEST_F(FreeLookCameraTest, WallsPullTheCameraInAtOnceAndReleaseItGently) {
    float wall = 2.0f;
    FreeLookCamera::SetObstructionQuery(
        [&](const Vector3&, const Vector3&, float maxDistance, float) { return std::min(wall, maxDistance); });
    Frames(1);
    const CameraOrbit middle = rig->orbits()[1];
    float full = std::hypot(middle.height, middle.radius);
    EXPECT_NEAR(Distance(rig->transform().position(), Vector3(0.0f)), 2.0f, 1e-3f);
    wall = 1e9f;
    Frames(1, 0.02);
    float released = Distance(rig->transform().position(), Vector3(0.0f));
    EXPECT_GT(released, 2.0f);
    EXPECT_LT(released, full - 0.5f) << "it eases back out";
    Run(1.0, 0.02);
    EXPECT_NEAR(Distance(rig->transform().position(), Vector3(0.0f)), full, 1e-3f);
}

TEST_F(FreeLookCameraTest, AWallNearerThanTheLeastDistanceHoldsTheCameraShortOfIt) {
    Vector3 from(1e9f);
    FreeLookCamera::SetObstructionQuery([&](const Vector3& origin, const Vector3&, float, float) {
        from = origin;
        return 0.25f;
    });
    Frames(1);
    EXPECT_NEAR(Distance(rig->transform().position(), Vector3(0.0f)), 0.25f, 1e-3f) << "not pushed through to 0.6";
    ExpectNear(rig->transform().forward(), -Normalize(rig->transform().position()));

    // Walls are sought from where the target is, not from the look point easing after it.
    GameObject& camera = GameObject::Create("Eased");
    camera.Add<FreeLookCamera>({._follow = target->transform(), ._followDamping = 0.3f});
    Frames(1);
    target->transform().SetPosition({0.0f, -2.0f, 0.0f});
    Frames(1, 0.02);
    ExpectNear(from, {0.0f, -2.0f, 0.0f});
}

TEST_F(FreeLookCameraTest, ATeleportIsFollowedAtOnceAndAStrideIsEasedAfter) {
    GameObject& camera = GameObject::Create("Eased");
    auto& eased = camera.Add<FreeLookCamera>({._follow = target->transform(), ._followDamping = 0.3f});
    Frames(1);
    const CameraOrbit middle = eased.orbits()[1];
    const Vector3 behind(0.0f, middle.height, -middle.radius);
    target->transform().SetPosition({30.0f, 0.0f, 0.0f});
    Frames(1, 0.02);
    ExpectNear(eased.transform().position(), Vector3(30.0f, 0.0f, 0.0f) + behind);
    target->transform().SetPosition({33.0f, 0.0f, 0.0f});
    Frames(1, 0.02);
    EXPECT_LT(eased.transform().position().x, 31.5f) << "a stride of three metres is eased after";
}

TEST_F(FreeLookCameraTest, ForcedPoseIsKeptByTheNextStep) {
    Frames(1);
    // Beside the target on its right, at the middle orbit's elevation.
    const CameraOrbit middle = rig->orbits()[1];
    Vector3 pose(middle.radius, middle.height, 0.0f);
    rig->ForceCameraPosition(pose, LookRotation(-pose));
    ExpectNear(rig->transform().position(), pose);
    Frames(1);
    ExpectNear(rig->transform().position(), pose, 0.05f);
}

TEST_F(FreeLookCameraTest, OrbitsStandOnTheTargetsUpTakingATeleportAtOnceAndAWalkRoundGently) {
    Frames(1);
    const CameraOrbit middle = rig->orbits()[1];
    // Stood on the side of a small world facing world up, its feet towards +z: the camera sits
    // behind it (below, in the world) and out along its up, at once, rolled to match.
    target->transform().SetRotation(LookRotation(Vector3(0, 1, 0), Vector3(0, 0, -1)));
    Frames(1, 0.02);
    ExpectNear(rig->transform().position(), Vector3(0.0f, -middle.radius, -middle.height));
    EXPECT_GT(Dot(rig->transform().up(), Vector3(0, 0, -1)), 0.9f);
    // Walking on round the curve turns the up a few degrees a frame: the rig follows, a little behind.
    const Vector3 start = rig->transform().position();
    target->transform().SetRotation(AngleAxis(10.0f, Vector3(1, 0, 0)) * target->transform().rotation());
    Frames(1, 0.02);
    const Vector3 eased = rig->transform().position();
    EXPECT_GT(Distance(eased, start), 0.05f);
    Run(2.0, 0.02);
    const Vector3 settled = rig->transform().position();
    EXPECT_GT(Distance(settled, eased), 0.2f) << "it was not there at once";
    const Vector3 up = target->transform().up();
    const Vector3 back = -target->transform().forward();
    ExpectNear(settled, up * middle.height + back * middle.radius, 0.01f);
}

TEST_F(FreeLookCameraTest, ASteadyRunRoundASmallWorldKeepsTheOrbitOnTheTargetsUp) {
    Frames(1);
    const CameraOrbit middle = rig->orbits()[1];
    // A minute of arc a step, as a runner goes round a planet of five metres: lagging behind it,
    // the orbit would tip back and sink the camera towards the runner's heels.
    for (int step = 0; step < 150; ++step) {
        target->transform().SetRotation(AngleAxis(1.2f, Vector3(1, 0, 0)) * target->transform().rotation());
        Frames(1, 0.02);
        const Vector3 up = target->transform().up();
        const Vector3 back = -target->transform().forward();
        ExpectNear(rig->transform().position(), up * middle.height + back * middle.radius, 0.05f);
        if (HasFailure()) return;
    }
}

}  // namespace
