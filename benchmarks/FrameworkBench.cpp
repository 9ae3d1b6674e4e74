#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/MonoCallback.h"

// The replaced operators below pair malloc with free themselves; GCC, seeing the library's new
// matched with our delete after inlining, warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every allocation of this binary is counted, so a benchmark can show that its hot path makes none.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Listener final : LFramework::MonoBase {
    void Tick() override { ++ticks; }
    long long ticks = 0;
};

// One raise of the tick event with N components listening: the dispatcher's cost per frame.
void TickRaise(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const long long start = g_allocations.load();
    engine::Application app({.dataDir = std::filesystem::temp_directory_path() / "hopyard-bench"});
    for (int i = 0; i < count; ++i) engine::GameObject::Create("listener").Add<Listener>();
    LFramework::MonoCallback* callback = LFramework::MonoCallback::Instance();
    if (callback == nullptr) {
        state.SkipWithError("no dispatcher");
        return;
    }
    engine::Event<>& tick = callback->EventUpdate;
    tick.Raise();  // warm: nothing lazily made on a first raise is counted
    // Shows the count is live: building the scene allocates plenty.
    state.counters["setup_allocations"] = static_cast<double>(g_allocations.load() - start);
    state.counters["allocations_per_raise"] = 0;  // the entry is made before counting starts
    const long long before = g_allocations.load();
    for (auto _ : state) tick.Raise();
    const long long allocations = g_allocations.load() - before;
    state.counters["allocations_per_raise"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["listeners"] = static_cast<double>(tick.count());
    state.SetItemsProcessed(state.iterations() * count);
    if (allocations != 0) state.SkipWithError("the tick raise allocated");
}

}  // namespace

BENCHMARK(TickRaise)->Arg(1000);
