/*
 * Tests the framework's building blocks: per-frame ticks through one dispatcher, singletons,
 * observable value cells, event buses and state machines. Most tests have their callbacks append
 * to a log and compare the whole log, which checks order and count together. Ticking objects share
 * the global g_ticks, so a test clears it before the frames it measures. Tests that relaunch, quit
 * or change scenes check what has to end with the launch or the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "framework/core/MonoCallback.h"
#include "framework/data/LValue.h"
#include "framework/patterns/StateMachine.h"
#include "framework/patterns/StaticBus.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class FrameworkCoreTest : public testing_support::EngineTest {};

// Shared by Ticker and Disabler and not reset by the fixture, so entries from one test would
// otherwise run on into the next.
std::vector<std::string> g_ticks;

struct Ticker : MonoBase {
    explicit Ticker(std::string id) : _id(std::move(id)) {}
    void Tick() override { g_ticks.push_back(_id); }
    std::string _id;
};

// Returning false ties the singleton to the scene it was created in, where a persistent one would
// outlive it.
struct SceneBound final : MonoSingleton<SceneBound> {
    bool _dontDestroyOnLoad() const override { return false; }
};

TEST_F(FrameworkCoreTest, FirstMonoBaseCreatesOnePersistentDispatcherTickingInEnableOrder) {
    g_ticks.clear();
    auto& a = engine::GameObject::Create("a").Add<Ticker>("a");
    engine::GameObject::Create("b").Add<Ticker>("b");
    // Nothing here creates the dispatcher by hand; adding the first Ticker is what brings it into
    // being.
    engine::GameObject* dispatcher = app().world().Find("LFramework.MonoCallback");
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->scene(), engine::kPersistentScene);
    Frames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a", "b"}));
    a.SetEnabled(false);
    a.SetEnabled(true);  // moves to the end
    g_ticks.clear();
    Frames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"b", "a"}));
}

// Changes the set of ticking objects from inside a tick: one is switched off and another on. Both
// pointers are then cleared, so later ticks do no more than log.
struct Disabler : MonoBase {
    void Tick() override {
        g_ticks.emplace_back("d");
        if (victim != nullptr) victim->SetEnabled(false);
        if (late != nullptr) late->SetEnabled(true);
        victim = late = nullptr;
    }
    MonoBase* victim = nullptr;
    MonoBase* late = nullptr;
};

TEST_F(FrameworkCoreTest, ATickSeesTheListAsTheFrameBeganIt) {
    g_ticks.clear();
    auto& disabler = engine::GameObject::Create("d").Add<Disabler>();
    auto& victim = engine::GameObject::Create("v").Add<Ticker>("v");
    auto& late = engine::GameObject::Create("l").Add<Ticker>("l");
    // Disabled before the first frame, so it is not in the list when that frame begins, while the
    // victim still is.
    late.SetEnabled(false);
    disabler.victim = &victim;
    disabler.late = &late;
    Frames(1);  // the victim was still ahead, so it ticks; the late one waits a frame
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"d", "v"}));
    g_ticks.clear();
    Frames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"d", "l"}));
}

TEST_F(FrameworkCoreTest, SceneBoundSingletonIsGoneWithItsSceneAndNotRecreated) {
    app().scenes().AddToBuild("One", [] { engine::GameObject::Create("s").Add<SceneBound>(); });
    app().scenes().AddToBuild("Two", [] {});
    app().scenes().LoadScene("One");
    ASSERT_NE(SceneBound::Instance(), nullptr);
    app().scenes().LoadScene("Two");
    // Instance() gives null once the singleton has gone with its scene and makes no replacement;
    // the search by name confirms that no object was created on the side.
    EXPECT_EQ(SceneBound::Instance(), nullptr);
    EXPECT_TRUE(SceneBound::IsDestroyed());
    EXPECT_EQ(app().world().Find("SceneBound"), nullptr);
    app().scenes().LoadScene("One");
    // Loading the first scene again adds the component anew, which ends the destroyed state.
    EXPECT_NE(SceneBound::Instance(), nullptr);
}

TEST_F(FrameworkCoreTest, DuplicateDestroysItsOwnObjectAndQuitEndsEverything) {
    MonoCallback* first = MonoCallback::Instance();
    engine::GameObject& copy = engine::GameObject::Create("copy");
    // An instance already exists, so the newcomer removes its whole object, not just the
    // component. The first instance stays in place.
    copy.Add<MonoCallback>();
    engine::Ref<engine::GameObject> copyRef(copy);
    Frames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(MonoCallback::Instance(), first);
    app().Quit();
    // After quitting, Instance() must not bring a new dispatcher to life in an app that is
    // shutting down.
    EXPECT_EQ(MonoCallback::Instance(), nullptr);
    EXPECT_TRUE(MonoCallback::IsDestroyed());
}

TEST_F(FrameworkCoreTest, ValueCellRaisesOnlyOnChangeWithFloatValueEquality) {
    LValue<float> cell(0.0f);
    std::vector<float> heard;
    cell.eventValueChanged.Add([&](float v) { heard.push_back(v); });
    // -0.0 equals 0.0, so nothing is raised. NaN counts as equal to itself here, unlike with the
    // == operator, so the second NaN is silent too. Five writes leave two raises: 1 and NaN.
    cell.SetValue(-0.0f);
    cell.SetValue(1.0f);
    cell.SetValue(1.0f);
    cell.SetValue(NAN);
    cell.SetValue(NAN);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], 1.0f);
    EXPECT_TRUE(std::isnan(heard[1]));
}

TEST_F(FrameworkCoreTest, NestedWriteFromAListenerLetsTheOuterRaiseFinishWithTheFirstValue) {
    LValue<int> cell(0);
    std::vector<std::string> heard;
    cell.eventValueChanged.Add([&](int v) {
        heard.push_back("a" + std::to_string(v));
        if (v == 1) cell.SetValue(2);
    });
    cell.eventValueChanged.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    cell.SetValue(1);
    // The write of 2 happens inside listener a, so a and b both hear 2 before the outer raise
    // reaches b with 1. The last value b hears is therefore older than the cell's, and a listener
    // that needs the latest has to read value().
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    EXPECT_EQ(cell.value(), 2);
}

// A copy is a cell of its own: the original's listeners hear only the original, and a cell
// assigned another's value keeps its own listeners.
TEST_F(FrameworkCoreTest, ACopiedCellKeepsTheValueButNotTheListeners) {
    LValue<int> original(1);
    std::vector<std::string> heard;
    original.eventValueChanged.Add([&](int v) { heard.push_back("original " + std::to_string(v)); });
    LValue<int> copied(original);
    LValue<int> assigned(0);
    assigned.eventValueChanged.Add([&](int v) { heard.push_back("assigned " + std::to_string(v)); });
    // Assigning takes over the value without raising the event: the log below starts with
    // "assigned 3", not "assigned 1".
    assigned = original;
    EXPECT_EQ(copied.value(), 1);
    EXPECT_EQ(assigned.value(), 1);
    copied.SetValue(2);
    assigned.SetValue(3);
    original.SetValue(4);
    EXPECT_TRUE(copied.eventValueChanged.empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"assigned 3", "original 4"}));
}

struct Ping : IEvent {
    int value = 0;
};

struct Listener : engine::Component {
    // A null event is recorded as -1, so a post of nullptr can be told from no call at all.
    void OnPing(Ping* ping) { heard.push_back(ping ? ping->value : -1); }
    std::vector<int> heard;
};

TEST_F(FrameworkCoreTest, BusCallsHandlersInOrderTwiceIfTwiceAndSkipsTheDestroyed) {
    auto& listener = engine::GameObject::Create("l").Add<Listener>();
    // Each Subscribe adds an entry and each Unsubscribe takes one away. Two entries hear 3 twice,
    // the one left hears the null post as -1, and after the second removal the last post reaches
    // nobody.
    StaticBus<Ping>::Subscribe(&listener, &Listener::OnPing);
    StaticBus<Ping>::Subscribe(&listener, &Listener::OnPing);
    Ping ping;
    ping.value = 3;
    StaticBus<Ping>::Post(&ping);
    StaticBus<Ping>::Unsubscribe(&listener, &Listener::OnPing);
    StaticBus<Ping>::Post(nullptr);
    StaticBus<Ping>::Unsubscribe(&listener, &Listener::OnPing);
    StaticBus<Ping>::Unsubscribe(&listener, &Listener::OnPing);
    StaticBus<Ping>::Post(&ping);
    EXPECT_EQ(listener.heard, (std::vector<int>{3, 3, -1}));
}

TEST_F(FrameworkCoreTest, BusListsBelongToTheLaunch) {
    auto& listener = engine::GameObject::Create("l").Add<Listener>();
    StaticBus<Ping>::Subscribe(&listener, &Listener::OnPing);
    EXPECT_EQ(StaticBus<Ping>::count(), 2u);  // with the do-nothing listener
    // Bus lists are static but are cleared with the launch, leaving just the do-nothing listener.
    // The old listener object is not touched after this.
    Relaunch();
    EXPECT_EQ(StaticBus<Ping>::count(), 1u);
}

enum class Label { A, B };

TEST_F(FrameworkCoreTest, StateMachineStopsAndStartsEvenForTheSameLabel) {
    StateMachine<Label> machine;
    std::vector<std::string> log;
    machine.AddState(
        Label::A, [&] { log.push_back("startA"); }, {}, [&] { log.push_back("stopA"); });
    machine.AddState(Label::B);
    int changes = 0;
    machine.OnStateChanged.Add([&] { ++changes; });
    // Updating before a state has been chosen is allowed and does nothing.
    machine.Update();
    machine.ChangeState(Label::A);
    // With no earlier state to report, the first change gives A as the previous one too.
    EXPECT_EQ(machine.PreviousState(), Label::A);
    EXPECT_EQ(machine.ToString(), "A");  // the label's name, as a log line shows it
    machine.ChangeState(Label::A);
    machine.ChangeState(Label::B);
    EXPECT_EQ(log, (std::vector<std::string>{"startA", "stopA", "startA", "stopA"}));
    // Entering A, entering A again and entering B each count as a change; B has no steps, so it
    // adds nothing to the log.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(machine.PreviousState(), Label::A);
    EXPECT_EQ(machine.ToString(), "B");
    EXPECT_EQ(engine::EnumeratorName(static_cast<Label>(7)), "7");  // no enumerator has it
    // Changing to a label that was never added throws instead of leaving the machine without a
    // state.
    EXPECT_THROW(machine.ChangeState(static_cast<Label>(7)), std::out_of_range);
}

// A state object that writes each call it gets to a log owned by the test. The log is held by
// reference, so it has to outlive the object.
struct Steps final : IStateMachine {
    explicit Steps(std::vector<std::string>& log, std::string id) : _log(log), _id(std::move(id)) {}
    void Init() override { _log.push_back(_id + ".init"); }
    void OnStart() override { _log.push_back(_id + ".start"); }
    void OnUpdate() override { _log.push_back(_id + ".update"); }
    void OnStop() override { _log.push_back(_id + ".stop"); }
    std::vector<std::string>& _log;
    std::string _id;
};

TEST_F(FrameworkCoreTest, StateObjectsAreSetUpOnceAndAStartStepMayChangeAgain) {
    std::vector<std::string> log;
    Steps first(log, "x");
    Steps second(log, "y");
    StateMachine<Label> machine;
    machine.AddState(Label::A, first);
    EXPECT_EQ(log, (std::vector<std::string>{"x.init"}));  // at once, before any change
    machine.AddState(Label::A, second);                    // the next entry uses the new object
    machine.AddState(Label::B, [&] {
        log.emplace_back("b.start");
        // The label is already B when its start step runs, so the nested change records B as
        // previous and A as current. The outer change does not set B again afterwards, which is
        // why Update goes to y.
        machine.ChangeState(Label::A);  // a complete nested change
    });
    int changes = 0;
    machine.OnStateChanged.Add([&] { ++changes; });
    // Drops the init entries, leaving only what the change and the update write.
    log.clear();
    machine.ChangeState(Label::B);
    machine.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"b.start", "y.start", "y.update"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(machine.CurrentState(), Label::A);
    EXPECT_EQ(machine.PreviousState(), Label::B);
}

TEST_F(FrameworkCoreTest, EachInstanceBusKeepsItsOwnListeners) {
    EventBus one;
    EventBus two;
    // A holder may be lent the bus as one it can only listen on, or also post on.
    IReadOnlyEventBus& listening = one;
    IEventBus& posting = one;
    std::vector<int> heard;
    Ping ping;
    ping.value = 5;
    posting.Post(&ping);  // nobody ever subscribed: nothing
    const engine::ListenerId id = listening.Subscribe<Ping>([&](Ping* p) { heard.push_back(p->value); });
    two.Post(&ping);
    posting.Post(&ping);
    // Copying a bus does not bring its listeners along. Of the five posts, just the one made on
    // one between Subscribe and Unsubscribe is heard, hence a single 5.
    EventBus copy = one;  // a bus of its own
    copy.Post(&ping);
    listening.Unsubscribe<Ping>(id);
    one.Post(&ping);
    EXPECT_EQ(heard, (std::vector<int>{5}));
}

// A bus made where a destroyed one stood is a new bus: it hears nothing the old one was told.
TEST_F(FrameworkCoreTest, ABusMadeWhereAnOldOneStoodStartsEmpty) {
    std::vector<int> heard;
    Ping ping;
    ping.value = 8;
    // Raw storage with the bus's alignment forces both buses to the same address, which ordinary
    // allocation would leave to chance. Objects placed in it have to be destroyed by hand.
    alignas(EventBus) unsigned char place[sizeof(EventBus)];
    auto* old = new (place) EventBus;
    old->Subscribe<Ping>([&](Ping* p) { heard.push_back(p->value); });
    old->~EventBus();
    auto* fresh = new (place) EventBus;  // the same address, as the allocator may well give
    // The old bus was destroyed with its listener still subscribed. Listeners looked up by address
    // alone would let this post reach that one.
    fresh->Post(&ping);
    EXPECT_TRUE(heard.empty());
    fresh->~EventBus();
}

}  // namespace
