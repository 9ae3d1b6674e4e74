#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/player/Player.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_SwordManager.h"

#include "engine/animation/AnimatorController.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class Event_BladeBall_LevelStart;
class Event_BladeBall_Revive;
class Event_BladeBall_SelectWeapon;

struct BladeBall_PlayerFields {
    engine::Ref<engine::AnimatorController> _bladeBallAc{};  // the sword clips, given at each round
    engine::Ref<Player> player{};
    float blockCooldown = 0.25f;                     // seconds between blocks, unscaled
    float skillCooldown = 7.0f;                      // seconds between dashes, unscaled
    float atkRange = 2.5f;                           // metres from the chest that a block or dash reaches
    float atkAngle = 75.0f;                          // degrees of the block cone, half each side of forward
    float dashDistance = 4.0f;                       // metres
    float dashDuration = 0.35f;                      // seconds
    int _solidMask = -1;                             // what stops a dash: the arena's walls
    engine::Ref<LFramework::AudioConfig> _slash{};   // the swing
    engine::Ref<LFramework::AudioConfig> _atkSfx{};  // the hit
};

/// The player's sword: the block that sends the ball on, and the dash that strikes it from afar.
class BladeBall_Player final : public LFramework::MonoCached, private BladeBall_PlayerFields {
public:
    using Fields = BladeBall_PlayerFields;
    BladeBall_Player() = default;
    explicit BladeBall_Player(Fields fields) : BladeBall_PlayerFields(std::move(fields)) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEntered(engine::Collider& other) override;

    void Block();
    void Skill();

    /// The ball is aimed at the player, near the chest and inside the cone in front.
    [[nodiscard]] bool BallInCone() const;
    [[nodiscard]] bool gameStart() const noexcept { return _gameStart; }
    [[nodiscard]] float range() const noexcept { return atkRange; }
    [[nodiscard]] float halfAngle() const noexcept { return atkAngle * 0.5f; }
    [[nodiscard]] float blockCooldownLeft() const noexcept { return clickTime; }
    [[nodiscard]] float skillCooldownLeft() const noexcept { return skillTime; }
    [[nodiscard]] engine::Vector3 lastPos() const noexcept { return _lastPos; }

private:
    void Init(Event_BladeBall_LevelStart* e);
    void SelectWeapon(Event_BladeBall_SelectWeapon* e);
    void CharacterRevive(Event_BladeBall_Revive* e);
    void BindButtons();
    [[nodiscard]] bool MouseOnArena() const;
    void Swing();
    [[nodiscard]] engine::Template* Burst() const;
    [[nodiscard]] engine::Vector3 DashEnd(const engine::Vector3& start, const engine::Vector3& forward) const;
    engine::Task<> MoveForwardOverTime(engine::Vector3 end, float duration);

    engine::Ref<Character> _character;
    engine::Ref<CharacterAnimator> _charAnim;
    engine::Ref<BladeBall_Ball> _ball;
    engine::Ref<BladeBall_SwordManager> _swordManager;
    engine::Ref<engine::Template> _vfxSlash;
    bool _gameStart = false;
    bool ballInRange = false;  // the block condition, recomputed every frame
    float clickTime = 0.0f;    // block cooldown left, seconds
    float skillTime = 0.0f;    // skill cooldown left, seconds
    engine::Vector3 _lastPos{0.0f};
};

}  // namespace Game
