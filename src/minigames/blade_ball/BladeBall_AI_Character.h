#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/core/MonoCached.h"
#include "game/character/Character.h"
#include "minigames/blade_ball/BladeBallLevels.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_SwordManager.h"

#include "engine/animation/AnimatorController.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class Event_BladeBall_AiDie;
class Event_BladeBall_LevelStart;

struct BladeBall_AI_CharacterFields {
    AIType aiType = AIType::Normal_1;
    engine::Ref<engine::AnimatorController> _animator{};
    engine::Ref<LFramework::AudioConfig> _slash{};   // given, not played: opponents swing in silence
    engine::Ref<LFramework::AudioConfig> _atkSfx{};  // the hit
    engine::Ref<engine::Template> _vfxSlash{};       // the current sword's slash
};

/// An opponent's sword: it deflects every ball aimed at it while it has deflections left, and dies
/// on the next. Every other opponent's death refills it.
class BladeBall_AI_Character final : public LFramework::MonoCached, private BladeBall_AI_CharacterFields {
public:
    using Fields = BladeBall_AI_CharacterFields;
    BladeBall_AI_Character() = default;
    explicit BladeBall_AI_Character(Fields fields) : BladeBall_AI_CharacterFields(std::move(fields)) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEntered(engine::Collider& other) override;

    /// Draws the deflection budget of the type.
    void SetHit();
    void SetType(AIType type) { aiType = type; }
    void SetSounds(engine::Ref<LFramework::AudioConfig> slash, engine::Ref<LFramework::AudioConfig> hit) {
        _slash = std::move(slash);
        _atkSfx = std::move(hit);
    }
    void SetSlash(engine::Template* vfx) { _vfxSlash = vfx; }
    void SetAnimator(engine::AnimatorController* controller) { _animator = controller; }

    [[nodiscard]] AIType type() const noexcept { return aiType; }
    [[nodiscard]] int hit() const noexcept { return _hit; }
    [[nodiscard]] int hitBase() const noexcept { return _hitBase; }

    /// The budget range of each type, upper bound excluded.
    static constexpr int kBudgetMin[] = {1, 2, 3, 4, 5};
    static constexpr int kBudgetEnd[] = {2, 5, 6, 7, 8};

private:
    void Init(Event_BladeBall_LevelStart* e);
    void Respawn(Event_BladeBall_AiDie* e);
    void Deflect();

    engine::Ref<BladeBall_Ball> _ball;
    engine::Ref<Character> _character;
    engine::Ref<BladeBall_SwordManager> _swordManager;
    int _hitBase = 0;
    int _hit = 0;
};

}  // namespace Game
