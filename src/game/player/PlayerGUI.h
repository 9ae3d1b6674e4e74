#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class GameObject;
class Image;
class Joystick;
}  // namespace engine

namespace Game {

struct PlayerGUIFields {
    engine::Ref<engine::GameObject> _objJump{};         // the action button's look in jump mode
    engine::Ref<engine::GameObject> _objJetPack{};      // ... and in jetpack mode
    engine::Ref<engine::GameObject> _objJetPackFuel{};  // the fuel gauge
    engine::Ref<engine::GameObject> _objMove{};         // the joystick's area
    engine::Ref<engine::GameObject> _objLook{};         // the camera drag area, with a UIPointerDrag
    engine::Ref<engine::GameObject> _objAction{};       // the action button, a UIPointerClick on it or within
    engine::Ref<engine::GameObject> _objBlock{};        // the blade games' block button
    engine::Ref<engine::GameObject> _objSkill{};        // ... and their skill button
};

/// The player's HUD: the joystick, the drag area and the action button in its two looks.
class PlayerGUI final : public LFramework::MonoCached, private PlayerGUIFields {
public:
    using Fields = PlayerGUIFields;
    explicit PlayerGUI(Fields fields = {}) : PlayerGUIFields(std::move(fields)) {}

    [[nodiscard]] engine::GameObject* objMove() const noexcept { return _objMove.Get(); }
    [[nodiscard]] engine::GameObject* objLook() const noexcept { return _objLook.Get(); }
    [[nodiscard]] engine::GameObject* objAction() const noexcept { return _objAction.Get(); }
    [[nodiscard]] engine::GameObject* objBlock() const noexcept { return _objBlock.Get(); }
    [[nodiscard]] engine::GameObject* objSkill() const noexcept { return _objSkill.Get(); }
    /// Looked up on the joystick area whenever the cached one is gone.
    [[nodiscard]] engine::Joystick* joystickMove();

    void Start() override { SetJump(); }

    void SetJump();
    void SetJetpack();
    /// Hides the action button, for the course that has no jumping.
    void DisableJump();
    /// 0..1; below 0 shows empty.
    void SetJetPackFuel(float progress);

private:
    engine::Ref<engine::Joystick> _joystickMove;
    engine::Ref<engine::Image> _imgJetPackFuelProgress;
};

}  // namespace Game
