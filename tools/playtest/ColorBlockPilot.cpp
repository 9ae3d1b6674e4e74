/*
 * Plays a round by walking: a pass of Play ends the run if there is a result, gives way to
 * CloseAd, and otherwise aims the stick at the nearest active tile whose colour config equals the
 * manager's, then runs the game for kStep. The target is picked afresh on each steering pass, so a
 * new colour or a vanished tile redirects the avatar on the next one. RegisterColorBlockPilot ties
 * Play to its scene.
 */
#include <limits>

#include "Autopilots.h"
#include "engine/core/GameObject.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace playtest {
namespace {

constexpr double kStep = 1.0 / 30.0;

// Null when there is no player or no character; HasInstance is asked first because Instance would
// build an empty player.
const Game::Character* Avatar() {
    auto* player = Game::Player::HasInstance() ? Game::Player::Instance() : nullptr;
    return player ? player->character() : nullptr;
}

/// The nearest showing tile of the round's colour, or null before the first round.
const Game::ColorBlock_Platform* NearestRightTile(const engine::Vector3& from) {
    auto* floor =
        Game::ColorBlock_PlatformManager::HasInstance() ? Game::ColorBlock_PlatformManager::Instance() : nullptr;
    if (floor == nullptr || floor->colorConfig() == nullptr) return nullptr;
    const Game::ColorBlock_Platform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& tile : floor->platforms()) {
        if (!tile || !tile->gameObject().activeSelf() || tile->colorConfig() != floor->colorConfig()) continue;
        const engine::Vector3 d = tile->transform().position() - from;
        // The squared ground distance is enough to rank tiles, and height plays no part.
        const float distance = d.x * d.x + d.z * d.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tile.Get();
        }
    }
    return best;
}

/// Walks to the middle of the nearest tile of the named colour and stands there.
void Steer(Driver& driver) {
    const Game::Character* avatar = Avatar();
    if (avatar == nullptr || avatar->state() != Game::Character::State::Normal) return driver.Stick(0, 0);
    const engine::Vector3 at = avatar->transform().position();
    const Game::ColorBlock_Platform* tile = NearestRightTile(at);
    if (tile == nullptr) return driver.Stick(0, 0);
    engine::Vector3 to = tile->transform().position() - at;
    to.y = 0.0f;
    const float distance = engine::Magnitude(to);
    if (distance < 0.35f) return driver.Stick(0, 0);
    // Full push from 1.2 away, easing to a floor of 0.35: 0.6 away gives 0.5, and 0.4 away gives
    // 0.35 rather than 0.33.
    SteerTowards(driver, to, std::clamp(distance / 1.2f, 0.35f, 1.0f));
}

nlohmann::json Play(Driver& driver, double seconds) {
    // A pass that ends in continue still uses up kStep of the budget.
    for (double t = 0; t < seconds; t += kStep) {
        if (!driver.State()["result"].is_null()) break;
        if (CloseAd(driver)) continue;
        Steer(driver);
        driver.Run(kStep);
    }
    driver.Stick(0, 0);
    return driver.State();
}

}  // namespace

void RegisterColorBlockPilot() { RegisterScenePilot("MiniGame_ColorBlock", &Play); }

}  // namespace playtest
