/*
 * Turns button presses and mouse clicks into two sword attacks and handles the player's death and
 * revival. Block and Skill wait for the level start event, spend their own cooldown and share
 * Swing for animation, sound and slash. Block then sends the ball on if BallInCone holds, while
 * Skill starts a dash and judges its strike at once. Results leave as posts on the static buses,
 * so the ball's new target is not chosen here. OnTriggerEntered records where the player died, and
 * CharacterRevive uses that place later.
 */
#include "minigames/blade_ball/BladeBall_Player.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/AudioManager.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/player/UIPointerRelays.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_SwordManager.h"

namespace Game {
namespace {

using LFramework::StaticBus;
constexpr engine::Vector3 kChest{0.0f, 1.0f, 0.0f};
constexpr float kDashClearance = 0.45f;  // metres kept from a wall: the capsule's radius and its gap

void Play(const engine::Ref<LFramework::AudioConfig>& sound) {
    if (sound) LFramework::AudioManager::Play(*sound);
}

// Parents the effect to the avatar, so it follows through a dash. A null effect is accepted, which
// lets callers pass a sword lookup straight in.
void Spawn(engine::Template* effect, engine::Transform& parent) {
    if (effect == nullptr) return;
    engine::GameObject& vfx = engine::Instantiate(*effect, &parent);
    vfx.transform().SetLocalPosition(kChest);
}

}  // namespace

void BladeBall_Player::Awake() {
    _character = gameObject().Get<Character>();
    _charAnim = gameObject().Get<CharacterAnimator>();
    // Looked up once; if no ball is found, the cone test, the dash strike and the trigger all
    // treat it as no ball present.
    _ball = engine::World::current->FindObjectOfType<BladeBall_Ball>();
    StaticBus<Event_BladeBall_LevelStart>::Subscribe(this, &BladeBall_Player::Init);
    StaticBus<Event_BladeBall_SelectWeapon>::Subscribe(this, &BladeBall_Player::SelectWeapon);
    StaticBus<Event_BladeBall_Revive>::Subscribe(this, &BladeBall_Player::CharacterRevive);
}

void BladeBall_Player::OnDestroy() {
    // Mirrors Awake: the buses are static, so a subscription left behind could call into a
    // destroyed component.
    StaticBus<Event_BladeBall_LevelStart>::Unsubscribe(this, &BladeBall_Player::Init);
    StaticBus<Event_BladeBall_SelectWeapon>::Unsubscribe(this, &BladeBall_Player::SelectWeapon);
    StaticBus<Event_BladeBall_Revive>::Unsubscribe(this, &BladeBall_Player::CharacterRevive);
}

void BladeBall_Player::Start() { BindButtons(); }

void BladeBall_Player::BindButtons() {
    // An assigned player wins over the shared instance. Without a GUI nothing is bound, and the
    // mouse checks in Update still work.
    Player* owner = player ? player.Get() : Player::Instance();
    if (owner == nullptr || owner->gui() == nullptr) return;
    PlayerGUI& gui = *owner->gui();
    if (gui.objBlock() != nullptr)
        if (auto* click = gui.objBlock()->Get<UIPointerClick>()) click->eventDown.Add(this, &BladeBall_Player::Block);
    if (gui.objSkill() != nullptr)
        if (auto* click = gui.objSkill()->Get<UIPointerClick>()) click->eventDown.Add(this, &BladeBall_Player::Skill);
}

void BladeBall_Player::Init(Event_BladeBall_LevelStart*) {
    // Block and Skill return early until this is set, and nothing in this class clears it.
    _gameStart = true;
    if (_charAnim) {
        if (_bladeBallAc) _charAnim->SetAnimator(_bladeBallAc.Get());
        _charAnim->TurnOnBladeBallLayer();
    }
    _swordManager = gameObject().GetInChildren<BladeBall_SwordManager>(true);
}

void BladeBall_Player::SelectWeapon(Event_BladeBall_SelectWeapon* e) {
    if (e == nullptr) return;
    _swordManager = gameObject().GetInChildren<BladeBall_SwordManager>(true);
    if (!_swordManager) return;
    // The id must be set before PlayerSword, which shows the model for the current id. The same id
    // later picks the slash and the burst.
    _swordManager->SetCurrentSwordId(e->id());
    _swordManager->PlayerSword();
}

void BladeBall_Player::CharacterRevive(Event_BladeBall_Revive*) {
    if (!_character) return;
    // Faces the avatar towards the world origin: from (3, 0, 0) the direction is (-1, 0, 0). The
    // event argument goes unused because the result screen posts null.
    const engine::Vector3 toMiddle = engine::Normalize(-transform().position());
    _character->Revive(_lastPos, engine::LookRotation(toMiddle));
}

void BladeBall_Player::Update() {
    ballInRange = BallInCone();
    // The cooldowns run on this clock, unscaled, so a frozen tutorial still lets the tap through.
    const float dt = engine::GetTime().unscaledDeltaTime();
    // The last step can leave the timer slightly below zero, so an attack is ready at zero or
    // less, not at exactly zero.
    if (clickTime > 0.0f) clickTime -= dt;
    if (skillTime > 0.0f) skillTime -= dt;
    // The buttons call Block and Skill, for fingers and the mouse alike; a desktop's mouse also
    // blocks with a left click in the arena and strikes with a right click anywhere.
    const engine::Input& input = engine::Input::Get();
    if (input.GetMouseButtonDown(engine::MouseButton::Left) && MouseOnArena()) Block();
    if (input.GetMouseButtonDown(engine::MouseButton::Right)) Skill();
}

bool BladeBall_Player::MouseOnArena() const {
    const engine::Finger* mouse = engine::Input::Get().FindFinger(engine::kMouseFinger);
    if (mouse == nullptr) return false;
    // Over a control or a view the click is theirs; only the look area lies over the arena.
    engine::GameObject* hit = engine::UiSystem::Get().HitTest(mouse->position);
    const Player* owner = player ? player.Get() : Player::Instance();
    const PlayerGUI* gui = owner ? owner->gui() : nullptr;
    return hit == nullptr || (gui != nullptr && hit == gui->objLook());
}

bool BladeBall_Player::BallInCone() const {
    if (!_ball || !_ball->targetsPlayer()) return false;
    const engine::Vector3 chest = transform().position() + kChest;
    const engine::Vector3 ballAt = _ball->transform().position();
    // A distance test against the ball's centre comes first, as it is cheaper than the overlap
    // query below.
    if (engine::Distance(ballAt, chest) > atkRange) return false;
    bool touching = false;
    for (engine::Collider* c : engine::Physics::OverlapSphere(chest, atkRange))
        if (&c->gameObject() == &_ball->gameObject()) touching = true;
    if (!touching) return false;
    // Measured from the avatar's origin, not the chest, so height counts in the angle: a ball at
    // chest height 2 m ahead gives atan(1/2), about 26.6 degrees, inside the 37.5 that half of 75
    // allows.
    const engine::Vector3 toBall = ballAt - transform().position();
    const engine::Vector3 forward = transform().forward();
    // Too short a vector has no usable direction, so the angle counts as zero and the ball as in
    // front.
    const bool degenerate = glm::length(toBall) <= 1e-5f || glm::length(forward) <= 1e-5f;
    const float angle = degenerate ? 0.0f : engine::Angle(forward, toBall);
    return angle < atkAngle * 0.5f;
}

// Null without a sword manager or when the id has no entry, so the events that carry it may hold a
// null effect.
engine::Template* BladeBall_Player::Burst() const {
    return _swordManager ? _swordManager->SetExplosionById() : nullptr;
}

void BladeBall_Player::Swing() {
    if (_charAnim) _charAnim->PlayBlock();
    // Fetched again on each swing, so a newly chosen sword shows its own slash from the next one.
    if (_swordManager) _vfxSlash = _swordManager->SetSlashById();
    Play(_slash);
    Spawn(_vfxSlash.Get(), transform());
}

void BladeBall_Player::Block() {
    if (clickTime > 0.0f || !_gameStart) return;
    clickTime = blockCooldown;
    Swing();
    // Tested afresh because buttons and the tutorial call Block outside Update. Passing it also
    // proves _ball is set for the lines below.
    if (!BallInCone()) return;  // a swing at nothing still costs its cooldown
    Play(_atkSfx);
    // This flag is separate from targetsPlayer, which the cone test reads. When set, the ball goes
    // back to preTarget; otherwise a random target is asked for, with this avatar's transform
    // passed along. Clearing it before the post keeps a handler's own change from being
    // overwritten.
    if (_ball->targetPlayer()) {
        _ball->SetTargetPlayer(false);
        StaticBus<Event_BladeBall_Target>::Post(Event_BladeBall_Target(_ball->preTarget(), Burst()));
    } else {
        StaticBus<Event_BladeBall_TargetRandom>::Post(Event_BladeBall_TargetRandom(&transform(), Burst()));
    }
}

void BladeBall_Player::Skill() {
    if (skillTime > 0.0f || !_gameStart) return;
    skillTime = skillCooldown;
    Swing();
    const engine::Vector3 start = transform().position();
    const engine::Vector3 forward = transform().forward();
    // Not awaited: the move goes on over later frames while the strike below is judged now.
    MoveForwardOverTime(DashEnd(start, forward), dashDuration);
    StaticBus<Event_BladeBall_Skill>::Post(Event_BladeBall_Skill(skillCooldown));
    // The strike is judged where the full dash would end, on the floor, whatever stops the
    // avatar on the way.
    const engine::Vector3 strikeAt = start + forward * dashDistance;
    // Neither the ball's target nor the cone matters here. Starting at the origin and facing +z,
    // strikeAt is (0, 0, 4); a ball at (0, 1, 6) is about 2.24 m away and is struck at a range of
    // 2.5.
    if (_ball && engine::Distance(_ball->transform().position(), strikeAt) <= atkRange) {
        Play(_atkSfx);
        StaticBus<Event_BladeBall_SkillTarget>::Post(Event_BladeBall_SkillTarget(Burst()));
    }
}

engine::Vector3 BladeBall_Player::DashEnd(const engine::Vector3& start, const engine::Vector3& forward) const {
    // Nobody dashes out of the arena: a wall ahead shortens the dash.
    float distance = dashDistance;
    engine::RaycastHit hit;
    // The ray reaches past the dash by the clearance, 4.45 m for a 4 m dash, to catch walls just
    // beyond its end. A wall at 4.2 m shortens the dash to 3.75 m; one at 0.3 m gives zero, never
    // a step backwards.
    if (engine::Physics::Raycast(start + kChest, forward, hit, dashDistance + kDashClearance, _solidMask,
                                 engine::QueryTriggerInteraction::Ignore))
        distance = std::max(0.0f, hit.distance - kDashClearance);
    return start + forward * distance;
}

engine::Task<> BladeBall_Player::MoveForwardOverTime(engine::Vector3 end, float duration) {
    const engine::Vector3 start = transform().position();
    auto* motor = _character ? _character->motor() : nullptr;
    float elapsed = 0.0f;
    // A duration of zero skips the loop, so the division never sees it, and the avatar goes
    // straight to the end.
    while (elapsed < duration) {
        const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Interpolated from the fixed start, not the current position, so other movement during
        // the dash is overwritten.
        if (motor) motor->SetPosition(start + (end - start) * k, true);
        // The step's length, not the frame's, as the dash has always been timed.
        elapsed += engine::GetTime().fixedDeltaTime();
        co_await engine::NextFrame();
    }
    // Inside the loop k stays below 1, so this last step is what reaches the end exactly.
    if (motor) motor->SetPosition(end, true);
}

void BladeBall_Player::OnTriggerEntered(engine::Collider& other) {
    // Touching the ball is harmless unless it is aimed at the player.
    if (!_ball || &other.gameObject() != &_ball->gameObject() || !_ball->targetsPlayer()) return;
    if (_character) _character->Die();
    _ball->Respawn();
    // Kept for CharacterRevive, which puts the avatar back here.
    _lastPos = transform().position();
}

}  // namespace Game
