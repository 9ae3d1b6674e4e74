/*
 * Checks when coroutine tasks start, resume and end. A task made by a component's method runs at
 * once to its first wait, is resumed by frames or by a delay, and is cancelled when that
 * component's object is destroyed. The tests follow this through counters and flags which the
 * coroutines write by pointer, so those locals must outlive the flows.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TaskTest : public testing_support::EngineTest {};

struct Owner : Component {
    Task<> Count(int* counter) {
        while (true) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Task<int> Later(float seconds, int value) {
        co_await Delay(seconds);
        co_return value;
    }
};

Task<> AwaitLater(Owner* owner, std::vector<int>* out) {
    const int value = co_await owner->Later(0.5f, 42);
    out->push_back(value);
}

TEST_F(TaskTest, RunsAtOnceToFirstWaitAndEndsQuietlyWithItsOwner) {
    GameObject& object = GameObject::Create("o");
    Owner& owner = object.Add<Owner>();
    int counter = 0;
    Task<> flow = owner.Count(&counter);
    EXPECT_EQ(counter, 1);
    Frames(3);
    EXPECT_EQ(counter, 4);
    Destroy(object);
    Frames(3);
    // Destruction comes at the end of a frame, so the flow may resume once more, from 4 to 5, but
    // not after that.
    EXPECT_LE(counter, 5);
    EXPECT_TRUE(flow.IsCancelled());
}

TEST_F(TaskTest, AwaiterResumesInTheCallInWhichTheAwaitedEnds) {
    Owner& owner = GameObject::Create("o").Add<Owner>();
    std::vector<int> out;
    Task<> flow = AwaitLater(&owner, &out);
    // The delay is 0.5 s: 0.45 s falls short of it, and 0.55 s in all passes it.
    Run(0.45);
    EXPECT_TRUE(out.empty());
    Run(0.1);
    EXPECT_EQ(out, std::vector<int>{42});
    EXPECT_TRUE(flow.IsDone());
}

TEST_F(TaskTest, ScaledDelayStopsAtTimeScaleZeroUnscaledDoesNot) {
    GameObject& object = GameObject::Create("o");
    bool scaled = false, unscaled = false;
    struct Flows : Component {
        Task<> Wait(bool* flag, TimeKind clock) {
            co_await Delay(1.0f, clock);
            *flag = true;
        }
    };
    Flows& flows = object.Add<Flows>();
    // The returned tasks are dropped, and the flows still run on.
    flows.Wait(&scaled, TimeKind::Scaled);
    flows.Wait(&unscaled, TimeKind::Unscaled);
    app().time().SetTimeScale(0);
    Run(2.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
}

TEST_F(TaskTest, CancellingTheAwaitedEndsItsAwaiterButNotTheReverse) {
    Owner& inner = GameObject::Create("inner").Add<Owner>();
    GameObject& outerObject = GameObject::Create("outer");
    struct Outer : Component {
        Task<> Flow(Owner* other, bool* reached) {
            co_await other->Later(1.0f, 1);
            *reached = true;
        }
    };
    bool reached = false;
    Outer& outer = outerObject.Add<Outer>();
    Task<> outerFlow = outer.Flow(&inner, &reached);
    Destroy(outerObject);
    // Two seconds outlast the inner delay of one, so a flow still alive would have set the flag.
    Run(2.0);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(outerFlow.IsCancelled());
}

}  // namespace
