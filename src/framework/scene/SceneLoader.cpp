/*
 * Changes scenes behind a loading screen, as one coroutine from fade-in to fade-out. `Load` starts
 * the engine's load with activation held back, `Transition` waits out the fade-in, and
 * `WaitForLoad` then lets the scene activate and reports progress until the minimum time has
 * passed. The helper functions build the screen on first use and forward to it.
 */
#include "framework/scene/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "framework/core/LFactory.h"

namespace LFramework {

void SceneLoader::Load(const std::string& sceneName) {
    // Tested before the scene manager is asked, so a dropped request leaves no half-started load
    // behind.
    if (_isTransiting) return;
    Begin(engine::Application::Current().scenes().LoadSceneAsync(sceneName));
}

void SceneLoader::Load(int sceneBuildIndex) {
    if (_isTransiting) return;
    Begin(engine::Application::Current().scenes().LoadSceneAsync(sceneBuildIndex));
}

void SceneLoader::Begin(std::shared_ptr<engine::AsyncOperation> operation) {
    if (!operation) return;  // the scene manager has said why
    // Holds the new scene back until the screen covers the old one; `WaitForLoad` releases it
    // after the fade-in.
    operation->allowSceneActivation = false;
    (void)Transition(std::move(operation));
}

engine::Task<> SceneLoader::Transition(std::shared_ptr<engine::AsyncOperation> operation) {
    // Set before anything can fail and cleared on every way out, a failing listener included.
    const engine::RunningFlag transiting(*this, _isTransiting);
    gameObject().SetActive(true);
    onLoadProgress().Raise(0.0f);
    onFadeInStart().Raise();
    co_await engine::Delay(_fadeInDuration, engine::TimeKind::Unscaled);
    onFadeInEnd().Raise();
    co_await WaitForLoad(std::move(operation));
    onFadeOutStart().Raise();
    co_await engine::Delay(_fadeOutDuration, engine::TimeKind::Unscaled);
    onFadeOutEnd().Raise();
}

engine::Task<> SceneLoader::WaitForLoad(std::shared_ptr<engine::AsyncOperation> operation) {
    engine::Time& time = engine::GetTime();
    const double start = time.unscaledTime();
    operation->allowSceneActivation = true;
    // Below any real progress, so a first reading of 0 is reported too.
    float reported = -1.0f;
    while (!operation->isDone()) {
        if (operation->progress() != reported) {
            reported = operation->progress();
            // Loading fills the bar up to 0.7: a progress of 0.5 is reported as 0.35.
            onLoadProgress().Raise(s_loadSceneProgressMax * reported);
        }
        co_await engine::NextFrame();
    }
    engine::GetAssets().UnloadUnused();
    // With a minimum of 1 s, a load of 0.4 s leaves 0.6 s to wait; after 0.3 s of that the bar
    // reads 0.7 + 0.3 * 0.5 = 0.85. A load of 1.2 s gives a negative rest, so the loop is skipped
    // and the bar goes straight to 1.
    const float remaining = _loadMinDuration - static_cast<float>(time.unscaledTime() - start);
    for (float t = 0.0f; t < remaining;) {
        t += time.unscaledDeltaTime();
        co_await engine::NextFrame();
        onLoadProgress().Raise(s_loadSceneProgressMax + (1.0f - s_loadSceneProgressMax) * t / remaining);
    }
    onLoadProgress().Raise(1.0f);
}

namespace SceneLoaderHelper {

namespace {

struct Setup {
    bool _isInitialized = false;
};

SceneLoader* Loader() {
    Setup& setup = engine::AppStore<Setup>();
    // The flag is set only after a screen was built, so while the template is missing each call
    // looks for it again and repeats the warning.
    if (!setup._isInitialized) {
        if (engine::Template* screen = LFactory::sceneLoaderPrefab()) {
            engine::Instantiate(*screen);
            setup._isInitialized = true;
        } else {
            engine::Log::Warning("No loading-screen template: scenes change without one");
        }
    }
    return SceneLoader::Instance();
}

}  // namespace

void Load(int sceneBuildIndex) {
    if (SceneLoader* loader = Loader()) loader->Load(sceneBuildIndex);
}

void Load(const std::string& sceneName) {
    if (SceneLoader* loader = Loader()) loader->Load(sceneName);
}

void Reload() { Load(engine::Application::Current().world().activeScene().buildIndex); }

}  // namespace SceneLoaderHelper

}  // namespace LFramework
