#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Quoril {

class FadeView;
class PopupPrivacy;

struct SplashSceneFields {
    float timeStudioLoading = 2.0f;  // seconds of scaled time the logo shows before the fade
    float timeGameLoading = 5.0f;    // seconds of scaled time the bar takes to fill
    engine::Ref<engine::GameObject> viewStudioLoading;
    engine::Ref<PopupPrivacy> viewPrivacy;  // the launch never stops for a consent, so it stays closed
    engine::Ref<engine::GameObject> viewGameLoading;
    engine::Ref<engine::Image> imgLoadingFill;
    engine::Ref<FadeView> fadeView;
    engine::Ref<engine::Image> iconStudio;
    engine::Ref<engine::Image> iconGame;
    engine::Sprite iconM7R;
    engine::Sprite iconFernStalk;
    // The looks the popups of this scene are authored with; their motion is the popups' own.
    float popupZoomDuration = 0.25f;
    float popupStartScale = 0.8f;
};

/// The first scene: the studio logo while the SDK starts, then a loading bar, then build scene 1.
/// Nothing on this road waits for the network, a consent or an ad.
class SplashScene final : public engine::Component, private SplashSceneFields {
public:
    using Fields = SplashSceneFields;
    explicit SplashScene(Fields fields) : SplashSceneFields(std::move(fields)) {}

    /// True from the start of the launch until the splash scene has been left.
    [[nodiscard]] static bool inSplash();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GameInit();
    void InitSplashCompleteAndChangeToNextScene();
    void DevInitConfig() {}

    [[nodiscard]] bool initComplete() const noexcept { return _initComplete; }
    [[nodiscard]] float timeGameLoadingSoFar() const noexcept { return _timeGameLoading; }

private:
    engine::Task<> DelayToLoading();
    void ShowLogo(engine::Image* image, const engine::Sprite& logo);

    bool _loadingComplete = false;
    bool _initComplete = false;
    float _timeGameLoading = 0.0f;
};

}  // namespace Quoril
