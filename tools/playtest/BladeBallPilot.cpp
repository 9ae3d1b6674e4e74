// The arena duel's autopilot: it keeps the player facing the ball and swings the moment the ball
// aimed at the player is inside the block cone. It plays with fingers only (the stick and the
// Block button), reads the ball and the sword to judge the moment, and never moves anything itself.

#include <algorithm>
#include <cmath>

#include "Autopilots.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Player.h"

namespace playtest {
namespace {

using engine::Vector3;

constexpr double kCheckEvery = 0.25;   // seconds between looks at the screens (results, ads)
constexpr float kFacingSlack = 12.0f;  // degrees off the ball that need no turn
constexpr float kTurnDeflection = 0.45f;
constexpr float kHomeRadius = 1.5f;  // metres the player may drift from its post before walking back
// Between balls the player waits on a ring around the middle, at the spot farthest from every
// opponent: a ball returned by a near opponent could come back within the block's cooldown.
// While the ball is parked in the middle the ring is wider: the next round's first aim starts there.
constexpr float kPostRing = 6.0f;
constexpr float kPostRingParked = 8.5f;
constexpr int kPostChoices = 16;
constexpr float kWatchRadius = 7.0f;  // metres within which a ball in play is watched, not turned from
// The way to a post goes round the middle, not across it: every round's first aim starts there.
constexpr float kMiddleClear = 6.0f;
constexpr float kArcStep = 0.6f;  // radians of the ring taken at a time on the way round

struct Arena {
    Game::BladeBall_Ball* ball = nullptr;
    Game::BladeBall_Player* player = nullptr;
    engine::Transform* camera = nullptr;
};

Arena Look() {
    Arena arena;
    engine::World* world = engine::World::current;
    if (world == nullptr) return arena;
    arena.ball = world->FindObjectOfType<Game::BladeBall_Ball>();
    arena.player = world->FindObjectOfType<Game::BladeBall_Player>();
    if (auto* camera = world->FindObjectOfType<engine::Camera>()) arena.camera = &camera->transform();
    return arena;
}

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

/// The stick deflection that walks the avatar along `direction`, as the camera sees it.
void StickAlong(Driver& driver, const engine::Transform& camera, Vector3 direction, float amount) {
    const Vector3 forward = engine::Normalize(Flat(camera.forward()));
    const Vector3 right = engine::Normalize(Flat(camera.right()));
    const Vector3 d = engine::Normalize(Flat(direction));
    driver.Stick(glm::dot(d, right) * amount, glm::dot(d, forward) * amount);
}

Vector3 SafestPost(const Game::BladeBall_Ball& ball) {
    const float ring = ball.canMove() ? kPostRing : kPostRingParked;
    Vector3 best{0.0f, 0.0f, -ring};
    float bestGap = -1.0f;
    for (int i = 0; i < kPostChoices; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / kPostChoices;
        const Vector3 spot{ring * std::sin(a), 0.0f, ring * std::cos(a)};
        float gap = 1e9f;
        for (const auto& opponent : ball.listTargets())
            if (opponent) gap = std::min(gap, glm::length(Flat(opponent->position() - spot)));
        if (gap > bestGap) {
            bestGap = gap;
            best = spot;
        }
    }
    return best;
}

/// The next point on the way from `me` to `post`: the post itself when the straight line keeps
/// clear of the middle, else a point a little further round, at least as far out as the clearance.
Vector3 WayTo(const Vector3& me, const Vector3& post) {
    const Vector3 from = Flat(me);
    const Vector3 to = Flat(post);
    const Vector3 leg = to - from;
    const float t =
        glm::dot(leg, leg) > 1e-6f ? std::clamp(-glm::dot(from, leg) / glm::dot(leg, leg), 0.0f, 1.0f) : 0.0f;
    if (glm::length(from + leg * t) >= kMiddleClear) return to;
    const float radius = std::max(glm::length(from), kMiddleClear + 0.5f);
    const float at = std::atan2(from.x, from.z);
    float turn = std::atan2(to.x, to.z) - at;
    if (turn > engine::kPi) turn -= 2.0f * engine::kPi;
    if (turn < -engine::kPi) turn += 2.0f * engine::kPi;
    const float next = at + std::clamp(turn, -kArcStep, kArcStep);
    return {radius * std::sin(next), 0.0f, radius * std::cos(next)};
}

/// Turns towards the ball when it comes; between balls, walks to the safest post.
void Steer(Driver& driver, const Arena& arena) {
    const Vector3 post = SafestPost(*arena.ball);
    const engine::Transform& me = arena.player->transform();
    const Vector3 toBall = Flat(arena.ball->transform().position() - me.position());
    const Vector3 toPost = Flat(post - me.position());
    const bool coming = arena.ball->targetsPlayer() && arena.ball->canMove();
    // A ball in play close by is watched, whoever it is after: a near opponent can send it back
    // faster than the player could turn round to it.
    const bool near = arena.ball->canMove() && glm::length(toBall) < kWatchRadius;
    if (!coming && !near && glm::length(toPost) > kHomeRadius) {
        StickAlong(driver, *arena.camera, WayTo(me.position(), post) - me.position(), 1.0f);
        return;
    }
    if (glm::length(toBall) < 1e-3f || engine::Angle(Flat(me.forward()), toBall) < kFacingSlack) {
        driver.Stick(0.0f, 0.0f);
        return;
    }
    StickAlong(driver, *arena.camera, toBall, kTurnDeflection);
}

/// The dash strikes a ball near the point ahead where it would end: a second chance while the
/// block recovers from the last swing.
bool DashReaches(const Arena& arena) {
    const Game::BladeBall_Player& me = *arena.player;
    if (!arena.ball->targetsPlayer() || me.blockCooldownLeft() <= 0.0f || me.skillCooldownLeft() > 0.0f) return false;
    const Vector3 strike = me.transform().position() + me.transform().forward() * 4.0f;
    return engine::Distance(arena.ball->transform().position(), strike) <= me.range();
}

bool CloseWhatCovers(Driver& driver, const nlohmann::json& state) {
    if (WaitOutAdBreak(driver)) return true;
    if (!state["ad"].is_null()) {
        driver.Stick(0.0f, 0.0f);
        if (!driver.Tap("CloseAd")) driver.Run(0.1);
        return true;
    }
    return driver.Tap("NoThanks");  // the sword offer: the autopilot never pays
}

nlohmann::json Play(Driver& driver, double seconds) {
    const double end = engine::GetTime().unscaledTime() + seconds;
    double nextCheck = 0.0;
    auto& app = engine::Application::Current();
    while (engine::GetTime().unscaledTime() < end && !app.quitting()) {
        if (engine::GetTime().unscaledTime() >= nextCheck) {
            nextCheck = engine::GetTime().unscaledTime() + kCheckEvery;
            nlohmann::json state = driver.State();
            if (!state["result"].is_null()) {
                driver.Stick(0.0f, 0.0f);
                return state;
            }
            if (CloseWhatCovers(driver, state)) continue;
        }
        const Arena arena = Look();
        if (arena.ball == nullptr || arena.player == nullptr || arena.camera == nullptr) {
            driver.Run(1e-6);
            continue;
        }
        const bool frozen = engine::GetTime().timeScale() == 0.0f;
        if ((arena.player->BallInCone() && arena.player->blockCooldownLeft() <= 0.0f) || frozen) {
            if (!driver.Tap("Block")) driver.Run(1e-6);  // covered (an ad): let time go on
            continue;
        }
        if (DashReaches(arena)) {
            if (!driver.Tap("Skill")) driver.Run(1e-6);
            continue;
        }
        if (arena.player->gameStart()) Steer(driver, arena);
        driver.Run(1e-6);
    }
    driver.Stick(0.0f, 0.0f);
    return driver.State();
}

}  // namespace

void RegisterBladeBallPilot() { RegisterScenePilot("MiniGame_BladeBall", &Play); }
}  // namespace playtest
