#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

/// A scene load in progress. With activation held back it stops at progress 0.9 until allowed.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const noexcept { return _progress; }
    [[nodiscard]] bool isDone() const noexcept { return _done; }
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    std::string _scene;
    int _framesWaited = 0;
    float _progress = 0.0f;
    bool _done = false;
};

/// The scenes of the build, in build order, and the loading of one at a time in single mode: the
/// old scene's objects are disabled and destroyed, the new ones are built and wake, *active scene
/// changed* is raised, and only then do the new components start.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void AddToBuild(std::string name, Builder builder);
    [[nodiscard]] int sceneCountInBuildSettings() const noexcept { return static_cast<int>(_build.size()); }
    [[nodiscard]] int BuildIndexOf(std::string_view name) const;
    [[nodiscard]] const std::string& NameOf(int buildIndex) const;

    /// Loads at once; for the first scene and for tests.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    /// Loads over at least one frame; null (with an error logged) for a scene the build lacks.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    [[nodiscard]] const Scene& GetActiveScene() const;

    /// Advances loads in progress; called once a frame.
    void Poll();

private:
    void Activate(int buildIndex);

    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> _build;
    std::vector<std::shared_ptr<AsyncOperation>> _loads;
};

}  // namespace engine
