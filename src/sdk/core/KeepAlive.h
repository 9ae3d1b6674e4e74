#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Quoril {

/// Keeps its object across scene loads.
class DontDestroyOnLoadObject final : public engine::Component {
public:
    void Awake() override;
};

/// The SDK's log object, kept across scene loads.
class QuorilSdkLog final : public engine::Component {
public:
    [[nodiscard]] static QuorilSdkLog* INSTANCE();
    void Awake() override;
    void OnDestroy() override;
};

/// The SDK's own scene changer, which remembers the scene it came from. Nothing in the game uses it.
class SceneManager final : public engine::Component {
public:
    [[nodiscard]] static SceneManager* INSTANCE();
    void Awake() override;
    void OnDestroy() override;
    void ChangeScene(const std::string& sceneName);
    void BackScene();
    void ReloadScene();

    std::string oldScene = "Splash";
    std::string currentScene = "Splash";
    bool isChangeScene = false;

private:
    engine::Task<> Load(std::string sceneName);
};

}  // namespace Quoril
