/*
 * Runs the game without a window loop of its own: fixed 1/60 s frames carry it from launch to the
 * home scene, then into a prepared match, and the same frame-and-draw step serves for warm-up and
 * measurement. Scene changes advance only through those frames, so each wait is a bounded polling
 * loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "framework/scene/SceneLoader.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace {

using namespace engine;

// The scene name alone is not enough: the loader must exist and have finished its transition.
bool InArena() {
    auto* loader = LFramework::SceneLoader::Instance();
    return Application::Current().scenes().GetActiveScene().name == "MiniGame_BladeBall" && loader &&
           !loader->isTransiting();
}

/// The real game in its busiest arena, the six-opponent finale, drawn at 1280x720 every frame while
/// the match plays: the ball and its trail, six fighters with swords, the HUD.
void BM_ArenaFinale(benchmark::State& state) {
    app::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "hopyard-arena-bench";
    // Emptied before the runtime starts, so saves from an earlier run cannot change this one.
    std::filesystem::remove_all(options.dataDir);
    std::filesystem::create_directories(options.dataDir);
    options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
    app::Runtime runtime(options, content::InstallGame);
    // Gives up after 600 frames, 10 s of game time, and carries on even if Home never became
    // active.
    for (int i = 0; i < 600 && Application::Current().scenes().GetActiveScene().name != "Home"; ++i)
        runtime.Frame(1.0 / 60.0);
    // Both values are set before the load, so they are in place when the arena scene starts.
    Game::DataBladeBall::SetTutorialCompleted(true);
    Game::DataBladeBall::SetLevelIndex(9);
    LFramework::SceneLoaderHelper::Load("MiniGame_BladeBall");
    for (int i = 0; i < 900 && !InArena(); ++i) runtime.Frame(1.0 / 60.0);
    if (auto* manager = World::current->FindObjectOfType<Game::BladeBall_Manager>()) manager->StartGame();
    RenderSystem& render = AppStore<RenderSystem>();
    auto step = [&] {
        runtime.Frame(1.0 / 60.0);
        render.DrawFrame();
        render.Finish();
    };
    for (int i = 0; i < 360; ++i) step();  // past the countdown: the ball is in play
    if (const char* pictures = std::getenv("HOPYARD_PICTURES"))
        render.Screenshot(std::filesystem::path(pictures) / "arena-bench.png");
    for (auto _ : state) step();
    // kIsRate divides by elapsed time, wall-clock here through UseRealTime: 300 iterations in 3 s
    // report 100.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.SetLabel(AppStore<Display>().rendererName());
}
BENCHMARK(BM_ArenaFinale)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
