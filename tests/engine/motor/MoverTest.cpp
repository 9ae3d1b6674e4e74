/*
 * Runs movers and the character motor together through simulated time, once for each rate from
 * Rates(), and compares where platforms and riders end up with a pose formula. Platform() builds a
 * box whose mover is steered by a Path; the mover asks Path for a pose, and Path sums the step
 * times it is given and evaluates its function at the total. Because poses depend on that running
 * total, tests can work out the expected place from the time field. Riders come from Avatar(),
 * start just above the platform's top and get a short Advance to settle before anything is
 * measured.
 */
#include "engine/core/GameObject.h"
#include "engine/motor/MotorFixture.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/RenderPose.h"

namespace motor_test {
namespace {

/// Drives a mover along a function of time.
class Path final : public Component, public IMoverController {
public:
    explicit Path(std::function<void(float, Vector3&, Quaternion&)> at) : _at(std::move(at)) {}
    // Without a mover on the same object nothing is registered, and the function is never called
    // through one.
    void Awake() override {
        if (auto* mover = gameObject().Get<PhysicsMover>()) mover->SetController(this);
    }
    // Time is advanced first, so the pose handed back is the one for the end of the step, not its
    // start.
    void UpdateMovement(Vector3& position, Quaternion& rotation, float dt) override {
        time += dt;
        _at(time, position, rotation);
    }
    [[nodiscard]] bool TimeAlone() const override { return timeAlone; }
    float time = 0;
    bool timeAlone = false;

private:
    std::function<void(float, Vector3&, Quaternion&)> _at;
};

class MoverTest : public MotorTest {
protected:
    GameObject& Platform(const Vector3& size, std::function<void(float, Vector3&, Quaternion&)> at) {
        GameObject& object = GameObject::Create("platform");
        object.Add<BoxCollider>({._size = size});
        object.Add<PhysicsMover>();
        // Added after the mover, because Path looks the mover up in Awake.
        object.Add<Path>(std::move(at));
        return object;
    }
};

TEST_P(MoverTest, ALiftCarriesItsRiderUpAndDownWithoutLosingIt) {
    // Up at 2 m/s for 2 s, then down at 3 m/s.
    GameObject& lift = Platform({4, 0.5f, 4}, [](float t, Vector3& p, Quaternion&) {
        // Peaks at 4 when t is 2 and would reach 0 only at about 3.33 s, so the ride ends while
        // the lift is still descending.
        p = Vector3(0, t < 2 ? 2 * t : std::max(4 - 3 * (t - 2), 0.0f), 0);
    });
    TestController& avatar = Avatar({0, 0.26f, 0});
    Advance(0.1);
    // Drops the settling steps from the count, so the equality below demands stable ground on
    // every step of the ride, the sudden reversal at the top included.
    avatar.stableSteps = avatar.steps = 0;
    Advance(3.0);
    EXPECT_EQ(avatar.stableSteps, avatar.steps);
    // The position is the box's centre; half of its 0.5 height gives the surface.
    const float top = lift.transform().position().y + 0.25f;
    EXPECT_NEAR(top, 1.0f, 0.05f);
    EXPECT_NEAR(Feet(avatar), top + KinematicCharacterMotor::kGap, 3e-3f);
}

TEST_P(MoverTest, ATurntableTurnsItsRiderAlongTheArcWithoutDrift) {
    Platform({10, 0.5f, 10}, [](float t, Vector3& p, Quaternion& r) {
        p = Vector3(0.0f);
        // At 90 degrees a second the 4 s loop below makes one full turn.
        r = AngleAxis(90.0f * t, {0, 1, 0});
    });
    TestController& avatar = Avatar({3, 0.26f, 0});
    Transform& table = app().world().Find("platform")->transform();
    Advance(0.1);
    const Vector3 start = avatar.transform().position();
    const Vector3 startForward = avatar.transform().forward();
    const Quaternion startTable = table.rotation();
    float worst = 0;
    for (int i = 0; i < 40; ++i) {
        Advance(0.1);
        const Vector3 p = avatar.transform().position();
        // Keeps the largest departure from the starting radius of 3. A rider moved along the
        // tangent instead of the arc would gain radius at every step.
        worst = std::max(worst, std::abs(std::hypot(p.x, p.z) - 3.0f));
    }
    EXPECT_LT(worst, 0.01f);
    // Wherever the table has turned to, the rider is where the table took it, facing likewise.
    const Quaternion turned = table.rotation() * Inverse(startTable);
    EXPECT_LT(Distance(avatar.transform().position(), turned * start), 0.01f);
    EXPECT_LT(Angle(avatar.transform().forward(), turned * startForward), 0.1f);
    EXPECT_TRUE(avatar.motor->groundingStatus().isStableOnGround);
    EXPECT_EQ(avatar.motor->attachedMover(), app().world().Find("platform")->Get<PhysicsMover>());
}

// A mover that goes by time alone stands still while no character is near, then is found where
// it would have been had it moved all along; one that does not say so moves every step.
TEST_P(MoverTest, FarMoversRestUntilACharacterComesNearAndAreThenWhereTheirTimeSays) {
    auto path = [](const Vector3& from) {
        return [from](float t, Vector3& p, Quaternion& r) {
            p = from + Vector3(3.0f * std::sin(t), 0, 0);
            r = AngleAxis(20.0f * t, {0, 1, 0});
        };
    };
    const Vector3 far(0, 0, 300);
    GameObject& resting = Platform({2, 0.5f, 2}, path(far));
    resting.Get<Path>()->timeAlone = true;
    // Leaves timeAlone false, so it moves every step and its time serves as the clock for the
    // other two.
    GameObject& busy = Platform({2, 0.5f, 2}, path(far + Vector3(0, 0, 10)));
    GameObject& near = Platform({2, 0.5f, 2}, path(Vector3(0, 0, 5)));
    near.Get<Path>()->timeAlone = true;
    Floor();
    TestController& avatar = Avatar({0, 0.26f, 0});
    Advance(0.5);
    const Vector3 stood = resting.transform().position();
    Advance(2.0);
    EXPECT_EQ(resting.transform().position(), stood);
    EXPECT_EQ(resting.Get<PhysicsMover>()->velocity(), Vector3(0.0f));
    // Exact equality holds only if the near mover was given the very same steps as the busy one,
    // with none skipped.
    EXPECT_EQ(near.Get<Path>()->time, busy.Get<Path>()->time);

    // Puts the character 5 above the resting mover, so the single short Advance that follows must
    // make up all the time it missed.
    avatar.motor->SetPosition(far + Vector3(0, 5, 0));
    Advance(0.02);
    const float t = busy.Get<Path>()->time;
    EXPECT_NEAR(resting.Get<Path>()->time, t, 1e-4f);
    Vector3 expected;
    Quaternion turned;
    // Evaluates the same function directly at the busy mover's time, about 2.52 s, which gives the
    // pose an unbroken run would have reached.
    path(far)(t, expected, turned);
    EXPECT_LT(Distance(resting.transform().position(), expected), 1e-3f);
    EXPECT_LT(Angle(resting.transform().forward(), turned * Vector3(0, 0, 1)), 0.05f);
    EXPECT_GT(Magnitude(resting.Get<PhysicsMover>()->velocity()), 0.0f) << "moving again from this step";
}

TEST_P(MoverTest, MoversAreDrawnBetweenSteps) {
    if (rate().frame == 0) GTEST_SKIP() << "drawing follows frames";
    GameObject& lift = Platform({4, 0.5f, 4}, [](float t, Vector3& p, Quaternion&) { p = Vector3(0, t, 0); });
    Advance(0.5);
    const float y = lift.transform().position().y;
    // Column 3 of the matrix is the translation, and its element 1 is the height.
    const float drawn = RenderMatrix(lift.transform())[3][1];
    EXPECT_LE(drawn, y + 1e-5f);
    // The lift rises 1 m/s, so a 0.02 s step covers 0.02; the drawn height may lag by that much
    // but never lead. The 1e-5 absorbs float rounding.
    EXPECT_GE(drawn, y - 0.02f - 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rates, MoverTest, ::testing::ValuesIn(Rates()),
                         [](const auto& rateInfo) { return rateInfo.param.name; });

}  // namespace
}  // namespace motor_test
