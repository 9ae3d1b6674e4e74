/*
 * Keeps objects across scene loads and changes scenes, with the live log object and scene changer
 * published through slots in the application's store. A scene change records the names at once,
 * then loads in a coroutine that clears isChangeScene when the load is done.
 */
#include "sdk/core/KeepAlive.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Quoril {
namespace {

struct KeepAliveSlots {
    QuorilSdkLog* log = nullptr;
    SceneManager* scenes = nullptr;
};

KeepAliveSlots& Slots() { return engine::AppStore<KeepAliveSlots>(); }

}  // namespace

void DontDestroyOnLoadObject::Awake() { engine::DontDestroyOnLoad(gameObject()); }

QuorilSdkLog* QuorilSdkLog::INSTANCE() { return Slots().log; }

void QuorilSdkLog::Awake() {
    Slots().log = this;
    engine::DontDestroyOnLoad(gameObject());
}

void QuorilSdkLog::OnDestroy() {
    // Cleared only by the instance that holds the slot, so a late destroy cannot remove its
    // successor.
    if (Slots().log == this) Slots().log = nullptr;
}

SceneManager* SceneManager::INSTANCE() { return Slots().scenes; }
void SceneManager::Awake() { Slots().scenes = this; }

void SceneManager::OnDestroy() {
    if (Slots().scenes == this) Slots().scenes = nullptr;
}

void SceneManager::ChangeScene(const std::string& sceneName) {
    // Raised before Load, which lowers it again; ReloadScene calls Load without raising it.
    isChangeScene = true;
    oldScene = currentScene;
    currentScene = sceneName;
    Load(sceneName);
}

void SceneManager::BackScene() {
    if (oldScene == currentScene) oldScene = "Splash";
    ChangeScene(oldScene);
}

void SceneManager::ReloadScene() { Load(currentScene); }

// Takes the name by value, as the coroutine may outlive the caller's string.
engine::Task<> SceneManager::Load(std::string sceneName) {
    auto operation = engine::Application::Current().scenes().LoadSceneAsync(sceneName);
    while (operation && !(operation->isDone() && operation->progress() >= 1.0f)) co_await engine::NextFixedStep();
    isChangeScene = false;
}

}  // namespace Quoril
