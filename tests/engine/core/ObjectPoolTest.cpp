/*
 * Runs a pool of size one through get, release, double release and overflow, and checks its counts
 * and callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace {

struct Item {
    bool out = false;
};

TEST(ObjectPoolTest, ReusesReleasedObjectsAndRefusesADoubleRelease) {
    // Owns the items, so one the pool has dropped stays in memory until the test ends.
    std::vector<std::unique_ptr<Item>> made;
    int destroyed = 0;
    engine::ObjectPool<Item> pool({.create = [&] { return made.emplace_back(std::make_unique<Item>()).get(); },
                                   .onGet = [](Item& i) { i.out = true; },
                                   .onRelease = [](Item& i) { i.out = false; },
                                   .onDestroy = [&](Item&) { ++destroyed; },
                                   .maxSize = 1});
    Item* a = pool.Get();
    Item* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->out);
    pool.Release(*a);
    EXPECT_FALSE(a->out);
    EXPECT_THROW(pool.Release(*a), std::logic_error);
    pool.Release(*b);  // the pool is full: handed to onDestroy and forgotten
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.Get(), a);
    // Two were made and one was destroyed, so the pool counts one, and it is out.
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(made.size(), 2u);
}

}  // namespace
