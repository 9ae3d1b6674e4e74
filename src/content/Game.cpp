/*
 * Installs the whole game into an application: its assets, its SDK configuration and its scenes.
 * InstallGame calls each area's own install function in turn, and most of the work is registering
 * makers under keys that are loaded later. The order of the scene calls sets the build order, and
 * the start-up hooks are left to an update callback.
 */
#include "content/Game.h"

#include <memory>

#include "content/blade_ball/BladeBallContent.h"
#include "content/character/CharacterContent.h"
#include "content/color_block/ColorBlockContent.h"
#include "content/home/Catalogue.h"
#include "content/home/HomeScene.h"
#include "content/obby/CourseScene.h"
#include "content/parkour_race/RaceContent.h"
#include "content/player/PlayerContent.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "content/tower_of_hell/TowerContent.h"
#include "content/ui/DebugMenu.h"
#include "content/ui/Sounds.h"
#include "content/ui/Views.h"
#include "content/world/WorldContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/content/LoadingScreen.h"
#include "game/data/FactoryPrefab.h"
#include "game/settings/GameInit.h"
#include "sdk/QuorilSdk.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/splash/SplashContent.h"
#include "services/ReviewService.h"
#include "services/UrlOpener.h"

namespace content {
namespace {

void RegisterPrefabs(engine::Assets& assets) {
    // The maker captures the asset store by reference, so the store must outlive it. The two
    // templates are loaded when the maker runs, not at registration; the popup and the rating view
    // are given as keys.
    assets.Register(Game::FactoryPrefab::path(), [&assets] {
        return std::make_unique<Game::FactoryPrefab>(
            Game::FactoryPrefab::Fields{._adsBreakPopup = {ui::keys::kAdsBreak},
                                        ._gameInit = assets.Load<engine::Template>(ui::keys::kGameInit),
                                        ._uiNotificationText = assets.Load<engine::Template>(ui::keys::kToast),
                                        ._ratingView = {ui::keys::kRating}});
    });
}

/// The game's start-up hooks run once, in the first frame after the splash has loaded.
void RunStartupHooksOnce(engine::Application& application) {
    // The flag is shared, so copies of the callback would still agree on whether the hooks have
    // run.
    auto done = std::make_shared<bool>(false);
    application.OnStage(engine::Stage::Update, [done] {
        // The callback stays registered and returns here on later updates. The flag is set before
        // the hooks run, so a hook that throws is not tried again.
        if (*done) return;
        *done = true;
        Game::RunStartupHooks();
#ifdef HOPYARD_DEVELOPMENT
        ui::InstallDebugMenu();  // F1; development builds only
#endif
    });
}

}  // namespace

void InstallGame(engine::Application& application, const nlohmann::json& settings) {
    engine::Assets& assets = application.assets();
    LFramework::RegisterFrameworkContent(assets);
    InstallCharacter(assets);
    InstallWorld(assets);
    InstallPlayer(assets);
    const Quoril::SdkSettings sdk = Quoril::ReadSdkSettings(settings);
    Quoril::QuorilSdk::Configure(sdk);
    // The review fallback opens the store page that the SDK's rating prompt opens.
    services::Store() = {.pageUrl = sdk.storePageUrl, .packageName = sdk.packageId};
    services::SetUrlOpener(std::make_unique<services::SystemBrowserOpener>());
    ui::RegisterViews(assets);
    ui::RegisterSounds(assets);
    RegisterPrefabs(assets);
    home::RegisterHome(assets);
    home::RegisterCatalogue(assets);
    // Build scene 0 is the publisher's splash; it moves on to build scene 1, the home screen.
    application.scenes().AddToBuild("Splash", Quoril::BuildSplashScene);
    // Home must be the second scene added: one put in between would take index 1, where the splash
    // goes next.
    application.scenes().AddToBuild("Home", home::BuildHomeScene);
    obby::InstallCourses(application);
    color_block::InstallColorBlock(assets);
    lava::InstallLava(assets);
    // The asset directory is needed because the arena files are read during this call, so a broken
    // one stops the launch here and not when a match starts.
    blade_ball::InstallBladeBall(assets, application.assetDir());
    application.scenes().AddToBuild(blade_ball::kSceneName, blade_ball::BuildBladeBallScene);
    tower::InstallTower(application);
    race::InstallRace(application);
    RunStartupHooksOnce(application);
}

}  // namespace content
