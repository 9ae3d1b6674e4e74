/*
 * Checks how an Event keeps and runs its listeners: order, duplicates, changes made during a
 * raise, listeners whose object dies and listeners that throw. Hearer is the listening component;
 * it records what it hears and can destroy another Hearer in the middle of a raise, while lambdas
 * log into local variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EventTest : public testing_support::EngineTest {};

struct Hearer : Component {
    void Hear(int v) {
        heard.push_back(v);
        // The Ref tests false once its target is gone, so a later call does not destroy it twice.
        if (destroyOther) DestroyImmediate(destroyOther->gameObject());
    }
    std::vector<int> heard;
    Ref<Hearer> destroyOther;
};

TEST_F(EventTest, ListenersRunInOrderTwiceIfAddedTwiceAndRemoveTakesTheLatest) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int) { calls.push_back("a"); });
    auto& hearer = GameObject::Create("h").Add<Hearer>();
    event.Add(&hearer, &Hearer::Hear);
    event.Add(&hearer, &Hearer::Hear);
    event.Raise(1);
    event.Remove(&hearer, &Hearer::Hear);
    event.Raise(2);
    event.Remove(&hearer, &Hearer::Hear);
    // No entry is left by now, so this extra Remove must do nothing.
    event.Remove(&hearer, &Hearer::Hear);
    event.Raise(3);
    EXPECT_EQ(hearer.heard, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventTest, ARaiseWalksTheListAsItStood) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only after the first listener has been added.
    ListenerId second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);                         // removed during the raise: still runs in it
        event.Add([&] { calls.push_back("late"); });  // added during the raise: runs next time
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // This raise adds another late listener, which waits in its turn, so "late" is logged once.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventTest, AListenerDestroyedDuringARaiseIsSkippedCleanly) {
    Event<int> event;
    auto& first = GameObject::Create("first").Add<Hearer>();
    auto& second = GameObject::Create("second").Add<Hearer>();
    first.destroyOther = &second;
    event.Add(&first, &Hearer::Hear);
    event.Add(&second, &Hearer::Hear);
    event.Raise(5);  // the second listener's object is gone before its turn
    EXPECT_EQ(first.heard, std::vector<int>{5});
    event.Raise(6);
    EXPECT_EQ(first.heard, (std::vector<int>{5, 6}));
}

TEST_F(EventTest, AThrowingListenerEndsTheRaise) {
    Event<> event;
    int after = 0;
    event.Add([] { throw std::runtime_error("listener failed"); });
    event.Add([&] { ++after; });
    // The exception reaches the caller of Raise, and the listener after it is not run.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
