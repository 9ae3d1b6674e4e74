#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/render/UiBatch.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr const char* kGames[] = {"EasyObby",    "HorrorObby",  "LavaObby",  "NoelObby",   "NoJumpObby",    "GrowObby",
                                  "TowerOfHell", "ParkourRace", "BladeBall", "ColorBlock", "TheFloorIsLava"};

/// Resident memory of this process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Heap in use, in MiB. Under the address checker resident memory also holds the freed blocks it
/// keeps back to catch late use, a store that goes on filling over the hundred trips; its
/// allocator's own count is the heap the game holds.
double HeapMiB() {
#if defined(__SANITIZE_ADDRESS__)
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = ::mallinfo2();
    const auto bytes = static_cast<double>(info.uordblks + info.hblkhd);
#endif
    return bytes / (1024.0 * 1024.0);
}

class LongPlayTest : public e2e::GameTest {
protected:
    /// Back to the home screen the way a player goes: settings, then Home.
    void GoHome() {
        CloseComingAd(1);  // the way in may show an ad
        if (HasFatalFailure()) return;
        if (Reachable(State(), "Card")) {  // the lava game asks for a map first
            ASSERT_TRUE(TapWhenReachable("Card"));
            Do("wait 1");
            CloseComingAd(1);
            if (HasFatalFailure()) return;
        }
        if (!Reachable(State(), "Home")) {  // the duel's own home button stands on its HUD
            ASSERT_TRUE(TapWhenReachable("Settings", 10)) << State().dump();
        }
        ASSERT_TRUE(TapWhenReachable("Home", 3)) << State().dump();
        ASSERT_TRUE(WaitForScene("Home")) << State().dump();
        Do("wait 1");
    }
};

TEST_F(LongPlayTest, AHundredTripsToTheMiniGamesAndBackLeaveObjectsAndMemoryLevel) {
    Launch();
    std::vector<int> objects;
    std::vector<double> memory;
    std::vector<double> heap;
    for (int trip = 0; trip < 100; ++trip) {
        Do(std::string("open ") + kGames[trip % std::size(kGames)]);
        Do("wait 2");
        GoHome();
        if (HasFatalFailure()) return;
        objects.push_back(State()["objects"].get<int>());
        memory.push_back(ResidentMiB());
        heap.push_back(HeapMiB());
        if (trip == 0 || trip == 49 || trip == 99)
            std::printf("home after trip %d: %d objects, %.1f MiB resident, %.2f MiB heap\n", trip + 1, objects.back(),
                        memory.back(), heap.back());
    }
    // After a first round through every game (caches, pictures, fonts), nothing grows but the
    // analytics lines kept in memory and the log requests waiting for a session: a few kilobytes a trip.
    const std::size_t settled = std::size(kGames) * 2;
    EXPECT_EQ(objects.back(), objects[settled]) << "home after trip " << settled + 1 << " and after trip 100";
    EXPECT_LT(heap.back() - heap[settled], 2.0) << heap[settled] << " MiB heap then " << heap.back() << " MiB";
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(memory.back() - memory[settled], 24.0) << memory[settled] << " MiB then " << memory.back() << " MiB";
#endif
    EXPECT_EQ(State()["errors"], 0);
}

// Pictures drawn in code live in the UI batch's texture table until removed: a screen that draws
// its own on every build leaves them behind, a few hundred kilobytes a trip.
TEST_F(LongPlayTest, ASecondRoundThroughTheMiniGamesAddsNoUiTextures) {
    Launch();
    auto round = [&] {
        for (const char* game : kGames) {
            Do(std::string("open ") + game);
            Do("wait 2");
            GoHome();
            if (HasFatalFailure()) return std::size_t{0};
        }
        return engine::AppStore<engine::UiBatch>().textureCount();
    };
    const std::size_t first = round();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(round(), first);
}

TEST_F(LongPlayTest, TheSameSeedAndScriptGiveTheSameRun) {
    const std::vector<std::string> script = {"open TowerOfHell", "play 20", "monkey 20"};
    // Every answer on the way, not the last alone: two runs may part and meet again.
    auto run = [&](std::uint64_t seed) {
        Uninstall();
        Launch({.seed = seed});
        std::vector<std::string> answers;
        for (const auto& line : script) answers.push_back(Do(line).dump());
        return answers;
    };
    const std::vector<std::string> first = run(99);
    const std::vector<std::string> again = run(99);
    for (std::size_t i = 0; i < script.size(); ++i) EXPECT_EQ(again[i], first[i]) << script[i];
    // The answers must carry enough of the run to tell two seeds apart, or the check above proves nothing.
    EXPECT_NE(run(98), first);
}

}  // namespace
