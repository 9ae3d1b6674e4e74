/*
 * Pins down when component hooks run and in what order: on Add, on activation, on building from a
 * template, on destruction, after an exception and across a scene load. Recorder writes its hooks
 * into the shared g_calls list, and the tests compare that list with the sequence they expect.
 * Tests that look at a later stage clear the list first, so the wake-up calls do not get in the
 * way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by all Recorders, so calls from different objects land in one sequence. The fixture
// empties it before each test.
std::vector<std::string> g_calls;

struct Recorder : Component {
    explicit Recorder(std::string name = "r") : tag(std::move(name)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    std::string tag;
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, WakeAndEnableRunInsideAddStartBeforeFirstFrame) {
    GameObject& object = GameObject::Create("a");
    object.Add<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDoesNotWakeUntilActivated) {
    GameObject& object = GameObject::Create("a");
    // Switched off before the component is added; otherwise Add would run Awake at once.
    object.SetActive(false);
    object.Add<Recorder>("a");
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, TemplateIsWiredWholeBeforeAnythingWakes) {
    Template source("thing", [](GameObject& root) {
        root.Add<Recorder>("root");
        GameObject& child = GameObject::Create("child", &root.transform());
        child.Add<Recorder>("child");
        g_calls.push_back("built");
    });
    GameObject& made = Instantiate(source);
    // The builder ends before any hook runs, so an Awake can rely on the whole tree. The parent
    // then wakes and enables before its child.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(made.source(), &source);
    // A live object serves as a source too, and its child is copied with it.
    GameObject& copy = Instantiate(made, Vector3(1, 2, 3), kIdentity);
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    EXPECT_NE(copy.transform().Find("child"), nullptr);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheFrameEndAndRefsTestFalse) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    Recorder& recorder = child.Add<Recorder>("c");
    Ref<Recorder> ref(recorder);
    Frames(1);
    g_calls.clear();
    Destroy(parent);
    // Destroy has only marked the object: the ref holds, and the next frame still gives the
    // component one Update before OnDisable and OnDestroy.
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_THROW(ref->tag, MissingReference);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheNextHookRuns) {
    GameObject::Create("t").Add<Thrower>();
    GameObject::Create("a").Add<Recorder>("a");
    const int errorsBefore = Log::errorCount();
    Frames(1);
    EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
    // The thrower was added first; its exception must not keep the recorder from updating in the
    // same frame.
    EXPECT_EQ(g_calls.back(), "a.Update");
}

TEST_F(LifecycleTest, SceneLoadDestroysOldWakesNewRaisesChangeThenStarts) {
    app().scenes().AddToBuild("One", [] { GameObject::Create("one").Add<Recorder>("one"); });
    app().scenes().AddToBuild("Two", [] { GameObject::Create("two").Add<Recorder>("two"); });
    app().world().activeSceneChanged.Add([](Scene, Scene next) { g_calls.push_back("changed:" + next.name); });
    app().scenes().LoadScene("One");
    GameObject& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Frames(1);
    g_calls.clear();
    auto operation = app().scenes().LoadSceneAsync("Two");
    ASSERT_TRUE(operation);
    // Holds the load short of activation: progress stops at 0.9 and scene One goes on updating for
    // the three frames.
    operation->allowSceneActivation = false;
    Frames(3);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    operation->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    // Four updates: three while the load was held, one in the frame that swaps the scenes. The old
    // scene is torn down before the new one wakes, and Start comes after the change event.
    const std::vector<std::string> expected{"one.Update",    "one.Update",    "one.Update", "one.Update",
                                            "one.OnDisable", "one.OnDestroy", "two.Awake",  "two.OnEnable",
                                            "changed:Two",   "two.Start"};
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 10), expected);
    EXPECT_NE(app().world().Find("keeper"), nullptr);
}

}  // namespace
