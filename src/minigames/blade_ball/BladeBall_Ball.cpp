/*
 * Flies a homing ball at one fighter at a time. Events on the static bus choose the next target
 * and raise both the speed and the turn rate, and FixedUpdate then drives the body forward and
 * turns it toward a predicted aim point. A death bursts the ball, parks it in the middle and
 * schedules a new pick, but the ball stays frozen until a level start or a revive sets _canMove
 * again. _preTarget remembers who sent the ball, which the match manager reads to credit a kill.
 */
#include "minigames/blade_ball/BladeBall_Ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace Game {
namespace {

using LFramework::StaticBus;
constexpr engine::Vector3 kParkedAt{0.0f, 1.0f, 0.0f};  // the arena's middle, at chest height
constexpr engine::Vector3 kChest{0.0f, 1.0f, 0.0f};     // the ball aims this far above a fighter's feet

// Returns null for an empty list, which the callers take as nobody left to chase. The index stays
// in bounds only because Range leaves out its upper limit.
engine::Transform* Pick(std::vector<engine::Transform*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::GetRandom().Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

void BladeBall_Ball::Awake() {
    // References handed in through Fields win; the lookup on the ball's own object only fills the
    // gaps.
    if (!_rb) _rb = gameObject().Get<engine::Rigidbody>();
    if (!_renderer) _renderer = gameObject().Get<engine::MeshRenderer>();
    _speed = _baseSpeed;
    _rotateSpeed = _baseRotateSpeed;
    StaticBus<Event_BladeBall_LevelStart>::Subscribe(this, &BladeBall_Ball::Init);
    StaticBus<Event_BladeBall_SkillTarget>::Subscribe(this, &BladeBall_Ball::TargetSkill);
    StaticBus<Event_BladeBall_Target>::Subscribe(this, &BladeBall_Ball::Target);
    StaticBus<Event_BladeBall_TargetPlayer>::Subscribe(this, &BladeBall_Ball::TargetPlayer);
    StaticBus<Event_BladeBall_TargetRandom>::Subscribe(this, &BladeBall_Ball::TargetRandom);
    StaticBus<Event_Player_Die>::Subscribe(this, &BladeBall_Ball::Player_Die);
    StaticBus<Event_BladeBall_AiDie>::Subscribe(this, &BladeBall_Ball::AI_Character_Die);
    StaticBus<Event_Player_Revive>::Subscribe(this, &BladeBall_Ball::Player_Revive);
}

// Mirrors Awake pair by pair. A subscription added there needs its partner here, or the bus would
// keep calling a destroyed ball.
void BladeBall_Ball::OnDestroy() {
    StaticBus<Event_BladeBall_LevelStart>::Unsubscribe(this, &BladeBall_Ball::Init);
    StaticBus<Event_BladeBall_SkillTarget>::Unsubscribe(this, &BladeBall_Ball::TargetSkill);
    StaticBus<Event_BladeBall_Target>::Unsubscribe(this, &BladeBall_Ball::Target);
    StaticBus<Event_BladeBall_TargetPlayer>::Unsubscribe(this, &BladeBall_Ball::TargetPlayer);
    StaticBus<Event_BladeBall_TargetRandom>::Unsubscribe(this, &BladeBall_Ball::TargetRandom);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &BladeBall_Ball::Player_Die);
    StaticBus<Event_BladeBall_AiDie>::Unsubscribe(this, &BladeBall_Ball::AI_Character_Die);
    StaticBus<Event_Player_Revive>::Unsubscribe(this, &BladeBall_Ball::Player_Revive);
}

// The turn rate gets 0.25 more than the speed's factor, so the turning circle shrinks with each
// deflection. With the defaults and scale 1.25, 15 m/s becomes 18.75 and 95 degrees/s becomes
// 142.5. From 15 m/s the fifth such step would give about 45.8 and is cut to 40.
void BladeBall_Ball::Block(float scale) {
    _speed = std::min(_speed * scale, kMaxSpeed);
    _rotateSpeed = std::min(_rotateSpeed * (scale + 0.25f), kMaxRotateSpeed);
}

void BladeBall_Ball::Init(Event_BladeBall_LevelStart*) {
    transform().SetPosition(kParkedAt);
    // Set before a target is picked, because RandomTarget parks the ball again when no opponent is
    // left.
    _canMove = true;
    _speed = _baseSpeed;
    _rotateSpeed = _baseRotateSpeed;
    if (_rb) _rb->SetKinematic(false);
    _critHit = false;
    _targetPlayer = false;
    _gameStart = true;
    if (DataBladeBall::tutorialCompleted()) {
        RandomTarget();
        return;
    }
    // The tutorial's first ball always comes for the player.
    _hitCount = 0;
    _target = _player;
    // A gentler step than a normal deflection: with the defaults the factor is 1.15, giving 17.25
    // m/s and 133 degrees/s.
    Block(_speedScaleUp - 0.1f);
    SetLook(true);
}

// The Character component decides when there is one; a fighter without it counts as the player
// only if it is the very transform given to SetPlayer.
bool BladeBall_Ball::IsPlayer(const engine::Transform& fighter) const {
    const auto* character = fighter.gameObject().Get<Character>();
    return character != nullptr ? character->isPlayer() : &fighter == _player.Get();
}

// Run before candidates are gathered: a dead handle would enter the list as null, and drawing it
// would look like nobody being left.
void BladeBall_Ball::DropDeadTargets() {
    std::erase_if(_listTargets, [](const engine::Ref<engine::Transform>& t) { return !t; });
}

void BladeBall_Ball::RandomTarget() {
    // A fresh pick has no sender, so a kill that follows it is not credited to the player.
    _preTarget = nullptr;
    DropDeadTargets();
    std::vector<engine::Transform*> candidates;
    for (const auto& t : _listTargets) candidates.push_back(t.Get());
    // With no opponent left the match is won: nobody is chased, the player least of all.
    if (_player && !candidates.empty()) candidates.push_back(_player.Get());
    // The player is one candidate among the rest: with three opponents the chance of being chased
    // is one in four.
    engine::Transform* chosen = Pick(candidates);
    _target = chosen;
    if (chosen == nullptr) {
        Park();  // nobody to chase: held in the middle, not flying on at no one
        return;
    }
    SetLook(IsPlayer(*chosen));
    Block(_speedScaleUp);
}

void BladeBall_Ball::TakeBurst(engine::Template* burst) {
    if (burst != nullptr) _explosionPrefab = burst;
}

void BladeBall_Ball::Chase(engine::Transform* target, bool warning) {
    _target = target;
    SetLook(warning);
}

// Passes the ball on from the fighter in the event, who is left out of the random draw. With
// opponents A and B, a pass by A goes to B or the player, and a pass by the player goes to A or B.
void BladeBall_Ball::TargetRandom(Event_BladeBall_TargetRandom* e) {
    if (e == nullptr) return;
    TakeBurst(e->explosion());
    _preTarget = e->transform();
    ++_hitCount;
    if (_hitCount > 4) {  // the fifth random pass in a row comes for the player
        _hitCount = 0;
        Chase(_player.Get(), true);
    } else {
        DropDeadTargets();
        std::vector<engine::Transform*> candidates;
        for (const auto& t : _listTargets)
            if (t.Get() != e->transform()) candidates.push_back(t.Get());
        const bool byPlayer = e->transform() != nullptr && IsPlayer(*e->transform());
        if (!byPlayer && _player) candidates.push_back(_player.Get());
        engine::Transform* chosen = Pick(candidates);
        if (chosen == nullptr) {
            Park();  // nobody left to chase: the match is over
            return;
        }
        const bool toPlayer = IsPlayer(*chosen);
        // A random pick that lands on the player ends the streak too, so the forced pass comes
        // only after four passes in a row that missed the player.
        if (toPlayer) _hitCount = 0;
        Chase(chosen, toPlayer);
    }
    Block(_speedScaleUp);
}

void BladeBall_Ball::TargetPlayer(Event_BladeBall_TargetPlayer* e) {
    // Without an event object there is no sender: the block then passes the ball on at random
    // instead of returning it to nobody.
    if (e != nullptr) TakeBurst(e->vfx());
    _preTarget = e != nullptr ? e->transform() : nullptr;
    _hitCount = 0;
    // Set only when there is a sender to return the ball to; it stays set until Park, Init or
    // SetTargetPlayer changes it.
    _targetPlayer = _preTarget != nullptr;
    Chase(_player.Get(), true);
    Block(_speedScaleUp - 0.1f);
}

void BladeBall_Ball::Target(Event_BladeBall_Target* e) {
    if (e == nullptr || e->transform() == nullptr) {
        RandomTarget();
        return;
    }
    TakeBurst(e->vfx());
    // Names the player as the sender, so a kill by this throw shows up as the player's in the kill
    // feed.
    _preTarget = _player;
    Chase(e->transform(), false);
    _speed = std::min(_speed * 1.15f, kMaxSpeed);
    _rotateSpeed = std::min(_rotateSpeed * 1.4f, kMaxRotateSpeed);
}

// The player's skill shot: only opponents are candidates, and the doubled factor takes 15 m/s to
// 37.5 with the defaults. _critHit stays set until the next Park or Init.
void BladeBall_Ball::TargetSkill(Event_BladeBall_SkillTarget* e) {
    if (e != nullptr) TakeBurst(e->vfx());
    DropDeadTargets();
    std::vector<engine::Transform*> candidates;
    for (const auto& t : _listTargets) candidates.push_back(t.Get());
    engine::Transform* chosen = Pick(candidates);
    if (chosen == nullptr) {
        Park();
        return;
    }
    _preTarget = _player;
    _critHit = true;
    Chase(chosen, false);
    Block(2.0f * _speedScaleUp);
}

void BladeBall_Ball::SetLook(bool warning) {
    if (_renderer) {
        const auto& look = warning ? _targetMat : _defaultMat;
        if (look) _renderer->SetSharedMaterial(look);
    }
    // Raised even without a renderer or material, and also when the look has not changed, so
    // listeners must cope with repeats.
    eventTargetLook.Raise(warning);
}

// Resets the motion but leaves _target and _preTarget alone; it is _canMove that stops
// FixedUpdate. Only Init and Player_Revive lift the hold.
void BladeBall_Ball::Park() {
    transform().SetPosition(kParkedAt);
    _canMove = false;
    _speed = _baseSpeed;
    _rotateSpeed = _baseRotateSpeed;
    if (_rb) {
        _rb->SetVelocity(engine::Vector3(0.0f));
        _rb->SetKinematic(true);
    }
    _critHit = false;
    _targetPlayer = false;
    SetLook(false);
}

void BladeBall_Ball::Respawn() {
    Park();
    RandomTargetAfter(kRespawnDelay);
}

// The candidates are gathered after the wait, so an opponent removed in the meantime cannot be
// picked.
engine::Task<> BladeBall_Ball::RandomTargetAfter(float delay) {
    co_await engine::Delay(delay);
    RandomTarget();
}

void BladeBall_Ball::Explode() {
    if (_explosionPrefab)
        engine::Instantiate(*_explosionPrefab, transform().position(), engine::Quaternion(1, 0, 0, 0));
}

void BladeBall_Ball::AI_Character_Die(Event_BladeBall_AiDie* e) {
    if (e != nullptr && e->character() != nullptr) {
        engine::Transform* dead = &e->character()->transform();
        // The dead fighter leaves the list before Respawn schedules the next pick, which could
        // otherwise choose it.
        std::erase_if(_listTargets, [dead](const engine::Ref<engine::Transform>& t) { return !t || t.Get() == dead; });
    }
    // The burst appears at the ball's current position, so it must come before Respawn moves the
    // ball to the middle.
    Explode();
    Respawn();
}

void BladeBall_Ball::Player_Die(Event_Player_Die*) {
    Explode();
    Respawn();
}

void BladeBall_Ball::Player_Revive(Event_Player_Revive*) {
    _canMove = true;
    if (_rb) _rb->SetKinematic(false);
    // With no target the freed ball stays idle until the delayed pick, which gives the revived
    // player a pause of kRespawnDelay.
    _target = nullptr;
    if (_gameStart) RandomTargetAfter(kRespawnDelay);
}

// Needs a live _target, which FixedUpdate checks first. Lead and sway both grow with distance:
// with the defaults, at 52.5 m t is (52.5 - 5) / 95 = 0.5, so the lead is 2.5 s and the sway
// reaches 25 m. A fighter running at 4 m/s is then led by 10 m. At 5 m or less both are zero and
// the ball aims straight at the chest.
engine::Vector3 BladeBall_Ball::AimPoint() {
    const engine::Vector3 chest = _target->position() + kChest;
    const float d = engine::Distance(transform().position(), chest);
    const float span = _maxDistancePredict - _minDistancePredict;
    // Equal distances would divide by zero; t then stays 0 and the ball flies without lead or
    // sway.
    const float t = span == 0.0f ? 0.0f : std::clamp((d - _minDistancePredict) / span, 0.0f, 1.0f);
    const float lead = t * _maxTimePrediction;
    engine::Vector3 targetVelocity(0.0f);
    if (auto* body = _target->gameObject().Get<engine::Rigidbody>()) targetVelocity = body->velocity();
    _standardPrediction = chest + targetVelocity * lead;
    const engine::Vector3 sway =
        transform().right() * std::cos(static_cast<float>(engine::GetTime().time()) * _deviationSpeed);
    _deviatedPrediction = _standardPrediction + sway * _deviationAmount * t;
    return _deviatedPrediction;
}

void BladeBall_Ball::FixedUpdate() {
    if (!_target || !_canMove) return;
    // Uses the heading from before this step's turn, so the new rotation shows in the velocity one
    // step later.
    const engine::Vector3 velocity = transform().forward() * _speed;
    if (_rb) _rb->SetVelocity(velocity);
    const engine::Vector3 aim = AimPoint();
    const engine::Quaternion desired = engine::LookRotation(aim - transform().position());
    // The turn is capped per step: at 142.5 degrees/s and a 0.02 s step it is at most 2.85
    // degrees, which makes the ball curve toward its aim.
    const engine::Quaternion turned =
        engine::RotateTowards(transform().rotation(), desired, _rotateSpeed * engine::GetTime().fixedDeltaTime());
    if (_rb) {
        _rb->MoveRotation(turned);
    } else {
        transform().SetRotation(turned);
    }
}

}  // namespace Game
