/*
 * Reads the running game's state as JSON for the driver and carries out its open command. The
 * readers look everything up again on each call and give null, an empty list or a default when
 * what they look for is absent, so they can be asked before a player or a view exists. Open waits
 * for the home screen, clears it, scrolls to a tile, taps it and waits for the scene, acting
 * through the driver's taps, drags and frames. Its helpers judge progress with the same ad, ad
 * break and loading readers that the probe hands out.
 */
#include "GameHooks.h"

#include "Autopilots.h"
#include "CourseAutopilot.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/ui/UiSystem.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterScale.h"
#include "game/data/MiniGameType.h"
#include "game/hud/UINotificationText.h"
#include "game/player/Player.h"
#include "game/results/ResultViews.h"
#include "sdk/ads/AdsLoading.h"
#include "services/AdMediation.h"

namespace playtest {
namespace {

/// The views on the stack, bottom first, that are not on their way out.
std::vector<LFramework::View*> OpenViews() {
    std::vector<LFramework::View*> views;
    auto* container = LFramework::ViewContainer::Instance();
    if (container == nullptr) return views;
    engine::Transform& t = container->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* view = t.GetChild(i).gameObject().Get<LFramework::View>();
        if (view != nullptr && !view->isClosing()) views.push_back(view);
    }
    return views;
}

// Keeps what follows the last slash, so "Popups/Shop" becomes "Shop"; a name without a slash is
// returned whole.
std::string ViewName(const LFramework::View& view) {
    const std::string& name = view.gameObject().name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

nlohmann::json Views() {
    nlohmann::json names = nlohmann::json::array();
    for (LFramework::View* view : OpenViews()) names.push_back(ViewName(*view));
    return names;
}

// Searches from the top of the stack down, so the uppermost result view decides when several are
// open. Null means that no result is up.
nlohmann::json Result() {
    const auto views = OpenViews();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        engine::GameObject& object = (*it)->gameObject();
        if (object.Get<Game::ResultWin>()) return "win";
        if (object.Get<Game::ResultLose>()) return "lose";
        if (object.Get<Game::ResultRevive>()) return "revive";
    }
    return nullptr;
}

// A format without a case of its own reads as no ad, and WaitForHome and ClearTheWay will then not
// try to close it.
nlohmann::json Ad() {
    const auto format = engine::AppStore<services::AdMediation>().showingFormat();
    if (!format) return nullptr;
    switch (*format) {
        case services::AdFormat::Interstitial:
            return "interstitial";
        case services::AdFormat::Rewarded:
            return "rewarded";
        case services::AdFormat::AppOpen:
            return "appOpen";
        default:
            return nullptr;
    }
}

nlohmann::json AdBreak() {
    const Quoril::AdsLoading* overlay = Quoril::AdsLoading::INSTANCE();
    switch (overlay ? overlay->shown() : Quoril::AdsLoading::Shown::None) {
        case Quoril::AdsLoading::Shown::Full:
            return "full";
        case Quoril::AdsLoading::Shown::Small:
            return "small";
        default:
            return nullptr;
    }
}

nlohmann::json Vec(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

Game::Character* PlayerCharacter() {
    Game::Player* player = Game::Player::HasInstance() ? Game::Player::Instance() : nullptr;
    return player ? player->character() : nullptr;
}

// Null without a character. A missing motor, scale or controller falls back to standing still,
// ungrounded, scale 1 and no jumps, and a pad of -1 means that CoursePad found none.
nlohmann::json PlayerState() {
    Game::Character* character = PlayerCharacter();
    if (character == nullptr) return nullptr;
    auto* motor = character->motor();
    auto* scale = character->scale();
    return {{"position", Vec(character->transform().position())},
            {"velocity", Vec(motor ? motor->velocity() : engine::Vector3(0.0f))},
            {"grounded", motor != nullptr && motor->groundingStatus().isStableOnGround},
            {"alive", character->state() == Game::Character::State::Normal},
            {"scale", scale ? scale->scaleCurrent() : 1.0f},
            {"pad", CoursePad(*character).value_or(-1)},
            {"jumps", character->controller() ? character->controller()->jumpCount() : 0}};
}

// The player's own character is left out by pointer; with no player that pointer is null and every
// character in the Normal state is listed.
nlohmann::json Avatars() {
    nlohmann::json positions = nlohmann::json::array();
    const Game::Character* mine = PlayerCharacter();
    for (auto* character : engine::World::current->FindObjectsOfType<Game::Character>())
        if (character != mine && character->state() == Game::Character::State::Normal)
            positions.push_back(Vec(character->transform().position()));
    return positions;
}

bool Loading() {
    auto* loader = LFramework::SceneLoader::Instance();
    return loader != nullptr && loader->isTransiting();
}

const std::string& ActiveScene() { return engine::Application::Current().scenes().GetActiveScene().name; }

bool Reachable(const std::string& name) {
    for (const auto& button : engine::UiSystem::Get().ReachableButtons())
        if (button.name == name) return true;
    return false;
}

nlohmann::json Fail(std::string message) { return {{"ok", false}, {"error", std::move(message)}}; }

/// Closes ads and views that cover the home screen, as a player would; an ad break is waited out.
void ClearTheWay(Driver& driver) {
    // Each try deals with one obstacle and then looks again, since closing one may uncover
    // another. The cap of 12 keeps a view that will not close from holding the loop forever;
    // running out is not reported here, but shows when ScrollTo cannot reach the tile.
    for (int tries = 0; tries < 12 && (!OpenViews().empty() || Ad() != nullptr || AdBreak() != nullptr); ++tries) {
        if (AdBreak() != nullptr) {
            driver.RunUntil(4.0, [] { return AdBreak() == nullptr; });
        } else if (Ad() != nullptr) {
            driver.RunUntil(4.0, [] { return Reachable("CloseAd"); });
            driver.Tap("CloseAd");
        } else if (!driver.Tap("Close") && !driver.Tap("RateBad")) {  // the rating prompt has no close
            driver.Back();
        }
        driver.Run(0.5);
    }
}

/// Waits for the home screen, closing the ads that hold it back on the way: the splash waits for
/// its app-open ad to be closed before it moves on.
bool WaitForHome(Driver& driver) {
    // The scene's name alone is not enough: the loader must also have finished its transition.
    const auto home = [] { return ActiveScene() == "Home" && !Loading(); };
    // An ad counts only once its close button can be reached, so the tap below has something to
    // hit.
    const auto adUp = [] { return Ad() != nullptr && Reachable("CloseAd"); };
    for (int ads = 0; ads < 4; ++ads) {
        if (!driver.RunUntil(30.0, [&] { return home() || adUp(); })) return false;
        // Home is checked before the ad is tapped: an ad lying over a finished home screen is left
        // to ClearTheWay.
        if (home()) return true;
        driver.Tap("CloseAd");
    }
    // After four closed ads there is one last wait, in which no further ad is closed.
    return driver.RunUntil(30.0, home);
}

/// Drags the tile grid until the tile can be reached: upwards first (the later tiles), then back
/// down, as the grid may have been left scrolled either way.
bool ScrollTo(Driver& driver, const std::string& tile) {
    constexpr int kFinger = 1002;
    for (const float way : {-1.0f, 1.0f}) {
        const float from = way < 0 ? 0.78f : 0.30f;
        // Reachability is tested before each drag, so a tile already in view costs none, and one
        // found on the first way skips the second.
        for (int drags = 0; drags < 12 && !Reachable(tile); ++drags) {
            driver.Touch(kFinger, 0.5f, from);
            // Ten moves, one per frame, cover 0.35 in all: from 0.78 to 0.43 on the first way,
            // from 0.30 to 0.65 on the second.
            for (int step = 1; step <= 10; ++step) {
                driver.Touch(kFinger, 0.5f, from + way * 0.035f * static_cast<float>(step));
                driver.Run(1.0 / 60.0);
            }
            driver.Lift(kFinger);
            // Leaves time for the grid to settle after the finger lifts, before the tile is looked
            // for again.
            driver.Run(0.6);
        }
    }
    return Reachable(tile);
}

// The name is checked before any waiting, so a mistyped one fails at once. The same name makes
// both the tile and the scene: TheFloorIsLava gives Tile_TheFloorIsLava and
// MiniGame_TheFloorIsLava. Failures return ok and error, success the driver's state.
nlohmann::json Open(Driver& driver, std::string_view typeName) {
    if (!Game::ParseMiniGameType(typeName)) return Fail(fmt::format("'{}' names no mini-game", typeName));
    if (!WaitForHome(driver)) return Fail("the home screen did not come up");
    // ClearTheWay stops at once when nothing is open, so whatever comes up along with the home
    // screen gets a moment to appear first.
    driver.Run(0.5);
    ClearTheWay(driver);
    const std::string tile = fmt::format("Tile_{}", typeName);
    if (!ScrollTo(driver, tile)) return Fail(fmt::format("there is no reachable {} on the home screen", tile));
    driver.Tap(tile);
    driver.Run(0.3);
    // Still on the home screen with no transition under way means the tap started nothing; failing
    // here spares the 30-second wait below.
    if (!Loading() && ActiveScene() == "Home") return Fail(fmt::format("{} did not open a mini-game", tile));
    const std::string scene = fmt::format("MiniGame_{}", typeName);
    if (!driver.RunUntil(30.0, [&] { return ActiveScene() == scene && !Loading(); }))
        return Fail(fmt::format("{} did not finish loading", scene));
    return driver.State();
}

}  // namespace

Probe GameProbe() {
    Probe probe;
    probe.views = Views;
    probe.player = PlayerState;
    probe.avatars = Avatars;
    probe.result = Result;
    probe.ad = Ad;
    probe.adBreak = AdBreak;
    probe.loading = Loading;
    return probe;
}

void InstallGameHooks(Driver& driver) {
    driver.SetOpener(&Open);
    InstallAutopilots(driver);
}

}  // namespace playtest
