/*
 * Runs one launch of the game: the constructor publishes the application, its registry, scheduler
 * and world through static pointers, and the destructor takes them down again. Frame drives the
 * clock, the world's hooks, the scheduler and the stage systems in a fixed order, with PhysicsStep
 * nested inside it. The On functions only store callbacks, which run later through Guarded.
 */
#include "engine/core/Application.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

Application* Application::s_current = nullptr;

Application::Application(ApplicationOptions options) : _options(std::move(options)), _random(_options.seed) {
    // A second instance throws before any static pointer changes, so the running application keeps
    // its own.
    if (s_current != nullptr) throw std::logic_error("only one Application may run at a time");
    s_current = this;
    ObjectRegistry::current = &_registry;
    const double calendar =
        _options.calendarStart != 0.0
            ? _options.calendarStart
            : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    _time.SetCalendarStart(calendar);
    _scheduler = std::make_unique<detail::Scheduler>();
    detail::Scheduler::current = _scheduler.get();
    _world = std::make_unique<World>();
    _world->time = &_time;
    World::current = _world.get();
    _scenes = std::make_unique<SceneManager>();
}

Application::~Application() {
    // Needs the world and the shutdown callbacks, so it precedes every release; after an earlier
    // Quit it does nothing.
    Quit();
    _scheduler.reset();  // flows end before the objects they hold references to
    detail::Scheduler::current = nullptr;
    _world.reset();
    World::current = nullptr;
    _scenes.reset();
    // Emptied while s_current is still set, so a stored system can reach Application::Current() as
    // it dies.
    _store.Clear();
    ObjectRegistry::current = nullptr;
    s_current = nullptr;
}

Application& Application::Current() {
    if (s_current == nullptr) throw std::logic_error("no Application is running");
    return *s_current;
}

void Application::OnStage(Stage stage, StageFn fn) { _stages[static_cast<int>(stage)].push_back(std::move(fn)); }

void Application::OnShutdown(std::function<void()> fn) { _shutdown.push_back(std::move(fn)); }

void Application::OnPause(std::function<void(bool)> fn) { _pauseListeners.push_back(std::move(fn)); }

void Application::OnPicture(std::function<void()> fn) { _pictureWork.push_back(std::move(fn)); }

void Application::BeforePicture() {
    for (std::size_t i = 0; i < _pictureWork.size(); ++i) Guarded("picture", _pictureWork[i]);
}

void Application::RunStage(Stage stage) {
    auto& systems = _stages[static_cast<int>(stage)];
    // The size is read again each turn, so a system that joins this stage while it runs is called
    // in the same pass.
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded("frame stage", systems[i]);
}

void Application::PhysicsStep() {
    _time.BeginFixedStep();
    _world->RunPendingStarts();
    _world->RunFixedUpdates();
    _scheduler->Poll(true);
    RunStage(Stage::PhysicsStep);
    _time.EndFixedStep();
}

void Application::Frame(double realDelta) {
    _time.BeginFrame(realDelta);
    RunStage(Stage::Input);
    // With 3 steps due the physics hooks run three times before one Update; with 0 they are
    // skipped.
    for (int steps = _time.StepsDue(); steps > 0; --steps) PhysicsStep();
    _world->RunPendingStarts();
    _world->RunUpdates();
    _scenes->Poll();
    _scheduler->Poll(false);
    RunStage(Stage::Update);
    RunStage(Stage::Tweens);
    RunStage(Stage::Animation);
    // Components added during Update or the stages above get their Start before their first
    // LateUpdate.
    _world->RunPendingStarts();
    _world->RunLateUpdates();
    RunStage(Stage::LateUpdate);
    _world->FlushDestroyed(_time.time());
    RunStage(Stage::EndOfFrame);
    RunStage(Stage::Draw);
}

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _world->BroadcastPause(paused);
    for (auto& fn : _pauseListeners) Guarded("pause", [&] { fn(paused); });
}

void Application::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    _world->BroadcastFocus(focused);
}

void Application::Quit() {
    if (_quitDone) return;
    // Set before the broadcast, so a hook that calls Quit again returns at once.
    _quitDone = true;
    _quitRequested = true;
    _world->BroadcastQuit();
    for (auto it = _shutdown.rbegin(); it != _shutdown.rend(); ++it) Guarded("shutdown", *it);
}

}  // namespace engine
