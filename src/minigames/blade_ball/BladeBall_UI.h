#pragma once

#include <vector>
#include "engine/ui/Image.h"
#include "game/player/UIPointerRelays.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/BladeBall_Player.h"

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"
#include "game/ads/AdsPlacement.h"

#include "engine/ui/CanvasRenderer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game {

class Event_BladeBall_Skill;

struct BladeBall_WeaponSelectFields {
    engine::Ref<UIPointerClick> _btn_nothanks{};
    engine::Ref<UIPointerClick> _btn_option1{};
    engine::Ref<UIPointerClick> _btn_option2{};
    std::vector<engine::Sprite> sprites{};  // by sword id; 1 to 7 are offered
    AdsPlacement _adsPlacement = AdsPlacement::BladeBall_Select_Weapon;
};

/// The offer before a match: two swords for a rewarded ad each, or no thanks. Only the first
/// choice counts: once one is made, the buttons pop out and further presses do nothing.
class BladeBall_WeaponSelect final : public LFramework::MonoCached, private BladeBall_WeaponSelectFields {
public:
    using Fields = BladeBall_WeaponSelectFields;
    static constexpr int kFirstOffered = 1;
    static constexpr int kOfferedEnd = 8;  // excluded
    static constexpr float kOptionsDelay = 1.0f;
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr float kPopDuration = 0.5f;

    BladeBall_WeaponSelect() = default;
    explicit BladeBall_WeaponSelect(Fields fields) : BladeBall_WeaponSelectFields(std::move(fields)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SelectOption1();
    void SelectOption2();
    void NoThankClick();

    [[nodiscard]] int a() const noexcept { return _a; }
    [[nodiscard]] int b() const noexcept { return _b; }
    [[nodiscard]] bool chosen() const noexcept { return _chosen; }

private:
    void Select(int id);
    void Choose(int id);
    void PopOut();
    void Pop(UIPointerClick* button, float delay);

    engine::Ref<BladeBall_Manager> _manager;
    std::vector<engine::Tween> _tweens;
    int _a = 1;
    int _b = 2;
    bool _chosen = false;  // a choice is made or its ad is on its way
    bool _asking = false;  // a rewarded ad is showing for an option
};

struct BladeBall_TutorialFields {
    engine::Ref<engine::Transform> _ball{};
    engine::Ref<BladeBall_Player> _player{};
    engine::Ref<engine::GameObject> _canvas{};  // the tap prompt
    engine::Ref<UIPointerClick> _click{};       // its tap area
};

/// The first match's lesson: time stops as the ball reaches the player, until a tap blocks it.
class BladeBall_Tutorial final : public LFramework::MonoCached, private BladeBall_TutorialFields {
public:
    using Fields = BladeBall_TutorialFields;
    static constexpr float kSlowDown = 0.05f;  // seconds, unscaled

    BladeBall_Tutorial() = default;
    explicit BladeBall_Tutorial(Fields fields) : BladeBall_TutorialFields(std::move(fields)) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Block();

private:
    /// Bound to the token, which also holds this component: the tap or the component's end stops it.
    static engine::Task<> SlowDown(engine::CancellationToken token, float duration);

    engine::CancellationSource _slowing;
    bool _frozen = false;
};

/// The skill button's cooldown fill, on game time.
class BladeBall_UI_SkillButton final : public LFramework::MonoCached {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSkill(Event_BladeBall_Skill* e);
    engine::Task<> Drain(float cooldown);

    engine::Ref<engine::Image> _image;
};

/// A slot of the weapon offer; its look is all content.
class BladeBall_UI_OptionWeapon final : public LFramework::MonoCached {};

}  // namespace Game
