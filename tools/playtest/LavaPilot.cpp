#include <cmath>
#include <optional>

#include "Autopilots.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelSelection.h"

namespace playtest {
namespace {

constexpr double kStep = 1.0 / 30.0;
constexpr float kArrived = 0.45f;  // metres, on the ground plane

const Game::Character* Avatar() {
    auto* player = Game::Player::HasInstance() ? Game::Player::Instance() : nullptr;
    return player ? player->character() : nullptr;
}

/// The title of the card the carousel stopped on in the middle, once it has stopped.
std::optional<std::string> CentreCard() {
    auto* selection = engine::World::current->FindObjectOfType<Game::TheFloorIsLava_LevelSelection>();
    if (selection == nullptr || selection->spinning()) return std::nullopt;
    for (const auto& item : selection->items()) {
        if (!item || !item->startable() || item->config() == nullptr) continue;
        const auto* rect = item->gameObject().Get<engine::RectTransform>();
        if (rect != nullptr && std::abs(rect->anchoredPosition().x) < 1.0f) return item->config()->title();
    }
    return std::nullopt;
}

/// The authored route of the map being played, read from the map files as the game reads them.
std::vector<content::RouteStep> Route() {
    const auto* config = Game::TheFloorIsLava_Static::levelConfig();
    if (config == nullptr) return {};
    for (const auto& entry : content::lava::LoadCatalogue(engine::Application::Current().assetDir()))
        if (entry.key == config->name()) return entry.stage.route;
    return {};
}

bool ControlsUp() { return engine::World::current->FindObjectOfType<engine::Joystick>() != nullptr; }

/// Follows the route leg by leg; a leg that makes no headway for a while gets a jump.
class RouteWalker {
public:
    /// Starts at the leg whose end is nearest, so that a pilot taking over halfway up goes on up.
    RouteWalker(std::vector<content::RouteStep> route, const engine::Vector3& from) : _route(std::move(route)) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i < _route.size(); ++i) {
            const float d = engine::Magnitude(_route[i].to - from);
            if (d < nearest) {
                nearest = d;
                _leg = i;
            }
        }
    }

    void Step(Driver& driver) {
        const Game::Character* avatar = Avatar();
        if (avatar == nullptr || avatar->state() != Game::Character::State::Normal || _leg >= _route.size())
            return driver.Stick(0, 0);
        const engine::Vector3 at = avatar->transform().position();
        engine::Vector3 to = _route[_leg].to - at;
        to.y = 0.0f;
        if (engine::Magnitude(to) < kArrived) {
            ++_leg;
            _stalled = 0;
            return;
        }
        SteerTowards(driver, to, std::clamp(engine::Magnitude(to) / 1.0f, 0.4f, 1.0f));
        const float progress = _best - engine::Magnitude(to);
        if (progress > 0.05f || _stalled == 0) _best = engine::Magnitude(to);
        _stalled = progress > 0.05f ? 0 : _stalled + 1;
        if (_stalled > 45) {  // a second and a half without getting nearer
            driver.Tap("Action");
            _stalled = 1;
        }
    }
    [[nodiscard]] bool done() const { return _leg >= _route.size(); }

private:
    std::vector<content::RouteStep> _route;
    std::size_t _leg = 0;
    float _best = 1e9f;
    int _stalled = 0;
};

nlohmann::json Play(Driver& driver, double seconds) {
    std::optional<RouteWalker> walker;
    for (double t = 0; t < seconds; t += kStep) {
        const nlohmann::json state = driver.State();
        if (!state["result"].is_null()) break;
        if (CloseAd(driver)) continue;
        if (auto title = CentreCard()) {
            driver.Tap(*title);
            walker.reset();
        } else if (walker && state["player"].is_object() && !state["player"]["alive"].get<bool>()) {
            walker.reset();  // a revive starts from wherever the player is put back
        } else if (ControlsUp() && Game::TheFloorIsLava_Static::levelConfig() != nullptr) {
            if (!walker && Avatar() != nullptr) walker.emplace(Route(), Avatar()->transform().position());
            walker->Step(driver);
        }
        driver.Run(kStep);
    }
    driver.Stick(0, 0);
    return driver.State();
}

}  // namespace

void RegisterLavaPilot() { RegisterScenePilot("MiniGame_TheFloorIsLava", &Play); }

}  // namespace playtest
