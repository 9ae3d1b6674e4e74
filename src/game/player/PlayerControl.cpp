/*
 * Collects touch input from HUD events and hands it on once per frame. Pointer events only store
 * values; Update turns the stick and button state into the controller's input, and LateUpdate
 * passes the look movement to the camera. The action button serves two modes, so a press is kept
 * both as a held state for thrust and as an unconsumed press for jumping.
 */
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

// The player is looked up on this same object, and Start and the updates rely on finding it.
void PlayerControl::Awake() { _player = gameObject().Get<Player>(); }

void PlayerControl::Start() {
    _useMobileControl = true;
    Player& player = *_player;
    if (Character* avatar = player.character()) avatar->eventDie.Add(this, &PlayerControl::OnCharacterDie);
    PlayerGUI* gui = player.gui();
    if (gui == nullptr) return;
    if (engine::GameObject* area = gui->objLook(); area != nullptr) {
        if (auto* look = area->Get<UIPointerDrag>()) {
            look->eventDrag.Add(this, &PlayerControl::OnLookDrag);
            look->eventDragEnd.Add(this, &PlayerControl::OnLookDragEnd);
        }
    }
    if (engine::GameObject* button = gui->objAction(); button != nullptr) {
        // The finger's catcher may be a face laid over the button rather than the button itself.
        if (auto* action = button->GetInChildren<UIPointerClick>(true)) {
            action->eventDown.Add(this, &PlayerControl::OnActionDown);
            action->eventUp.Add(this, &PlayerControl::OnActionUp);
        }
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
    Character* avatar = player.character();
    PlayerGUI* gui = player.gui();
    if (avatar == nullptr || gui == nullptr) return;
    // Without a joystick the last axis values stay in use.
    if (engine::Joystick* stick = gui->joystickMove()) {
        _inputMoveX = stick->horizontal();
        _inputMoveY = stick->vertical();
    }
    _input.moveAxisForward = _inputMoveY;
    _input.moveAxisRight = _inputMoveX;
    if (avatar->boosterJetpackEnabled()) {
        _input.jumpDown = false;
        _input.jetpackDown = _inputActionDown;  // held: thrust
    } else {
        _input.jetpackDown = false;
        // A press clears the consumed flag, so the next frame sends jumpDown true and the one
        // after it false. A tap that begins and ends between two frames still jumps, since the
        // release leaves this flag alone.
        _input.jumpDown = !_inputActionConsumed;  // one frame per press, however long it is held
        _inputActionConsumed = true;
    }
    if (CameraManager* cameras = player.cameraManager()) {
        // With no camera transform, the previous rotation stays in the input.
        if (engine::Transform* camera = cameras->cameraTransform()) _input.cameraRotation = camera->rotation();
    }
    if (CharacterKC* controller = avatar->controller()) controller->SetInputs(_input);
}

void PlayerControl::UpdateCameraInput() {
    const engine::Vector2 look{_inputLookX, _inputLookY};
    // Cleared once read, even when there is no camera manager; otherwise a finger resting after a
    // drag would keep turning the view.
    _inputLookX = 0.0f;
    _inputLookY = 0.0f;
    if (CameraManager* cameras = _player->cameraManager()) {
        cameras->UpdateInput({look.x * _lookSensitive, look.y * _lookSensitive, 0.0f});
    }
}

void PlayerControl::OnActionDown() {
    _inputActionDown = true;
    _inputActionConsumed = false;
}

void PlayerControl::OnActionUp() { _inputActionDown = false; }

void PlayerControl::OnLookDrag(const engine::PointerEventData& e) {
    const float dpi = engine::AppStore<engine::Display>().dpi();
    // Dividing by the dpi makes the same finger travel turn the camera equally on any screen: 80
    // pixels at 160 dpi are 0.5 inch, which the default sensitivity of 20 turns into an axis input
    // of 10.
    _inputLookX = e.delta.x / dpi;
    _inputLookY = e.delta.y / dpi;
}

void PlayerControl::OnLookDragEnd(const engine::PointerEventData&) {
    _inputLookX = 0.0f;
    _inputLookY = 0.0f;
}

}  // namespace Game
