/*
 * Runs an opponent's side of the ball exchange. SetHit draws a budget of deflections, a round
 * start readies sword and animator and sets the opponent walking, and each ball aimed at it then
 * either costs one deflection or kills it. A deflection is posted on the bus with the opponent's
 * transform and the sword's burst, its type deciding which event goes out. Its death is posted
 * too, and the other opponents answer by refilling their budgets.
 */
#include "minigames/blade_ball/BladeBall_AI_Character.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioManager.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_SwordManager.h"

namespace Game {
namespace {

using LFramework::StaticBus;
constexpr const char* kBallTag = "BladeBall_Ball";

}  // namespace

void BladeBall_AI_Character::Awake() {
    StaticBus<Event_BladeBall_LevelStart>::Subscribe(this, &BladeBall_AI_Character::Init);
    StaticBus<Event_BladeBall_AiDie>::Subscribe(this, &BladeBall_AI_Character::Respawn);
    _ball = engine::World::current->FindObjectOfType<BladeBall_Ball>();
}

void BladeBall_AI_Character::Start() {
    _swordManager = gameObject().GetInChildren<BladeBall_SwordManager>(true);
    _character = gameObject().Get<Character>();
}

void BladeBall_AI_Character::OnDestroy() {
    StaticBus<Event_BladeBall_LevelStart>::Unsubscribe(this, &BladeBall_AI_Character::Init);
    StaticBus<Event_BladeBall_AiDie>::Unsubscribe(this, &BladeBall_AI_Character::Respawn);
}

void BladeBall_AI_Character::SetHit() {
    // The type's number indexes both budget tables, so they must keep the enum's order. Normal_2
    // has index 1 and draws 2, 3 or 4.
    const auto i = static_cast<std::size_t>(aiType);
    _hitBase = engine::GetRandom().Range(kBudgetMin[i], kBudgetEnd[i]);
    _hit = _hitBase;
}

void BladeBall_AI_Character::Init(Event_BladeBall_LevelStart*) {
    // Round starts repeat after deaths, and a dead opponent must not walk or draw its sword again.
    if (_character && _character->state() == CharacterState::Die) return;
    if (auto* walker = gameObject().GetInParent<AIFollowWaypoint>()) walker->SetEnabled(true);
    if (!_swordManager) _swordManager = gameObject().GetInChildren<BladeBall_SwordManager>(true);
    if (_swordManager) {
        _swordManager->SelectSword();
        // Replaces the slash given through SetSlash with the one of the sword just selected.
        _vfxSlash = _swordManager->SetSlashById();
    }
    if (auto* animator = gameObject().Get<CharacterAnimator>()) {
        if (_animator) animator->SetAnimator(_animator.Get());
        animator->TurnOnBladeBallLayer();
    }
}

void BladeBall_AI_Character::Respawn(Event_BladeBall_AiDie* e) {
    // Its own death reaches this handler as well and is left out, so only a different character's
    // death, or a null event, restores the budget.
    if (e == nullptr || e->character() != _character.Get()) _hit = _hitBase;
}

void BladeBall_AI_Character::OnTriggerEntered(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kBallTag) || !_ball) return;
    // A ball on its way to someone else may pass through this trigger, and that must cost nothing.
    if (_ball->target() != &transform()) return;
    if (_character && _character->state() == CharacterState::Die) return;
    // With a budget of 2 it returns two balls and dies on the third, unless a refill comes in
    // between. A critical hit kills whatever is left.
    if (_hit == 0 || _ball->critHit()) {
        if (_character) _character->Die();
        StaticBus<Event_BladeBall_AiDie>::Post(Event_BladeBall_AiDie(_character.Get()));
        return;
    }
    Deflect();
}

void BladeBall_AI_Character::Deflect() {
    if (auto* animator = gameObject().Get<CharacterAnimator>()) animator->PlayBlock();
    if (_atkSfx) LFramework::AudioManager::Play(*_atkSfx);
    if (_vfxSlash) {
        engine::GameObject& vfx = engine::Instantiate(*_vfxSlash, &transform());
        vfx.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    }
    engine::Template* burst = _swordManager ? _swordManager->SetExplosionById() : nullptr;
    if (AimsAtPlayer(aiType)) {
        StaticBus<Event_BladeBall_TargetPlayer>::Post(Event_BladeBall_TargetPlayer(&transform(), burst));
    } else {
        StaticBus<Event_BladeBall_TargetRandom>::Post(Event_BladeBall_TargetRandom(&transform(), burst));
    }
    --_hit;
}

}  // namespace Game
