#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "framework/core/MonoCached.h"
#include "game/character/CharacterKCInput.h"

namespace Game {

class Player;

struct PlayerControlFields {
    float _lookSensitive = 20.0f;  // camera axis input per inch dragged
};

/// Reads the on-screen joystick, the action button and the camera drag area, and feeds the
/// avatar's controller every frame and the camera after it.
class PlayerControl final : public LFramework::MonoCached, private PlayerControlFields {
public:
    using Fields = PlayerControlFields;
    explicit PlayerControl(Fields fields = {}) : PlayerControlFields(fields) {}

    [[nodiscard]] bool useMobileControl() const noexcept { return _useMobileControl; }
    [[nodiscard]] const CharacterKCInputPlayer& input() const noexcept { return _input; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void UpdateCharacterInput();
    void UpdateCameraInput();
    void OnActionDown();
    void OnActionUp();
    void OnLookDrag(const engine::PointerEventData& e);
    void OnLookDragEnd(const engine::PointerEventData& e);
    void OnCharacterDie() { _input.Reset(); }

    bool _useMobileControl = false;
    engine::Ref<Player> _player;
    CharacterKCInputPlayer _input;
    bool _inputActionDown = false;
    bool _inputActionConsumed = true;
    float _inputLookX = 0.0f;  // inches dragged since the last late update
    float _inputLookY = 0.0f;
    float _inputMoveX = 0.0f;
    float _inputMoveY = 0.0f;
};

}  // namespace Game
