#include "content/Game.h"

#include "content/character/CharacterContent.h"
#include "content/world/WorldContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/content/LoadingScreen.h"
#include "sdk/core/QuorilSdk.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/splash/SplashContent.h"
#include "services/UrlOpener.h"

namespace content {

void InstallGame(engine::Application& application, const nlohmann::json& settings) {
    LFramework::RegisterFrameworkContent(application.assets());
    InstallCharacter(application.assets());
    InstallWorld(application.assets());
    Quoril::QuorilSdk::Configure(Quoril::ReadSdkSettings(settings));
    services::SetUrlOpener(std::make_unique<services::SystemBrowserOpener>());
    // Build scene 0 is the publisher's splash; it moves on to build scene 1, the home screen.
    application.scenes().AddToBuild("Splash", Quoril::BuildSplashScene);
}

}  // namespace content
