#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/MonoCallback.h"

namespace {

struct Listener final : LFramework::MonoBase {
    void Tick() override { ++ticks; }
    long long ticks = 0;
};

// One raise of the tick event with N components listening: the dispatcher's cost per frame.
void TickRaise(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const long long start = bench::Allocations();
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
    state.counters["setup_allocations"] = static_cast<double>(bench::Allocations() - start);
    state.counters["allocations_per_raise"] = 0;  // the entry is made before counting starts
    const long long before = bench::Allocations();
    for (auto _ : state) tick.Raise();
    const long long allocations = bench::Allocations() - before;
    state.counters["allocations_per_raise"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["listeners"] = static_cast<double>(tick.count());
    state.SetItemsProcessed(state.iterations() * count);
    if (allocations != 0) state.SkipWithError("the tick raise allocated");
}

}  // namespace

BENCHMARK(TickRaise)->Arg(1000);
