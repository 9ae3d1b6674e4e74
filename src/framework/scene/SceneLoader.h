#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class AsyncOperation;
}

namespace LFramework {

struct SceneLoaderFields {
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.3f;
    float _loadMinDuration = 1.0f;  // from the end of the fade-in to the start of the fade-out
};

/// The persistent loading screen: fades in over the current scene, loads the next one behind
/// itself, stays up for a minimum time while it reports progress, and fades out over the new scene.
/// It drives its look only through its events, which the loading-screen template wires up. All of
/// it runs on unscaled time, so a paused game loads at full speed.
class SceneLoader final : public MonoSingleton<SceneLoader>, private SceneLoaderFields {
public:
    using Fields = SceneLoaderFields;
    SceneLoader() = default;
    explicit SceneLoader(Fields fields) : SceneLoaderFields(fields) {}

    /// Requests a transition and returns at once; dropped while one runs.
    void Load(const std::string& sceneName);
    void Load(int sceneBuildIndex);

    [[nodiscard]] float fadeInDuration() const noexcept { return _fadeInDuration; }
    [[nodiscard]] float fadeOutDuration() const noexcept { return _fadeOutDuration; }
    [[nodiscard]] bool isTransiting() const noexcept { return _isTransiting; }

    engine::Event<> onFadeInStart, onFadeInEnd, onFadeOutStart, onFadeOutEnd;
    engine::Event<float> onLoadProgress;  // 0..1

    /// The scene load's share of the progress bar; the minimum wait fills the rest.
    static constexpr float s_loadSceneProgressMax = 0.7f;

private:
    void Begin(std::shared_ptr<engine::AsyncOperation> operation);
    engine::Task<> Transition(std::shared_ptr<engine::AsyncOperation> operation);
    engine::Task<> WaitForLoad(std::shared_ptr<engine::AsyncOperation> operation);

    bool _isTransiting = false;
};

/// The game's way to change scenes: always through the loading screen, made on first use from
/// the framework factory's template.
namespace SceneLoaderHelper {
void Load(int sceneBuildIndex);
void Load(const std::string& sceneName);
/// The active scene again.
void Reload();
}  // namespace SceneLoaderHelper

}  // namespace LFramework
