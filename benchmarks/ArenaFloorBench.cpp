// The colour floor and a lava map as a player sees them, at 1280x720 on whatever GL the machine has
// (the software rasteriser when headless): the real game opened from the home screen by the
// playtest driver, its autopilot playing into the thick of a round (opponents out on the floor; the
// lava up and its embers flying), then one iteration per whole frame: the game's frame, the drawing
// and a wait for the GPU to finish it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace {

void RunGame(benchmark::State& state, const char* type, double playSeconds, const char* picture) {
    const auto dir = std::filesystem::temp_directory_path() / ("hopyard-arena-bench-" + std::string(type));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    app::RuntimeOptions options;
    options.dataDir = dir;
    options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
    app::Runtime runtime(options, content::InstallGame);
    playtest::Driver driver(runtime, 60, 5, playtest::GameProbe());
    playtest::InstallGameHooks(driver);
    driver.Execute(std::string("open ") + type);
    driver.Execute("play " + std::to_string(playSeconds));
    engine::RenderSystem& render = engine::AppStore<engine::RenderSystem>();
    auto step = [&] {
        driver.Run(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    };
    for (int i = 0; i < 20; ++i) step();  // uploads and shader compiles
    if (const char* pictures = std::getenv("HOPYARD_PICTURES"))
        render.Screenshot(std::filesystem::path(pictures) / picture);
    for (auto _ : state) step();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
    state.SetLabel(engine::AppStore<engine::Display>().rendererName());
    runtime.Quit();
}

void BM_ColorBlockRound(benchmark::State& state) { RunGame(state, "ColorBlock", 12.0, "colour-floor.png"); }
BENCHMARK(BM_ColorBlockRound)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_LavaRising(benchmark::State& state) { RunGame(state, "TheFloorIsLava", 30.0, "lava-map.png"); }
BENCHMARK(BM_LavaRising)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
