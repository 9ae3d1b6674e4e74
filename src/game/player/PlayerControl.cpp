#include "game/player/PlayerControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/ui/Joystick.h"
#include "game/camera/CameraManager.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "game/player/UIPointerRelays.h"

namespace Game {

void PlayerControl::Awake() { _player = gameObject().Get<Player>(); }

void PlayerControl::Start() {
    _useMobileControl = true;
    Player& player = *_player;
    player.character()->eventDie.Add(this, &PlayerControl::OnCharacterDie);
    if (auto* look = player.gui()->objLook()->Get<UIPointerDrag>()) {
        look->eventDrag.Add(this, &PlayerControl::OnLookDrag);
        look->eventDragEnd.Add(this, &PlayerControl::OnLookDragEnd);
    }
    if (auto* action = player.gui()->objAction()->Get<UIPointerClick>()) {
        action->eventDown.Add(this, &PlayerControl::OnActionDown);
        action->eventUp.Add(this, &PlayerControl::OnActionUp);
    }
}

void PlayerControl::Update() { UpdateCharacterInput(); }

void PlayerControl::LateUpdate() { UpdateCameraInput(); }

void PlayerControl::OnApplicationFocus(bool) {
    // Whatever was held when focus went is not held any more: no stuck run, jump or thrust.
    _input.Reset();
    _inputActionDown = false;
    _inputActionConsumed = true;
}

void PlayerControl::UpdateCharacterInput() {
    Player& player = *_player;
    if (engine::Joystick* stick = player.gui()->joystickMove()) {
        _inputMoveX = stick->horizontal();
        _inputMoveY = stick->vertical();
    }
    _input.moveAxisForward = _inputMoveY;
    _input.moveAxisRight = _inputMoveX;
    if (player.character()->boosterJetpackEnabled()) {
        _input.jumpDown = false;
        _input.jetpackDown = _inputActionDown;  // held: thrust
    } else {
        _input.jetpackDown = false;
        _input.jumpDown = !_inputActionConsumed;  // one frame per press, however long it is held
        _inputActionConsumed = true;
    }
    if (engine::Transform* camera = player.cameraManager()->cameraTransform())
        _input.cameraRotation = camera->rotation();
    if (CharacterKC* controller = player.character()->controller()) controller->SetInputs(_input);
}

void PlayerControl::UpdateCameraInput() {
    const engine::Vector2 look{_inputLookX, _inputLookY};
    _inputLookX = 0.0f;
    _inputLookY = 0.0f;
    _player->cameraManager()->UpdateInput({look.x * _lookSensitive, look.y * _lookSensitive, 0.0f});
}

void PlayerControl::OnActionDown() {
    _inputActionDown = true;
    _inputActionConsumed = false;
}

void PlayerControl::OnActionUp() { _inputActionDown = false; }

void PlayerControl::OnLookDrag(const engine::PointerEventData& e) {
    const float dpi = engine::AppStore<engine::Display>().dpi();
    _inputLookX = e.delta.x / dpi;
    _inputLookY = e.delta.y / dpi;
}

void PlayerControl::OnLookDragEnd(const engine::PointerEventData&) {
    _inputLookX = 0.0f;
    _inputLookY = 0.0f;
}

}  // namespace Game
