/*
 * Passes drag input and player revivals on to the follow camera, and hands out the main camera's
 * transform. It listens on the static bus from Awake until OnDestroy, and a missing camera or
 * follow camera turns the calls into no-ops or null.
 */
#include "game/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "framework/patterns/StaticBus.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/character/CharacterEvents.h"

namespace Game {

void CameraManager::Awake() {
    LFramework::StaticBus<Event_Player_Revive>::Subscribe(this, &CameraManager::OnPlayerRevive);
}

void CameraManager::OnDestroy() {
    // The bus is static and outlives this object, so the handler registered in Awake must be
    // removed here.
    LFramework::StaticBus<Event_Player_Revive>::Unsubscribe(this, &CameraManager::OnPlayerRevive);
}

engine::Transform* CameraManager::cameraTransform() {
    if (!_cameraTransform) {
        if (engine::Camera* camera = _camera.Get()) _cameraTransform = &camera->transform();
    }
    return _cameraTransform.Get();
}

void CameraManager::UpdateInput(const engine::Vector3& input) {
    if (CameraThirdPerson* follow = _cameraThirdPerson.Get()) follow->UpdateInput(input);
}

void CameraManager::OnPlayerRevive(Event_Player_Revive* event) {
    Character* character = event ? event->character() : nullptr;
    CameraThirdPerson* follow = _cameraThirdPerson.Get();
    if (character == nullptr || follow == nullptr) return;
    const engine::Transform& avatar = character->transform();
    // This only stores the pose; the rig takes it in the follow camera's LateTick.
    follow->SetPositionAndRotation(avatar.TransformPoint(kReviveOffset), avatar.rotation());
}

}  // namespace Game
