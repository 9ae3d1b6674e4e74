/*
 * Runs tweens and sequences on the application's own clock and checks values, callbacks and
 * lifetimes at chosen moments. A tween reads and writes a local variable or a transform through a
 * getter and a setter, and Step moves time on in frames of 0.1 s. Most tweens are linear, so the
 * expected value follows directly from the time passed. Steps usually run a frame or more past an
 * end, because sums of 0.1 may fall just short of it. Finished tweens are killed unless auto-kill
 * is off, yet their handles can still be asked for their state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;  // a coarse frame keeps the arithmetic readable

class TweenTest : public testing_support::EngineTest {
protected:
    // Tweens made by FloatTo read and write this member through the captured this pointer. A test
    // that uses several has to let one finish before starting the next, or they would write over
    // each other.
    float value = 0.0f;
    TweenTo<float> FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Step(int frames = 1) { Frames(frames, kFrame); }
};

TEST_F(TweenTest, ReadsItsStartAtFirstPlayEasesOutQuadAndDiesOnCompletion) {
    int completed = 0, killed = 0, started = 0;
    Tween tween =
        FloatTo(10.0f, 1.0f).OnStart([&] { ++started; }).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    value = 2.0f;  // changed before the first play: this is the start
    // After 0.5 s of 1 s the ease gives 1 - 0.5 * 0.5 = 0.75. The way from 2 to 10 is 8 long, so
    // the value is 2 + 6 = 8.
    Step(5);
    EXPECT_NEAR(value, 2.0f + 8.0f * 0.75f, 1e-4f);  // OutQuad(0.5) = 0.75
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(tween.isPlaying());
    Step(6);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // The tween is dead by now, and its handle must answer this without touching what is gone.
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(AppStore<TweenManager>().activeCount(), 0);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // The middle separates curves that agree at both ends: 0.5 squared is 0.25 and 0.5 cubed is
    // 0.125, while OutBounce is already in a rebound there.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::InOutQuad, 0.5f},
                   Case{Ease::InCubic, 0.125f}, Case{Ease::OutBounce, 0.765625f}}) {
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f) << static_cast<int>(c.ease);
    }
    // The loop relies on Custom standing after all built-in eases in the enum. Custom itself is
    // left out, since it needs a function to evaluate.
    for (int e = 0; e < static_cast<int>(Ease::Custom); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    // Only the ends are fixed at 0 and 1. In between an ease may leave that range, so code that
    // uses the result must not assume that it stays inside.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(Evaluate(Ease::Custom, 0.5f, [](float t) { return t * t * t; }), 0.125f, 1e-6f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float expected;  // after every loop
        int steps;
    };
    // A yoyo with an even number of loops ends where it began, and an incremental one adds its
    // full distance each time, which gives 3 after three loops. Zero loops still play once.
    for (Case c : {Case{LoopType::Restart, 3, 1.0f, 3}, Case{LoopType::Yoyo, 2, 0.0f, 2},
                   Case{LoopType::Incremental, 3, 3.0f, 3}, Case{LoopType::Restart, 0, 1.0f, 1}}) {
        value = 0.0f;
        int steps = 0;
        Tween tween =
            FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Step(5);
        if (c.type == LoopType::Yoyo) {
            EXPECT_NEAR(value, 0.5f, 1e-4f);
        }
        // This makes 4.5 s in all, longer than the longest case of 3 s. Each tween must be
        // finished before the next case sets value back to 0.
        Step(40);
        EXPECT_NEAR(value, c.expected, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.type);
        EXPECT_FALSE(tween.isActive());
    }
    value = 0.0f;
    Tween endless = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Eleven whole loops have passed, and the twelfth is half done. The tolerance is wider here,
    // because rounding adds up over 115 frames.
    Step(115);
    EXPECT_NEAR(value, 0.5f, 1e-3f);  // 11.5 s: in an odd loop, on the way back
    EXPECT_TRUE(endless.isPlaying());
    EXPECT_FALSE(endless.isComplete());
}

TEST_F(TweenTest, DelayTimeScaleAndClocks) {
    float scaled = 0, unscaled = 0, own = 0, fixed = 0, manual = 0;
    // The target is captured by reference, so five tweens with different clocks can run side by
    // side, each on its own variable.
    auto make = [](float& target) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    };
    make(scaled).SetDelay(0.5f);
    make(unscaled).SetUpdate(true);
    make(own).SetTimeScale(2.0f);
    make(fixed).SetUpdate(UpdateType::Fixed);
    Tween byHand = make(manual).SetUpdate(UpdateType::Manual);
    // In 0.3 s the doubled tween covers 0.6, the fixed one takes 15 steps of 0.02 s, the delayed
    // one has not begun, and the manual one ignores frames altogether.
    Step(3);  // 0.3 s
    EXPECT_FLOAT_EQ(scaled, 0.0f) << "still in its delay";
    EXPECT_NEAR(own, 0.6f, 1e-4f);
    EXPECT_NEAR(fixed, 0.3f, 1e-4f) << "fixed tweens run in each 0.02 s step";
    EXPECT_FLOAT_EQ(manual, 0.0f);
    byHand.ManualUpdate(0.25f);
    EXPECT_NEAR(manual, 0.25f, 1e-5f);
    // A time scale of zero stops the fixed steps and the scaled clock. The unscaled tween runs on
    // and reaches 0.6 after another 0.3 s.
    app().time().SetTimeScale(0.0f);
    Step(3);
    EXPECT_NEAR(fixed, 0.3f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    app().time().SetTimeScale(1.0f);
    // The scaled clock has now run for 0.3 + 0.4 = 0.7 s, as the stopped stretch does not count.
    // Less the delay of 0.5 s, that leaves 0.2.
    Step(4);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
}

TEST_F(TweenTest, SequencePlacesItemsAndCallbacksOnOneTimeline) {
    float a = 0, b = 0;
    std::vector<std::string> calls;
    auto linear = [](float& target, float end, float duration) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    };
    Sequence sequence = Tweens::NewSequence();
    // Append places an item at the current end, and Join starts with the item appended last. So a
    // runs from 0 to 1, b from 0 to 2, the interval ends at 2.5, and the first callback sits
    // there. The insert at 3 stretches the whole to 4 s.
    sequence.Append(linear(a, 1.0f, 1.0f))
        .Join(linear(b, 2.0f, 2.0f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(1.0f, [&] { calls.push_back("at 1"); })
        .InsertCallback(0.0f, [&] { calls.push_back("first"); })
        .Insert(3.0f, linear(a, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 4.0f);
    EXPECT_EQ(AppStore<TweenManager>().activeCount(), 1) << "nested tweens belong to the sequence";
    Step(5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Step(20);  // 2.5 s
    // Callbacks fire in the order of their times, not in the order they were added, and one that
    // lies exactly at the time reached has already fired.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "at 1", "end"}));
    EXPECT_NEAR(a, 1.0f, 1e-4f);
    // At 3.5 s the inserted tween is halfway from 1 to 0. It reads its start when its own turn
    // comes. Had it been read with the sequence's start, it would run from 0 to 0.
    Step(10);
    EXPECT_NEAR(a, 0.5f, 1e-4f) << "the inserted tween, from where the first left it";
    Step(6);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_NEAR(b, 2.0f, 1e-4f);
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenTest, ALoopingFlipBookCallsEachFrameOnTimeEveryCycle) {
    // Six pictures at 30 a second: a call, then an interval of 1/30 s, for each.
    std::vector<int> shown;
    Sequence book = Tweens::NewSequence();
    // The counter is captured by value, so each callback keeps its own number. Picture i is called
    // at i / 30 s within the cycle.
    for (int i = 0; i < 6; ++i) book.AppendCallback([&shown, i] { shown.push_back(i); }).AppendInterval(1.0f / 30.0f);
    book.SetLoops(-1).SetAutoKill(false);
    // Passing false asks for the length of one cycle, as an endless loop has no total.
    EXPECT_NEAR(book.Duration(false), 0.2f, 1e-6f);
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(shown, std::vector<int>{0});
    // After 23 frames the last picture of the second cycle, due at 0.2 + 5/30 = 0.367 s, has been
    // shown, and the third cycle has yet to begin at 0.4 s.
    Frames(22, 1.0 / 60.0);  // 0.383 s: nearly two whole cycles
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(shown.back(), 0) << "the third cycle starts with the first picture";
}

TEST_F(TweenTest, RestartRewindBackwardsGotoAndComplete) {
    float x = 0;
    auto move = [&x](float end) {
        return Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, end, 1.0f).SetEase(Ease::Linear);
    };
    Sequence sequence = Tweens::NewSequence();
    // The moves go from 0 to 1 and then from 1 to 3, a second each, after a delay of 1 s. The
    // whole ends at 3 s, so 35 steps pass it.
    sequence.Append(move(1.0f)).Append(move(3.0f)).SetAutoKill(false).SetDelay(1.0f);
    int rewinds = 0, completes = 0;
    sequence.OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completes; });
    Step(35);
    EXPECT_NEAR(x, 3.0f, 1e-4f);
    EXPECT_TRUE(sequence.isComplete());
    EXPECT_TRUE(sequence.isActive()) << "auto-kill off";

    // Going back must undo the moves from last to first: the second puts x back to 1, and then the
    // first to 0. In the other order x would stay at 1.
    sequence.Restart(false);  // no delay this time; the later tween must not win over the first
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    Step(5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    sequence.Restart();  // with its delay
    Step(5);
    EXPECT_NEAR(x, 0.0f, 1e-4f);

    // The position does not count the delay, so 1.5 is halfway through the second move: 1 + 2 *
    // 0.5 = 2. Goto also leaves the sequence paused.
    sequence.Goto(1.5f);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    EXPECT_FALSE(sequence.isPlaying());
    // One second backwards from 1.5 reaches 0.5, inside the first move. The next second arrives at
    // the start, where playing stops by itself.
    sequence.PlayBackwards();
    Step(10);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Step(10);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    EXPECT_FALSE(sequence.isPlaying());
    sequence.Complete();
    EXPECT_NEAR(x, 3.0f, 1e-4f);
    sequence.Rewind();
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    // Several of the calls above go back to the start, so only a lower bound is checked. The
    // completions are counted exactly: one by playing and one by Complete.
    EXPECT_GE(rewinds, 2);
    EXPECT_EQ(completes, 2);
    // With true, the sequence is completed before it is killed, so x jumps to its end and the
    // callback runs a third time.
    sequence.Kill(true);
    EXPECT_NEAR(x, 3.0f, 1e-4f);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, StartValuesFromAndChanged) {
    value = 7.0f;
    // From takes 1 as the start and the current 7 as the end, so the 99 is never used. After one
    // step the value is 1 + 6 * 0.1 = 1.6.
    FloatTo(99.0f, 1.0f).From(1.0f).SetEase(Ease::Linear);  // from 1 back to 7
    Step(1);
    EXPECT_NEAR(value, 1.6f, 1e-4f);
    Step(11);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    // The given start replaces the current 7, so half time gives 5 and not 3.5.
    FloatTo(0.0f, 1.0f).ChangeStartValue(10.0f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, ColoursAndVectorsTweenThroughTheGenericTo) {
    Color colour{1, 0, 0, 1};
    Vector2 point{0, 0};
    Tweens::To([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{0, 0, 1, 0}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](const Vector2& p) { point = p; }, Vector2(4, -2), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    Step(5);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(point.x, 2.0f, 1e-4f);
    // At 1.5 s the point is halfway through its second loop, so both parts stand at one and a half
    // times their end values: 4 gives 6 and -2 gives -3.
    Step(10);
    EXPECT_NEAR(point.x, 6.0f, 1e-4f) << "the second loop carries on from the first one's end";
    EXPECT_NEAR(point.y, -3.0f, 1e-4f);
}

TEST_F(TweenTest, TransformShortcutsDieWithTheirTarget) {
    GameObject& object = GameObject::Create("mover");
    Transform& t = object.transform();
    int completed = 0, killed = 0;
    Tween move = Tweens::Move(t, Vector3(10, 0, 0), 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Sequence holder = Tweens::NewSequence();
    holder.Append(Tweens::Scale(t, 2.0f, 1.0f));
    Step(3);
    EXPECT_GT(t.position().x, 0.0f);
    // The error count is noted just before the object is destroyed, so the later check covers only
    // what its death causes.
    const int errors = Log::errorCount();
    Destroy(object);
    // This goes well past the tween's natural end. Had it lived on without its target, it would
    // have completed and counted here.
    Step(12);
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(completed + killed, 0) << "killed silently";
    EXPECT_EQ(Log::errorCount(), errors);
    EXPECT_EQ(AppStore<TweenManager>().activeCount(), 0);
}

TEST_F(TweenTest, ASequenceOutlivesADeadChild) {
    GameObject& doomed = GameObject::Create("doomed");
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMove(doomed.transform(), Vector3(1, 0, 0), 1.0f))
        .Join(FloatTo(1.0f, 1.0f).SetEase(Ease::Linear));
    // The first child loses its target at 0.2 s. The other one must go on undisturbed, and stands
    // at 0.5 after 0.5 s in all.
    Step(2);
    Destroy(doomed);
    Step(3);
    EXPECT_TRUE(sequence.isPlaying());
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RotationModesAndPaths) {
    Transform& t = GameObject::Create("t").transform();
    // From 0 to 270 the short way is a quarter turn backwards, so half time is at -45, which the
    // transform reports as 315.
    Tweens::Rotate(t, Vector3(0, 270, 0), 1.0f, RotateMode::Fast).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(t.eulerAngles().y, 315.0f, 0.05f) << "the short way round, through -45";
    // The tween is run to its end before the next one starts on the same transform, so that two
    // never turn it at once.
    Step(6);
    t.SetRotation(kIdentity);
    // This mode keeps the angle as given. Half of 720 is 360, which reads as 0 again.
    Tweens::Rotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(t.eulerAngles().y, 0.0f, 0.05f) << "a full turn by half time";
    Step(6);
    t.SetRotation(Euler(0, 90, 0));
    // The added turn is about the object's own x axis, after its turn about y. That is why the
    // start rotation stands on the left of the product below.
    Tweens::Rotate(t, Vector3(90, 0, 0), 1.0f, RotateMode::LocalAxisAdd);
    Step(11);
    EXPECT_NEAR(Angle(t.rotation(), Euler(0, 90, 0) * Euler(90, 0, 0)), 0.0f, 0.1f);

    t.SetPosition(Vector3(0.0f));
    Tweens::Path(t, {Vector3(1, 0, 0), Vector3(1, 3, 0)}, 2.0f).SetEase(Ease::Linear);  // 4 m long
    Step(5);                                                                            // a quarter: 1 m along
    EXPECT_NEAR(Distance(t.position(), Vector3(1, 0, 0)), 0.0f, 1e-4f);
    // Speed is even along the whole path, whatever the length of each leg. After 1.5 of 2 s, 3 of
    // the 4 m are done: 1 along x and 2 up.
    Step(10);
    EXPECT_NEAR(Distance(t.position(), Vector3(1, 2, 0)), 0.0f, 1e-4f);
}

TEST_F(TweenTest, TheFirstTweenMayBeMadeInsideAStageOfTheFrame) {
    // The manager joins the frame's stages when it is made; a stage that is running then must
    // survive its list growing.
    Tween made;
    bool once = true;
    app().OnStage(Stage::PhysicsStep, [&] {
        // exchange returns true only the first time, so one tween is made, in the middle of the
        // first fixed step. No tween may be made earlier in this test, or the manager would
        // already exist.
        if (std::exchange(once, false)) made = FloatTo(1.0f, 1.0f).SetUpdate(UpdateType::Fixed);
    });
    // This second listener comes after the one that makes the manager. Fifteen calls show that it
    // was not skipped even in the step where the list grew.
    int later = 0;
    app().OnStage(Stage::PhysicsStep, [&later] { ++later; });
    Step(3);
    EXPECT_TRUE(made.isPlaying());
    EXPECT_GT(value, 0.0f);
    EXPECT_EQ(later, 15);  // 0.3 s of 0.02 s steps
}

TEST_F(TweenTest, DelayedCallsAndAwaitingFlows) {
    int fired = 0, held = 0;
    Tweens::DelayedCall(0.5f, [&] { ++fired; });
    // By default a delayed call ignores the time scale, and the false at the end ties it to scaled
    // time. With time stopped, only the first one may fire.
    Tweens::DelayedCall(
        0.5f, [&] { ++held; }, false);
    app().time().SetTimeScale(0.0f);
    Step(6);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(held, 0) << "scaled delayed calls wait for time to run";
    app().time().SetTimeScale(1.0f);
    Step(6);
    EXPECT_EQ(held, 1);

    struct Waiter : Component {
        // The coroutine keeps its own copy of the tween handle while it waits, so the temporary
        // passed in may go. The flag is only pointed to, and must live until the flow has
        // finished.
        Task<> Await(Tween tween, bool* done) {
            co_await tween.AwaitCompletion();
            *done = true;
        }
    };
    Waiter& waiter = GameObject::Create("w").Add<Waiter>();
    bool done = false;
    Task<> flow = waiter.Await(FloatTo(1.0f, 1.0f), &done);
    // At 0.9 s the tween is still running, so the flow must still be waiting. At 1.2 s it has
    // completed, and the code after the wait has run.
    Step(9);
    EXPECT_FALSE(done);
    Step(3);
    EXPECT_TRUE(done);
    EXPECT_TRUE(flow.IsDone());
}

}  // namespace
