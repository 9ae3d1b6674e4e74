#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

// One frame of tween work with N endless transform moves and N float tweens in sequences running:
// the cost that a busy screen (many animated icons) adds to a frame.
static void TweenFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Application app({.dataDir = std::filesystem::temp_directory_path() / "hopyard-bench"});
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("icon").transform();
        Tweens::LocalMove(t, Vector3(1, 2, 3), 1.0f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
        float& v = values[static_cast<std::size_t>(i)];
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)).AppendInterval(0.2f);
        s.SetLoops(-1);
    }
    for (auto _ : state) app.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(TweenFrame)->Arg(100)->Arg(1000);
