// Every mini-game as a player sees it, drawn at 1280x720 on whatever GL the machine has (the
// software rasteriser when headless). The real game is launched, the scene opened from its home
// tile by the playtest driver and its autopilot left to play a little first, so the view is
// mid-course, mid-climb, mid-race or mid-round; it plays on while the frames are measured, the
// camera and the shadows following a moving player. One iteration is one game frame, drawn and
// waited for. Besides the rate, each case reports its slowest frames, how long the launch took to
// its first picture, and the process's peak memory over the case.
//
// The course cases without drawing show how fast the game itself runs (as a multiple of real
// time) and how that cost grows with the course's length: the same designs laid out as 30 and as
// 300 stages, played the same way.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLimiter.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "minigames/blade_ball/DataBladeBall.h"
#include "minigames/easy_obby/EasyObbySaves.h"
#include "minigames/parkour_race/DataParkourRace.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// CPU time of every thread of the process (the rasteriser's workers too), in milliseconds: on a
/// shared machine it moves less with the others' load than the wall clock does.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// Processor time of the calling thread alone, in milliseconds.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// The kernel's count of the process's peak resident memory, in MiB.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}

/// Starts the peak over from what the process holds now, after handing back what the last case
/// freed, so each case's peak is its own (as near as one process allows).
void ResetPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Authored data with a course file of our own in place of the shipped one: everything else is
/// linked to the real folder.
/// A folder of this process's own: two benchmark runs at once must not wipe each other's files.
fs::path BenchDir(const std::string& name) {
    return fs::temp_directory_path() / fmt::format("hopyard-bench-{}-{}", getpid(), name);
}

class AssetsWithCourse {
public:
    AssetsWithCourse(const std::string& course, const nlohmann::json& document) : _dir(BenchDir("assets-" + course)) {
        const fs::path real = HOPYARD_ASSET_DIR;
        fs::remove_all(_dir);
        fs::create_directories(_dir / "levels" / "courses");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "levels")
                fs::create_directory_symlink(entry.path(), _dir / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "levels"))
            if (entry.path().filename() != "courses")
                fs::create_directory_symlink(entry.path(), _dir / "levels" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "levels" / "courses"))
            fs::create_symlink(entry.path(), _dir / "levels" / "courses" / entry.path().filename());
        const fs::path file = _dir / "levels" / "courses" / (course + ".json");
        fs::remove(file);
        std::ofstream(file) << document.dump(1);
    }
    ~AssetsWithCourse() { fs::remove_all(_dir); }
    AssetsWithCourse(const AssetsWithCourse&) = delete;
    AssetsWithCourse& operator=(const AssetsWithCourse&) = delete;
    [[nodiscard]] const fs::path& dir() const { return _dir; }

private:
    fs::path _dir;
};

/// The shipped course repeated until it has `stages` stages.
nlohmann::json LongerCourse(const std::string& course, int stages) {
    std::ifstream in(fs::path(HOPYARD_ASSET_DIR) / "levels" / "courses" / (course + ".json"));
    nlohmann::json document = nlohmann::json::parse(in);
    const nlohmann::json shipped = document["stages"];
    nlohmann::json longer = nlohmann::json::array();
    for (int i = 0; i < stages; ++i) longer.push_back(shipped[static_cast<std::size_t>(i) % shipped.size()]);
    document["stages"] = longer;
    return document;
}

struct Launch {
    explicit Launch(const std::string& name, const fs::path& assetDir = {}) : dir(BenchDir(name)) {
        ResetPeakResident();
        fs::remove_all(dir);
        fs::create_directories(dir);
        const Clock::time_point start = Clock::now();
        app::RuntimeOptions options;
        options.dataDir = dir;
        options.assetDir = assetDir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        driver = std::make_unique<playtest::Driver>(*runtime, 60, 3, playtest::GameProbe());
        playtest::InstallGameHooks(*driver);
        // The splash's first picture, as a player waits for it from the launch.
        driver->Run(1.0 / 60.0);
        engine::RenderSystem& render = engine::AppStore<engine::RenderSystem>();
        render.DrawFrame();
        render.Finish();
        firstFrameMs = Milliseconds(Clock::now() - start);
    }
    ~Launch() {
        driver.reset();
        runtime->Quit();
        runtime.reset();
        fs::remove_all(dir);
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    void Do(const std::string& command) const {
        const nlohmann::json answer = driver->Execute(command);
        if (!answer.value("ok", false)) throw std::runtime_error(command + ": " + answer.dump());
    }

    fs::path dir;
    std::unique_ptr<app::Runtime> runtime;
    std::unique_ptr<playtest::Driver> driver;
    double firstFrameMs = 0;
};

/// Times each frame, for the slow end of the distribution as well as the mean.
class FrameTimes {
public:
    void Add(Clock::duration d) { _ms.push_back(Milliseconds(d)); }
    [[nodiscard]] std::int64_t count() const { return static_cast<std::int64_t>(_ms.size()); }
    [[nodiscard]] double totalSeconds() const {
        double sum = 0;
        for (double ms : _ms) sum += ms;
        return sum * 1e-3;
    }
    void Report(benchmark::State& state) {
        if (_ms.empty()) return;
        state.counters["fps"] = static_cast<double>(count()) / totalSeconds();
        std::vector<double> sorted = _ms;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1));
        state.counters["p99ms"] = sorted[at];
        state.counters["worstms"] = sorted.back();
    }

private:
    std::vector<double> _ms;
};

/// Frames are measured in batches of this many, the autopilot playing on between them.
constexpr int kBatch = 30;

/// Runs `frames` game frames with the autopilot playing, as a player keeps moving; once it has
/// nothing left to do (a result view is up), the frames run on without it.
void PlayFrames(Launch& launch, const FrameTimes& times, int frames) {
    const std::int64_t target = times.count() + frames;
    while (times.count() < target) {
        const std::int64_t before = times.count();
        const double seconds = static_cast<double>(target - before) / 60.0;
        (void)launch.driver->Execute(fmt::format("play {:.4f}", seconds));
        if (times.count() == before) launch.driver->Run(1.0 / 60.0);
    }
}

/// One benchmark iteration is one game frame, drawn and waited for; only the frame is timed, not
/// the autopilot's thinking between frames.
void Measure(benchmark::State& state, Launch& launch, const std::string& picture) {
    engine::RenderSystem& render = engine::AppStore<engine::RenderSystem>();
    FrameTimes warmUp;
    FrameTimes times;
    FrameTimes* timing = &warmUp;
    double mainCpuMs = 0;
    launch.driver->SetFrameHook([&](const std::function<void()>& frame) {
        const Clock::time_point start = Clock::now();
        const double cpu = ThreadCpuMs();
        frame();
        render.DrawFrame();
        render.Finish();
        timing->Add(Clock::now() - start);
        mainCpuMs += ThreadCpuMs() - cpu;
    });
    PlayFrames(launch, warmUp, 20);  // uploads, shader compiles, the kept shadow map
    if (const char* pictures = std::getenv("HOPYARD_PICTURES")) render.Screenshot(fs::path(pictures) / picture);
    timing = &times;
    mainCpuMs = 0;
    const double cpuStart = ProcessCpuMs();
    while (state.KeepRunningBatch(kBatch)) {
        const double before = times.totalSeconds();
        PlayFrames(launch, times, kBatch);
        state.SetIterationTime(times.totalSeconds() - before);
    }
    launch.driver->SetFrameHook({});
    times.Report(state);
    state.counters["allCpuMs"] =
        (ProcessCpuMs() - cpuStart) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    // The game thread's share: what it spends on the game, on handing the frame over and on the
    // rasteriser's vertex work, which a software renderer does on the calling thread.
    state.counters["mainCpuMs"] = mainCpuMs / static_cast<double>(std::max<std::int64_t>(times.count(), 1));
    state.counters["triangles"] = static_cast<double>(render.stats().triangles);
    state.counters["shadowTris"] = static_cast<double>(render.stats().shadowTriangles);
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
    state.counters["firstFrameMs"] = launch.firstFrameMs;
    state.counters["peakMiB"] = PeakResidentMiB();
    state.SetLabel(engine::AppStore<engine::Display>().rendererName());
}

/// The six checkpoint courses, by type.
const char* const kCourses[] = {"EasyObby", "HorrorObby", "LavaObby", "NoelObby", "NoJumpObby", "GrowObby"};

void BM_Course(benchmark::State& state) {
    const std::string type = kCourses[state.range(0)];
    Launch launch(type);
    launch.Do("open " + type);
    launch.Do("play 20");  // a few stages in, runners about
    Measure(state, launch, "course-" + type + ".png");
}
BENCHMARK(BM_Course)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// The easy course's little world, from the pad before it: on it, running over its top.
void BM_EasyObbyPlanet(benchmark::State& state) {
    Launch launch("EasyObbyPlanet");
    Game::DataEasyObby::checkpointIndex().SetValue(16);
    launch.Do("open EasyObby");
    launch.Do("play 3.5");
    Measure(state, launch, "course-EasyObby-planet.png");
}
BENCHMARK(BM_EasyObbyPlanet)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

void BM_TowerOfHell(benchmark::State& state) {
    Launch launch("tower");
    launch.Do("open TowerOfHell");
    launch.Do("play 30");  // some floors up, the wall and the floors above in view
    Measure(state, launch, "tower-bench.png");
}
BENCHMARK(BM_TowerOfHell)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

void BM_ParkourRace(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Launch launch("race" + std::to_string(level));
    launch.driver->RunUntil(30.0, [] { return false; });  // the splash and the home screen settle
    Game::DataParkourRace::SetLevelIndex(level);
    launch.Do("open ParkourRace");
    launch.Do("wait 5.5");  // the countdown
    launch.Do("play 12");   // into the course, the runners alongside
    Measure(state, launch, "race-bench-" + std::to_string(level + 1) + ".png");
}
BENCHMARK(BM_ParkourRace)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// The busiest arena: the six-opponent finale, the ball and its trail in play.
void BM_BladeBall(benchmark::State& state) {
    Launch launch("ball");
    launch.driver->RunUntil(30.0, [] { return false; });
    Game::DataBladeBall::SetTutorialCompleted(true);
    Game::DataBladeBall::SetLevelIndex(9);
    launch.Do("open BladeBall");
    launch.Do("play 8");
    Measure(state, launch, "ball-bench.png");
}
BENCHMARK(BM_BladeBall)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// Into the thick of a round: opponents out on the floor.
void BM_ColorBlock(benchmark::State& state) {
    Launch launch("colour");
    launch.Do("open ColorBlock");
    launch.Do("play 12");
    Measure(state, launch, "colour-floor.png");
}
BENCHMARK(BM_ColorBlock)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// The lava up and its embers flying.
void BM_TheFloorIsLava(benchmark::State& state) {
    Launch launch("lava");
    launch.Do("open TheFloorIsLava");
    launch.Do("play 30");
    Measure(state, launch, "lava-map.png");
}
BENCHMARK(BM_TheFloorIsLava)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// The first course with nothing drawn, as 30 stages and as 300 of the same designs. `gameRate`
/// is game seconds run per real second; one iteration is one 1/60 s frame; `cpuUs` its processor time.
void BM_EasyObbyUndrawn(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    AssetsWithCourse assets("easy_obby", LongerCourse("easy_obby", stages));
    Launch launch("undrawn" + std::to_string(stages), assets.dir());
    launch.Do("open EasyObby");
    launch.Do("play 20");
    FrameTimes times;
    double cpuMs = 0;
    launch.driver->SetFrameHook([&](const std::function<void()>& frame) {
        const Clock::time_point start = Clock::now();
        const double cpu = ThreadCpuMs();
        frame();
        cpuMs += ThreadCpuMs() - cpu;
        times.Add(Clock::now() - start);
    });
    while (state.KeepRunningBatch(kBatch)) {
        const double before = times.totalSeconds();
        PlayFrames(launch, times, kBatch);
        state.SetIterationTime(times.totalSeconds() - before);
    }
    launch.driver->SetFrameHook({});
    times.Report(state);
    state.counters.erase("fps");
    state.counters["gameRate"] = static_cast<double>(times.count()) / 60.0 / times.totalSeconds();
    // The game thread's processor time a frame: on a shared machine it moves less than the clock.
    state.counters["cpuUs"] = cpuMs * 1e3 / static_cast<double>(std::max<std::int64_t>(times.count(), 1));
    state.counters["objects"] = launch.driver->State()["objects"].get<double>();
    state.counters["peakMiB"] = PeakResidentMiB();
}
BENCHMARK(BM_EasyObbyUndrawn)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

/// The same two courses drawn: what a longer course costs the renderer's walks.
void BM_EasyObbyLong(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    AssetsWithCourse assets("easy_obby", LongerCourse("easy_obby", stages));
    Launch launch("long" + std::to_string(stages), assets.dir());
    launch.Do("open EasyObby");
    launch.Do("play 20");
    Measure(state, launch, fmt::format("course-EasyObby-{}.png", stages));
}
BENCHMARK(BM_EasyObbyLong)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

/// The real game loop on the real clock: the first course played by nobody, one game frame and one
/// wait of the frame limiter per iteration, as the shipped binary runs. `fps` should sit on the cap
/// and `cpuShare` (the main thread's processor time over real time) far below 1: the limiter
/// sleeps to its deadlines rather than spinning.
void BM_FrameCap(benchmark::State& state) {
    Launch launch("cap");
    launch.Do("open EasyObby");
    engine::FrameLimiter limiter;
    limiter.SetTargetFrameRate(launch.runtime->application().targetFrameRate());
    double delta = limiter.WaitForNextFrame();
    auto threadCpu = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    };
    const double cpuStart = threadCpu();
    const Clock::time_point start = Clock::now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        launch.runtime->Frame(delta);
        delta = limiter.WaitForNextFrame();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["fps"] = static_cast<double>(frames) / seconds;
    state.counters["cpuShare"] = (threadCpu() - cpuStart) / seconds;
    state.counters["target"] = limiter.targetFrameRate();
}
BENCHMARK(BM_FrameCap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
