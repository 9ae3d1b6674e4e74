/*
 * Takes the launch from the studio logo to build scene 1. Start picks the logo and starts
 * DelayToLoading, which starts the SDK, waits and fades to the loading view. Update fills the bar
 * only while that view is active, and changes scene once both the bar and the SDK start are done.
 */
#include "sdk/splash/SplashScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/QuorilSdk.h"
#include "sdk/core/LaunchState.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/splash/FadeView.h"

namespace Quoril {
// The flag is kept with the launch state, where the app-open rule reads it.
bool SplashScene::inSplash() { return LaunchState::Current().inSplash; }

void SplashScene::Awake() { LaunchState::Current().inSplash = true; }

void SplashScene::OnDestroy() { LaunchState::Current().inSplash = false; }

void SplashScene::ShowLogo(engine::Image* image, const engine::Sprite& logo) {
    if (!image) return;
    image->SetSprite(logo);
    // An empty sprite has no useful size, so the rect then keeps the one it was built with.
    if (auto* rect = image->gameObject().Get<engine::RectTransform>(); rect && !logo.empty())
        rect->SetSizeDelta(logo.size);
}

void SplashScene::Start() {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    // Without a config the choice falls to the Fern Stalk logo.
    const engine::Sprite& logo = config && config->studio == GameStudio::M7R ? iconM7R : iconFernStalk;
    ShowLogo(iconStudio.Get(), logo);
    ShowLogo(iconGame.Get(), logo);
    DelayToLoading();
}

engine::Task<> SplashScene::DelayToLoading() {
    if (auto* view = viewStudioLoading.Get()) view->SetActive(true);
    if (auto* view = viewGameLoading.Get()) view->SetActive(false);
    GameInit();  // a failing step ends this flow here, so the home scene is never loaded
    co_await engine::Delay(timeStudioLoading);
    if (auto* fade = fadeView.Get()) fade->FadeToView(viewStudioLoading.Get(), viewGameLoading.Get());
}

void SplashScene::GameInit() {
    QuorilSdk::InitOnStartup();
    // Reached only when InitOnStartup returns normally; until then Update cannot leave the scene.
    _initComplete = true;
}

void SplashScene::Update() {
    const engine::GameObject* loadingView = viewGameLoading.Get();
    if (loadingView && loadingView->activeInHierarchy()) {
        _timeGameLoading += engine::GetTime().deltaTime();
        // With the default 5 seconds, a sum of 5.02 is cut back to 5, so the fill amount ends at
        // exactly 1.
        if (timeGameLoading < _timeGameLoading) {
            _timeGameLoading = timeGameLoading;
            _loadingComplete = true;
        }
        if (auto* fill = imgLoadingFill.Get()) fill->SetFillAmount(_timeGameLoading / timeGameLoading);
    }
    if (_loadingComplete && _initComplete) {
        // Clearing both flags makes the load fire once. The next frame's time passes the limit and
        // sets _loadingComplete again, but _initComplete stays false unless GameInit is run again.
        _loadingComplete = false;
        _initComplete = false;
        InitSplashCompleteAndChangeToNextScene();
    }
}

void SplashScene::InitSplashCompleteAndChangeToNextScene() {
    engine::Application::Current().scenes().LoadSceneAsync(1);
}

}  // namespace Quoril
