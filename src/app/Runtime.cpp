/*
 * Brings up one launch of the program and drives it frame by frame. RunGame turns the parsed
 * options into runtime options, builds a Runtime and loops: pump events, run a frame, wait on the
 * limiter, and pass the time it returns to the next frame. The constructor's order matters: the
 * application comes first, then the display, UI, input and hooks, and last the caller's setup and
 * the first scene.
 */
#include "app/Runtime.h"

#include "app/AssetDir.h"

#include <fmt/format.h>

#include <iostream>

#include "app/DeviceEvents.h"
#include "app/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/motor/MotorSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

/// The UI's drawing and measuring through the renderer, for as long as the launch lasts.
struct UiDrawing {
    engine::UiBatchRenderer renderer;
};

}  // namespace

Runtime::Runtime(const RuntimeOptions& options, const GameSetup& setup) : _options(options) {
    // An empty asset directory falls back to AssetDir(); RunGame leaves it empty and so takes that
    // path.
    _application = std::make_unique<engine::Application>(
        engine::ApplicationOptions{.dataDir = options.dataDir,
                                   .seed = options.seed,
                                   .calendarStart = options.calendarStart,
                                   .assetDir = options.assetDir.empty() ? AssetDir() : options.assetDir});
    auto& display = engine::AppStore<engine::Display>();
    engine::DisplayOptions window;
    window.width = options.width;
    window.height = options.height;
    window.headless = !options.window;
    window.vsync = false;  // the frame limiter holds the rate
    window.fullscreen = options.fullscreen;
    display.Open(window);
    // The UI fills the batch as the renderer is about to draw it; frames nobody sees skip it.
    auto& ui = engine::UiSystem::Get();
    // One renderer object both draws the UI's text and measures it. The UI is given its address,
    // so it is kept in the app store and not on this constructor's stack.
    auto& drawing = engine::AppStore<UiDrawing>();
    ui.SetRenderer(&drawing.renderer);
    ui.SetFontMetrics(&drawing.renderer);
    ui.DrawOnDemand(engine::AppStore<engine::UiBatch>());
    engine::AppStore<engine::RenderSystem>().SetDrawEveryFrame(options.window);
    // Read after Open, so input is told the size the display reports and not the one asked for. A
    // size of 1280 by 720 queues the area {0, 0, 1280, 720}.
    const engine::Vector2Int size = display.size();
    engine::AppStore<engine::Input>().Queue(
        engine::WindowEvent{size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}});
    // The camera rig pulls in against whatever solid the physics world has in the way.
    engine::FreeLookCamera::SetObstructionQuery([](const engine::Vector3& origin, const engine::Vector3& direction,
                                                   float maxDistance, float radius) {
        engine::RaycastHit hit;
        // Triggers are ignored, so a trigger volume does not pull the camera in. With nothing hit,
        // the full distance comes back.
        const bool blocked = engine::Physics::SphereCast(origin, radius, direction, hit, maxDistance,
                                                         engine::kAllLayers, engine::QueryTriggerInteraction::Ignore);
        return blocked ? hit.distance : maxDistance;
    });
    // Movers rest where no camera could show them.
    engine::AppStore<engine::MotorSystem>().SetOnlookers([](std::vector<engine::Onlooker>& out) {
        for (const engine::Camera* camera : engine::AppStore<engine::RenderSystem>().cameras())
            out.push_back({camera->transform().position(), camera->farClip()});
    });
    // Setup fills the build list, so it must run before the scenes are counted and scene 0 is
    // loaded.
    setup(*_application, options.settings);
    if (_application->scenes().sceneCountInBuildSettings() == 0) throw std::runtime_error("the build has no scenes");
    _application->scenes().LoadScene(0);
}

Runtime::~Runtime() {
    // Quit works through the application pointer, so it has to come before the reset.
    Quit();
    _application.reset();
}

bool Runtime::PumpEvents() {
    return PumpDeviceEvents(*_application, engine::AppStore<engine::Input>()) &&
           !engine::AppStore<engine::Display>().lost();
}

void Runtime::Frame(double seconds) {
    _application->Frame(seconds);
    // A window taken away under the game ends it as closing the window does, saves and all.
    if (engine::AppStore<engine::Display>().lost()) Quit();
}

void Runtime::Quit() {
    if (_application) _application->Quit();
}

int RunGame(const Options& options, const GameSetup& setup) {
    try {
        RuntimeOptions runtime;
        // Settings are read before the data directory is prepared or a window opens, so a bad file
        // ends the launch early with status 2.
        runtime.settings = LoadSettings(AssetDir() / "settings.json", options.settings);
        runtime.dataDir = PrepareDataDir(options.dataDir);
        runtime.width = options.width;
        runtime.height = options.height;
        runtime.window = true;
        runtime.fullscreen = options.fullscreen;
        runtime.seed = options.seed;
        InstallStopSignals();
        Runtime game(runtime, setup);
        engine::FrameLimiter limiter;
        // The first frame runs with zero seconds, as no wait has been timed yet.
        double delta = 0.0;
        while (game.PumpEvents() && !game.application().quitting()) {
            game.Frame(delta);
            // The game's target rate can change between frames, so it is compared after each one
            // and passed on only when it differs.
            if (limiter.targetFrameRate() != game.application().targetFrameRate())
                limiter.SetTargetFrameRate(game.application().targetFrameRate());
            delta = limiter.WaitForNextFrame();
        }
        return 0;
    } catch (const SettingsError& error) {
        // SettingsError is itself a std::exception, so its handler must stand before the general
        // one for status 2 to be returned.
        std::cerr << "hopyard: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "hopyard: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace app
