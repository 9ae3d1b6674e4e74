/*
 * Checks the container, vector, Halton sequence and spring helpers against small results that can
 * be worked out by hand. Index helpers are tried inside, outside and at the extreme ends of the
 * range, and on empty containers. The fixture supplies app(), whose random generator the shuffle
 * test reseeds so that runs can be compared. The Halton helper keeps its index and position in
 * static state, so its test resets before each sequence it reads. The spring tests step position
 * and velocity in place and need no engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsList.h"
#include "framework/extensions/ExtensionsVector.h"
#include "framework/extensions/LUtilsHaltonSequence.h"
#include "framework/extensions/SpringMotion.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class ExtensionsCollectionTest : public testing_support::EngineTest {};

TEST_F(ExtensionsCollectionTest, LoopClampAndTryIndexing) {
    std::array<int, 5> five{10, 11, 12, 13, 14};
    // Pairs of index and expected element. Indices wrap in both directions: with length 5, index
    // -6 lands on slot 4 (value 14) and index 12 on slot 2 (value 12).
    const std::vector<std::pair<int, int>> loops = {{0, 10}, {5, 10}, {-1, 14}, {-5, 10}, {-6, 14}, {12, 12}};
    for (auto [index, expected] : loops) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ExtensionsArray::GetLoop(five, index), expected);
    }
    // The far ends of int wrap like any other index (the most negative one has no positive twin).
    EXPECT_EQ(ExtensionsArray::GetLoopIndex(five, std::numeric_limits<int>::min()), 2);  // -2^31 = 5 * k - 3
    // The largest int is 5 * 429496729 + 2, so it lands on slot 2.
    EXPECT_EQ(ExtensionsArray::GetLoopIndex(five, std::numeric_limits<int>::max()), 2);
    // With a single slot there is only index 0 to wrap to, even for the most negative int.
    EXPECT_EQ(ExtensionsArray::GetLoopIndex(std::array<int, 1>{}, std::numeric_limits<int>::min()), 0);
    ExtensionsArray::SetLoop(five, -1, 99);
    EXPECT_EQ(five[4], 99);
    EXPECT_EQ(ExtensionsArray::GetClamp(five, -3), 10);
    // Clamping 15 gives the last slot, which holds 99 since SetLoop wrote through index -1 just
    // before.
    EXPECT_EQ(ExtensionsArray::GetClamp(five, 15), 99);
    // Outside the range GetTry neither wraps nor throws: it returns a default element, 0 for int.
    EXPECT_EQ(ExtensionsArray::GetTry(five, -1), 0);
    EXPECT_EQ(ExtensionsArray::GetTry(five, 5), 0);
    std::vector<std::string> names(1, "a");
    EXPECT_EQ(ExtensionsArray::GetTry(names, 1), "");
    EXPECT_EQ(ExtensionsList::GetLoop(names, -7), "a");

    std::vector<int> empty;
    // An empty container has no slot to wrap or clamp to, so these calls must throw. The cast to
    // void marks the unused result as deliberate.
    EXPECT_THROW((void)ExtensionsArray::First(empty), std::out_of_range);
    EXPECT_THROW((void)ExtensionsList::Last(empty), std::out_of_range);
    EXPECT_THROW((void)ExtensionsList::GetRandom(empty), std::out_of_range);
    EXPECT_THROW((void)ExtensionsArray::GetClamp(empty, 0), std::out_of_range);
    EXPECT_THROW((void)ExtensionsList::GetLoop(empty, 0), std::out_of_range);
    // Swapping takes plain indices: 5 is one past the end of a five-element array and throws
    // instead of wrapping to 0.
    EXPECT_THROW(ExtensionsArray::SwapElements(five, 0, 5), std::out_of_range);
    // A null list counts as out of bounds at index 0. The element type is spelled out because
    // nullptr gives the compiler nothing to deduce it from.
    EXPECT_TRUE(ExtensionsList::IsOutOfBounds<int>(nullptr, 0));
    EXPECT_TRUE(ExtensionsList::IsOutOfBounds(&empty, 0));
    EXPECT_TRUE(ExtensionsList::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ExtensionsList::IsNullOrEmpty(&names));
}

TEST_F(ExtensionsCollectionTest, PopAndResize) {
    std::vector<int> list{1, 2, 3};
    // Pop also removes the element, so the list is {1, 2} when it is resized further down.
    EXPECT_EQ(ExtensionsList::Pop(list), 3);
    std::vector<int> empty;
    EXPECT_EQ(ExtensionsList::Pop(empty), 0);
    EXPECT_TRUE(empty.empty());

    const std::array<int, 3> source{1, 2, 3};
    // The array version returns a new vector and leaves its source alone; extra slots get the fill
    // value, and shrinking ignores it.
    EXPECT_EQ(ExtensionsArray::Resize(source, 5, 7), (std::vector<int>{1, 2, 3, 7, 7}));
    EXPECT_EQ(ExtensionsArray::Resize(source, 2, 7), (std::vector<int>{1, 2}));
    EXPECT_EQ(source, (std::array<int, 3>{1, 2, 3}));

    // The list version works in place: {1, 2} grown to four with 9 becomes {1, 2, 9, 9}.
    ExtensionsList::Resize(list, 4, 9);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 9, 9}));
    ExtensionsList::Resize(list, 0, 9);
    EXPECT_TRUE(list.empty());
}

// Counts its own Clone calls. The counter lives outside and is shared by pointer, so a const Clone
// can raise it and an ordinary copy leaves it unchanged.
struct Cloneable {
    int* clones;
    int value;
    Cloneable Clone() const {
        ++*clones;
        return {clones, value};
    }
};

TEST_F(ExtensionsCollectionTest, CloneUsesEachElementsOwnCopy) {
    int clones = 0;
    const std::vector<Cloneable> list{{&clones, 1}, {&clones, 2}};
    const auto copy = ExtensionsList::Clone(list);
    EXPECT_EQ(clones, 2);
    EXPECT_EQ(copy[1].value, 2);
}

TEST_F(ExtensionsCollectionTest, ShufflesOfAnyLengthArePermutationsThatRepeatWithTheSeed) {
    // Reseeds and refills before each shuffle, so two calls differ only if the shuffle itself is
    // not repeatable.
    auto shuffled = [&](auto shuffle) {
        app().random().Seed(11);
        std::vector<int> items(1000);
        std::iota(items.begin(), items.end(), 0);
        shuffle(items);
        return items;
    };
    for (bool array : {true, false}) {
        SCOPED_TRACE(array ? "array" : "list");
        auto shuffle = [array](std::vector<int>& items) {
            if (array)
                ExtensionsArray::Shuffle(items);
            else
                ExtensionsList::Shuffle(items);
        };
        const std::vector<int> first = shuffled(shuffle);
        EXPECT_EQ(shuffled(shuffle), first);
        std::vector<int> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted.front(), 0);
        // Once sorted, equal values would be neighbours, so finding no such pair means no element
        // was duplicated.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        EXPECT_NE(first, sorted);
    }
    // Nothing to shuffle draws nothing.
    app().random().Seed(5);
    // The first draw after seeding with 5. Had either one-element shuffle used the generator, the
    // later draw would be a different one.
    const std::uint64_t expected = app().random().Next();
    app().random().Seed(5);
    std::vector<int> one{1};
    ExtensionsArray::Shuffle(one);
    ExtensionsList::Shuffle(one);
    EXPECT_EQ(app().random().Next(), expected);
}

TEST_F(ExtensionsCollectionTest, VectorHelpers) {
    // Angles run clockwise from the y axis and stay positive, so pointing left is 270, not -90.
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({0, -1}), 180.0f);
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({-1, 0}), 270.0f);
    // Rotate turns the other way from ToAngle: 90 degrees takes the x axis to the y axis,
    // counter-clockwise.
    const engine::Vector2 turned = ExtensionsVector2::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    // Halves go to the nearest even number: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(ExtensionsVector3::RoundToInt({0.5f, 1.5f, -0.5f}), engine::Vector3Int(0, 2, 0));
    EXPECT_EQ(ExtensionsVector3::RoundToInt({2.5f, 3.5f, -2.5f}), engine::Vector3Int(2, 4, -2));
    EXPECT_EQ(ExtensionsVector3::FloorToInt({-0.5f, 1.5f, 2.0f}), engine::Vector3Int(-1, 1, 2));
    EXPECT_EQ(ExtensionsVector3::CeilToInt({-0.5f, 1.5f, 2.0f}), engine::Vector3Int(0, 2, 2));
    // What no int can hold gives the nearest one, and not-a-number gives 0.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const engine::Vector3 wild(std::nanf(""), 1e20f, -1e20f);
    EXPECT_EQ(ExtensionsVector3::RoundToInt(wild), engine::Vector3Int(0, kMax, kMin));
    EXPECT_EQ(ExtensionsVector3::FloorToInt(wild), engine::Vector3Int(0, kMax, kMin));
    EXPECT_EQ(ExtensionsVector3::CeilToInt(wild), engine::Vector3Int(0, kMax, kMin));
    // Equal bounds are a valid range and give back that bound.
    EXPECT_EQ(ExtensionsVector2Int::RandomWithin({4, 4}), 4);
    for (int i = 0; i < 100; ++i) {
        const int n = ExtensionsVector2Int::RandomWithin({0, 3});
        // The int range excludes its upper bound, while the float range below may reach it.
        EXPECT_TRUE(n >= 0 && n < 3);
        const float f = ExtensionsVector2::RandomWithin({-1, 1});
        EXPECT_TRUE(f >= -1 && f <= 1);
    }
}

TEST(HaltonTest, FirstSamplesAndReset) {
    LUtilsHaltonSequence::Reset();
    // Each axis mirrors the digits of the sample index behind the point, in base 2, 3 and 5. Index
    // 3 is 11 in base 2, giving 0.75, and 10 in base 3, giving 1/9.
    const float xs[] = {0.5f, 0.25f, 0.75f};
    const float ys[] = {1.0f / 3, 2.0f / 3, 1.0f / 9};
    const float zs[] = {0.2f, 0.4f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LUtilsHaltonSequence::Increment(true, true, true), i + 1);
        EXPECT_NEAR(LUtilsHaltonSequence::currentPosition.x, xs[i], 1e-6f);
        EXPECT_NEAR(LUtilsHaltonSequence::currentPosition.y, ys[i], 1e-6f);
        EXPECT_NEAR(LUtilsHaltonSequence::currentPosition.z, zs[i], 1e-6f);
    }
    LUtilsHaltonSequence::Reset();
    // After a reset the index starts at 1 again, and axes that are switched off stay at 0.
    EXPECT_EQ(LUtilsHaltonSequence::Increment(true, false, false), 1);
    EXPECT_EQ(LUtilsHaltonSequence::currentPosition, engine::Vector3(0.5f, 0, 0));
}

TEST(SpringTest, SettlesTowardsEquilibriumAndStandsStillWithoutFrequency) {
    // Below, at and above critical damping, which have different closed-form solutions.
    for (float damping : {0.3f, 1.0f, 2.0f}) {
        SCOPED_TRACE(damping);
        engine::Vector3 position(1, -2, 3);
        engine::Vector3 velocity(0);
        // 600 steps of 1/60 make ten seconds. The slowest case, damping 2, decays at about 2.7 per
        // second, which is ample to get under the limit.
        for (int i = 0; i < 600; ++i)
            SpringMotion::CalcDampedSimpleHarmonicMotion(position, velocity, {0, 0, 0}, 1.0f / 60, 10.0f, damping);
        EXPECT_LT(glm::length(position), 1e-3f);
    }
    // No frequency, or one that is not a number, stands still; a damping that is not a number is
    // none, as a negative one is.
    for (float frequency : {0.00005f, std::nanf("")}) {
        float position = 4;
        float velocity = 2;
        SpringMotion::CalcDampedSimpleHarmonicMotion(position, velocity, 0, 0.1f, frequency, 0.5f);
        EXPECT_EQ(position, 4);
        EXPECT_EQ(velocity, 2);
    }
    float position = 4, velocity = 2, undamped = 4, undampedVelocity = 2;
    SpringMotion::CalcDampedSimpleHarmonicMotion(position, velocity, 0, 0.1f, 10.0f, std::nanf(""));
    // The reference run uses zero damping from the same start. Equality is exact because both
    // calls should go through the same arithmetic.
    SpringMotion::CalcDampedSimpleHarmonicMotion(undamped, undampedVelocity, 0, 0.1f, 10.0f, 0.0f);
    EXPECT_EQ(position, undamped);
    EXPECT_EQ(velocity, undampedVelocity);
}

}  // namespace
