/*
 * Spawns the opponents and steers each one from tile to tile. The manager places them and attaches
 * a ColorBlock_AI_Character, which strolls once and then obeys the round-start event. Between
 * rounds the AI's own events drive a loop: a finished chase starts an idle, and a finished idle
 * may start another chase. Tiles come from the platform manager, and without one no chase is
 * ordered.
 */
#include "minigames/color_block/ColorBlock_AI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/extensions/ExtensionsVector.h"
#include "game/ai/AI.h"
#include "game/character/Character.h"
#include "minigames/color_block/ColorBlock_Events.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace Game {
namespace {

// Draws from the enclosing cube until a point lands in the sphere, which keeps the spread even;
// about half the draws pass.
engine::Vector3 InsideUnitSphere() {
    engine::Random& random = engine::GetRandom();
    for (;;) {
        const engine::Vector3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (engine::Dot(p, p) <= 1.0f) return p;
    }
}

// A null tile orders nothing, so the AI keeps whatever it was doing.
void ChaseTile(AI& ai, ColorBlock_Platform* tile) {
    if (tile != nullptr) ai.Chase(tile->transformCached().position());
}

ColorBlock_PlatformManager* Registry() { return ColorBlock_PlatformManager::Instance(); }

}  // namespace

void ColorBlock_AI_Manager::Start() {
    if (!_prefab) return;
    for (int i = 0; i < _count; ++i) {
        engine::GameObject& object = engine::Instantiate(*_prefab);
        AI* ai = object.GetInChildren<AI>(true);
        if (ai == nullptr) continue;
        const engine::Vector3 p = InsideUnitSphere();
        // Only x and z are used, so opponents start at height 0 within the radius, facing away
        // from the origin.
        const engine::Vector3 position{p.x * _randomPositionRadius, 0.0f, p.z * _randomPositionRadius};
        ai->character().Revive(position, engine::LookRotation(engine::Normalize(position), {0, 1, 0}));
        ai->gameObjectCached().Add<ColorBlock_AI_Character>().Construct(2 * i);
        const float idle = LFramework::ExtensionsVector2::RandomWithin(_idleDurationRange);
        // Equal ends give this opponent one fixed idle length, drawn once here.
        ai->SetIdleDurationRange({idle, idle});
        _ai.emplace_back(ai);
    }
}

void ColorBlock_AI_Character::Awake() {
    _ai = gameObjectCached().Get<AI>();
    LFramework::StaticBus<Event_ColorBlock_RoundStart>::Subscribe(this, &ColorBlock_AI_Character::OnRoundStart);
}

void ColorBlock_AI_Character::OnDestroy() {
    LFramework::StaticBus<Event_ColorBlock_RoundStart>::Unsubscribe(this, &ColorBlock_AI_Character::OnRoundStart);
}

void ColorBlock_AI_Character::Start() {
    if (!_ai) return;
    _ai->eventChaseComplete.Add(this, &ColorBlock_AI_Character::OnChaseComplete);
    _ai->eventIdleComplete.Add(this, &ColorBlock_AI_Character::OnIdleComplete);
    Wander();
}

// Before the first round the opponents stroll to a tile of any colour.
engine::Task<> ColorBlock_AI_Character::Wander() {
    co_await engine::Delay(engine::GetRandom().Range(0.5f, 1.5f));
    auto* registry = Registry();
    if (_ai && registry != nullptr && !registry->platforms().empty())
        ChaseTile(*_ai, LFramework::ExtensionsArray::GetRandom(registry->platforms()).Get());
}

// The count is tested before it drops: at 2, the opponent heads for a right tile in two rounds and
// a wrong one from the third on.
void ColorBlock_AI_Character::OnRoundStart(Event_ColorBlock_RoundStart*) {
    _isSurvive = _surviveCount > 0;
    _surviveCount -= 1;
    auto* registry = Registry();
    if (_ai && registry != nullptr)
        ChaseTile(*_ai, _isSurvive ? registry->GetRandomPlatformRight() : registry->GetRandomPlatformWrong());
}

void ColorBlock_AI_Character::OnChaseComplete() {
    if (_ai) _ai->Idle();
}

// A survivor stays where it stopped; a loser keeps moving between wrong tiles.
void ColorBlock_AI_Character::OnIdleComplete() {
    if (!_isSurvive) ChaseWrong();
}

void ColorBlock_AI_Character::ChaseWrong() {
    auto* registry = Registry();
    if (_ai && registry != nullptr) ChaseTile(*_ai, registry->GetRandomPlatformWrong());
}

}  // namespace Game
