// The tower and each race level as a player sees them, drawn at 1280x720 on whatever GL the machine
// has (the software rasteriser when headless). The real game is launched and the scene opened from
// its home tile; the autopilot plays a little first, so the view is mid-climb or mid-race with the
// runners moving. One iteration is one game frame, drawn and waited for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "minigames/parkour_race/DataParkourRace.h"

namespace {

struct Launch {
    explicit Launch(const std::string& name) : dir(std::filesystem::temp_directory_path() / ("hopyard-bench-" + name)) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app::RuntimeOptions options;
        options.dataDir = dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        driver = std::make_unique<playtest::Driver>(*runtime, 60, 3, playtest::GameProbe());
        playtest::InstallGameHooks(*driver);
    }
    ~Launch() {
        driver.reset();
        runtime->Quit();
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<app::Runtime> runtime;
    std::unique_ptr<playtest::Driver> driver;
};

void Measure(benchmark::State& state, Launch& launch, const std::string& picture) {
    engine::RenderSystem& render = engine::AppStore<engine::RenderSystem>();
    auto step = [&] {
        launch.driver->Run(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    };
    for (int i = 0; i < 20; ++i) step();  // uploads, shader compiles, the kept shadow map
    if (const char* pictures = std::getenv("HOPYARD_PICTURES"))
        render.Screenshot(std::filesystem::path(pictures) / picture);
    for (auto _ : state) step();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
}

void BM_TowerOfHell(benchmark::State& state) {
    Launch launch("tower");
    launch.driver->Execute("open TowerOfHell");
    launch.driver->Execute("play 30");  // some floors up, the wall and the floors above in view
    Measure(state, launch, "tower-bench.png");
}
BENCHMARK(BM_TowerOfHell)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_ParkourRace(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Launch launch("race" + std::to_string(level));
    launch.driver->RunUntil(30.0, [] { return false; });  // the splash and the home screen settle
    Game::DataParkourRace::SetLevelIndex(level);
    launch.driver->Execute("open ParkourRace");
    launch.driver->Execute("wait 5.5");  // the countdown
    launch.driver->Execute("play 12");   // into the course, the runners alongside
    Measure(state, launch, "race-bench-" + std::to_string(level + 1) + ".png");
}
BENCHMARK(BM_ParkourRace)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
