#pragma once

namespace engine {
class Application;
class Input;
}  // namespace engine

namespace app {

/// Drains the window system's event queue into the engine: fingers, the mouse as a finger, keys,
/// the wheel, focus and size; minimising pauses, restoring resumes, closing quits.
/// Returns false once the window was closed or the process was asked to stop.
bool PumpDeviceEvents(engine::Application& application, engine::Input& input);

/// SIGINT and SIGTERM end the game as closing its window would.
void InstallStopSignals();

}  // namespace app
