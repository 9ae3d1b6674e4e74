#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class SceneManager;
class Assets;

/// Where the work of one frame happens, in this order. Physics stages run once per step due.
enum class Stage {
    Input,        // device events, UI pointer events
    PhysicsStep,  // after the physics hooks of a step: movers, motors, bodies, contacts
    Update,       // after the frame hooks: waits, loads and timers
    Tweens,
    Animation,
    LateUpdate,  // after the late hooks: the camera rig
    EndOfFrame,  // after destruction
    Draw,
    Count
};

struct ApplicationOptions {
    std::filesystem::path dataDir;  // the persistent data folder
    std::uint64_t seed = 1;
    double calendarStart = 0.0;        // seconds since the epoch; 0 takes the system clock
    std::filesystem::path assetDir{};  // the authored data: levels, catalogues, tunables
};

/// One launch of the game. Owns the scene, the clocks, randomness, the per-application store and
/// every device the game reaches; a new `Application` is a fresh launch. One exists at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] static Application& Current();
    [[nodiscard]] static bool HasCurrent() noexcept { return s_current != nullptr; }

    /// Runs one frame that took `realDelta` seconds of real (or virtual) time.
    void Frame(double realDelta);
    /// Pause (minimised) and focus changes, and the quit that ends a launch.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    [[nodiscard]] bool quitting() const noexcept { return _quitRequested; }

    /// A system joins the frame at a stage. Systems are called in the order they joined.
    using StageFn = std::function<void()>;
    void OnStage(Stage stage, StageFn fn);
    /// Runs once when the application quits, after the components heard of it; newest first.
    void OnShutdown(std::function<void()> fn);
    /// Runs after the components heard of a pause change (minimised or restored), oldest first.
    void OnPause(std::function<void(bool)> fn);

    /// Work whose only effect is on a picture (a pose, a shadow on the ground) is done in its frame
    /// while every frame is drawn; otherwise it waits for `BeforePicture`, and frames that nobody
    /// sees skip it. The renderer answers the question; with no renderer every frame counts as drawn.
    void SetDrawsEveryFrame(std::function<bool()> query) { _drawsEveryFrame = std::move(query); }
    [[nodiscard]] bool drawsEveryFrame() const { return !_drawsEveryFrame || _drawsEveryFrame(); }
    /// A system brings what a picture shows up to date here; called in the order they joined.
    void OnPicture(std::function<void()> fn);
    /// The renderer calls it as it starts a picture.
    void BeforePicture();

    [[nodiscard]] World& world() noexcept { return *_world; }
    [[nodiscard]] Time& time() noexcept { return _time; }
    [[nodiscard]] Random& random() noexcept { return _random; }
    [[nodiscard]] Store& store() noexcept { return _store; }
    [[nodiscard]] SceneManager& scenes() noexcept { return *_scenes; }
    /// The loaded and registered assets; kept in the store (see engine/assets).
    [[nodiscard]] Assets& assets();
    [[nodiscard]] const std::filesystem::path& dataDir() const noexcept { return _options.dataDir; }
    [[nodiscard]] const std::filesystem::path& assetDir() const noexcept { return _options.assetDir; }
    [[nodiscard]] const ApplicationOptions& options() const noexcept { return _options; }

    /// Frames a second the host loop holds to; 0 or less runs as fast as it can.
    [[nodiscard]] int targetFrameRate() const noexcept { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) noexcept { _targetFrameRate = framesPerSecond; }

    [[nodiscard]] bool paused() const noexcept { return _paused; }
    [[nodiscard]] bool focused() const noexcept { return _focused; }

private:
    void RunStage(Stage stage);
    void PhysicsStep();

    static Application* s_current;

    ApplicationOptions _options;
    ObjectRegistry _registry;
    Store _store;  // destroyed after the world, so that components may reach it while dying
    Time _time;
    Random _random;
    std::unique_ptr<detail::Scheduler> _scheduler;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    // A deque, so that a system made during a stage (a subsystem created on first use) can join it
    // without moving the functions that are running.
    std::deque<StageFn> _stages[static_cast<int>(Stage::Count)];
    std::vector<std::function<void()>> _shutdown;
    std::vector<std::function<void(bool)>> _pauseListeners;
    std::function<bool()> _drawsEveryFrame;
    std::deque<std::function<void()>> _pictureWork;  // a deque for the reason the stages are one
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _quitDone = false;
};

/// Shorthands for the running application's parts.
[[nodiscard]] inline Time& GetTime() { return Application::Current().time(); }
[[nodiscard]] inline Random& GetRandom() { return Application::Current().random(); }
template <class T>
[[nodiscard]] T& AppStore() {
    return Application::Current().store().Get<T>();
}

}  // namespace engine
