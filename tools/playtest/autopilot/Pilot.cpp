#include "autopilot/Pilot.h"

#include "Autopilots.h"

#include <cmath>
#include <limits>

#include "content/world/Layers.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/CameraManager.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "game/world/PlatformMove.h"
#include "services/AdMediation.h"

namespace playtest {

using engine::Vector3;

namespace {

float Planar(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Something to land on at `point`: a ferry that is elsewhere is waited for.
bool GroundAt(const Vector3& point) {
    return engine::Physics::Raycast(point + Vector3(0, 1.0f, 0), Vector3(0, -1, 0), 2.0f, content::layers::kSolidMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

/// The avatar stands on something that moves.
bool OnMover() {
    const Game::Character* avatar = Pilot::Avatar();
    const engine::KinematicCharacterMotor* motor = avatar ? avatar->motor() : nullptr;
    const engine::Collider* ground = motor ? motor->groundingStatus().groundCollider : nullptr;
    return ground != nullptr && ground->gameObject().GetInParent<Game::PlatformMove>() != nullptr;
}

}  // namespace

Game::Character* Pilot::Avatar() {
    const Game::Player* player = Game::Player::Instance();
    return player ? player->character() : nullptr;
}

bool Pilot::Grounded() {
    const Game::Character* avatar = Avatar();
    const engine::KinematicCharacterMotor* motor = avatar ? avatar->motor() : nullptr;
    return motor != nullptr && motor->groundingStatus().isStableOnGround;
}

double Pilot::Now() { return engine::GetTime().unscaledTime(); }

bool Pilot::CloseAd() {
    // An offer over the play (a skin to unlock, a notice) is turned down with its close button.
    for (const auto& button : engine::UiSystem::Get().ReachableButtons()) {
        if (button.name != "Close") continue;
        Release();
        _driver.Tap("Close");
        _driver.Run(0.4);
        return true;
    }
    if (playtest::WaitOutAdBreak(_driver)) {
        Release();
        return true;
    }
    if (!engine::AppStore<services::AdMediation>().showingFormat()) return false;
    Release();
    _driver.RunUntil(6.0, [] {
        for (const auto& button : engine::UiSystem::Get().ReachableButtons())
            if (button.name == "CloseAd") return true;
        return false;
    });
    _driver.Tap("CloseAd");
    _driver.Run(0.2);
    return true;
}

void Pilot::SteerTowards(const Vector3& target) {
    const Game::Character* avatar = Avatar();
    const Game::Player* player = Game::Player::Instance();
    Game::CameraManager* cameras = player ? player->cameraManager() : nullptr;
    const engine::Transform* camera = cameras ? cameras->cameraTransform() : nullptr;
    if (avatar == nullptr || camera == nullptr) return;
    Vector3 want = target - avatar->transform().position();
    want.y = 0.0f;
    if (glm::length(want) < 1e-3f) return Release();
    // The stick is read in the camera's frame: forward is where the camera looks, flattened.
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Vector3 forward = engine::Normalize(engine::ProjectOnPlane(camera->rotation() * Vector3(0, 0, 1), up));
    const Vector3 right = engine::LookRotation(forward, up) * Vector3(1, 0, 0);
    const Vector3 dir = engine::Normalize(want);
    engine::Vector2 stick(glm::dot(dir, right), glm::dot(dir, forward));
    stick /= std::max(glm::length(stick), 1e-3f);
    _driver.Stick(stick.x, stick.y);
}

void Pilot::Jump() { _driver.Tap("Action"); }

void Pilot::Frame() { _driver.Run(1e-6); }

void Pilot::Release() { _driver.Stick(0, 0); }

bool Pilot::Route::Drive(Pilot& pilot) {
    if (_index >= _steps.size()) return false;
    const content::RouteStep& step = _steps[_index];
    const Game::Character* avatar = Avatar();
    if (avatar == nullptr) return true;
    const double now = Now();
    const Vector3 at = avatar->transform().position();
    if (step.wait > 0.0f) {
        // Riding: stand until the ride has brought the next step nearest, or the wait is long over.
        if (_waitUntil < 0.0) {
            _waitUntil = now + step.wait;
            _nearest = std::numeric_limits<float>::max();
        }
        const float next = _index + 1 < _steps.size() ? Planar(at, _steps[_index + 1].to) : 0.0f;
        const bool closest = next < 4.0f && next > _nearest - 1e-3f && now > _waitUntil - step.wait + 0.5;
        _nearest = std::min(_nearest, next);
        if (!closest && now < _waitUntil + 6.0) {
            pilot.Release();
            pilot.Frame();
            return true;
        }
        _from = at;
        ++_index;
        _jumped = false;
        _waitUntil = -1.0;
        _legStarted = now;
        return _index < _steps.size();
    }
    if (step.jump && !_jumped && Grounded() && !GroundAt(step.to)) {
        pilot.Release();
        pilot.Frame();
        _legStarted = now;
        return true;
    }
    const float length = std::max(Planar(_from, step.to), 1e-3f);
    Vector3 along = step.to - _from;
    along.y = 0.0f;
    along = engine::Normalize(along);
    const float progress = glm::dot(at - _from, along);
    const bool level = std::abs(at.y - step.to.y) < 0.7f;
    if ((Planar(at, step.to) < 0.45f || progress > length) && level && Grounded()) {
        _from = step.to;
        ++_index;
        _jumped = false;
        _waitUntil = -1.0;
        _legStarted = now;
        return _index < _steps.size();
    }
    if (step.jump && !_jumped && Grounded() && progress >= step.jumpAt * length) {
        _jumped = true;
        pilot.SteerTowards(step.to);
        pilot.Jump();
        return true;
    }
    // Caught on an edge for far longer than the leg should take, or walking into a face (the side
    // of a pad above a low ledge): hop, as a player would.
    const engine::KinematicCharacterMotor* motor = avatar->motor();
    const Vector3 velocity = motor != nullptr ? motor->velocity() : Vector3(0.0f);
    const bool blocked = std::hypot(velocity.x, velocity.z) < 0.3f;
    if (!blocked || !Grounded()) _blockedSince = -1.0;
    if (blocked && Grounded() && _blockedSince < 0.0) _blockedSince = now;
    if (Grounded() && (now - _legStarted > length / 3.0 + 3.0 || (_blockedSince >= 0.0 && now - _blockedSince > 0.5))) {
        _legStarted = now;
        _blockedSince = -1.0;
        pilot.Jump();
    }
    pilot.SteerTowards(step.to);
    pilot.Frame();
    return true;
}

void Pilot::Route::Resume(const Vector3& at) {
    // Carried by a mover: the ride's wait is taken up again, so the jump off waits for the landing.
    bool riding = false;
    if (OnMover())
        for (const content::RouteStep& step : _steps) riding = riding || step.wait > 0.0f;
    // A step more than a jump above cannot be walked to: from below a stone the route is taken up
    // where it passes at this height.
    bool reachable = false;
    for (const content::RouteStep& step : _steps) reachable = reachable || step.to.y <= at.y + 1.2f;
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (riding && _steps[i].wait <= 0.0f) continue;
        if (!riding && reachable && _steps[i].to.y > at.y + 1.2f) continue;
        const Vector3 d = _steps[i].to - at;
        // Height counts double: a step a floor away is not the one stood beside.
        const float distance = glm::length(Vector3(d.x, 2.0f * d.y, d.z));
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    _from = _steps[best].to;
    _index = best + 1;
    if (riding) {
        _from = at;
        _index = best;
    } else if (bestDistance > 1.5f) {
        // Well off the step: walk to it first.
        _from = at;
        _index = best;
    }
    _jumped = false;
    _waitUntil = -1.0;
    _legStarted = Now();
}

}  // namespace playtest
