/*
 * Keeps a list of named scene builders and switches the world from one scene to another, at once
 * or through a queue of asynchronous loads. Both paths check that the scene is listed and end in
 * the same activation step. Queued loads advance only when polled, one at a time and in request
 * order.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::AddToBuild(std::string name, Builder builder) {
    _build.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    // With duplicate names the first one added wins.
    for (std::size_t i = 0; i < _build.size(); ++i)
        if (_build[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    // A negative index becomes a huge unsigned one, so `at` throws `std::out_of_range` for it as
    // well.
    return _build.at(static_cast<std::size_t>(buildIndex)).name;
}

const Scene& SceneManager::GetActiveScene() const { return Application::Current().world().activeScene(); }

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) throw std::invalid_argument("scene '" + std::string(name) + "' is not in the build");
    Activate(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        throw std::invalid_argument("scene index " + std::to_string(buildIndex) + " is not in the build");
    }
    Activate(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build", name);
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index {} couldn't be loaded because it is not in the build", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_scene = _build[static_cast<std::size_t>(buildIndex)].name;
    // The queue and the caller share the operation; the reference count later tells whether the
    // caller still holds it.
    _loads.push_back(operation);
    return operation;
}

void SceneManager::Poll() {
    // One load at a time, in request order; each takes at least one frame.
    while (!_loads.empty()) {
        // A held-back load that nobody holds any more can never be let through (its loading screen
        // failed or went away): drop it rather than keep every later load waiting behind it.
        if (!_loads.front()->allowSceneActivation && _loads.front().use_count() == 1) {
            Log::Warning("A held-back load of '{}' was abandoned; it is dropped", _loads.front()->_scene);
            _loads.erase(_loads.begin());
            continue;
        }
        auto operation = _loads.front();
        // The first poll only reports 0.9 and the second may activate, so a load that is first in
        // the queue and not held back finishes on its second poll.
        if (operation->_framesWaited++ == 0) {
            operation->_progress = 0.9f;
            return;
        }
        // A held load stays at the front and blocks those behind it until its flag is set.
        if (!operation->allowSceneActivation) return;
        // Taken off the queue before the builder runs, so that loads requested from the builder or
        // from a `completed` listener are simply appended behind the remaining ones.
        _loads.erase(_loads.begin());
        Activate(BuildIndexOf(operation->_scene));
        operation->_progress = 1.0f;
        operation->_done = true;
        operation->completed.Raise();
        return;
    }
}

void SceneManager::Activate(int buildIndex) {
    World& world = Application::Current().world();
    // Copied before `BeginScene` changes the active scene, since the event needs both the old and
    // the new one.
    const Scene previous = world.activeScene();
    const Entry& entry = _build[static_cast<std::size_t>(buildIndex)];
    const Scene next = world.BeginScene(entry.name, buildIndex);
    // A builder that throws is logged, and the change event is still raised for the partly built
    // scene.
    Guarded("scene build", entry.builder);
    world.activeSceneChanged.Raise(previous, next);
}

}  // namespace engine
