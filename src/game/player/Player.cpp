/*
 * Joins the avatar to the HUD, the camera and the rest of the scene. Bus events for boosters and
 * skins come in and are applied to the avatar; its deaths and revivals go out as bus events. Size
 * travels both ways between the avatar and the slider. Bus subscriptions last from Awake to
 * OnDestroy, while the avatar's and slider's own events are joined in Start.
 */
#include "game/player/Player.h"

#include "engine/core/GameObject.h"
#include "framework/modules/Vibration.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterScale.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerGUIScale.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

using Booster = LFramework::StaticBus<Event_Booster>;
using SkinChanged = LFramework::StaticBus<Event_Player_SkinChanged>;

void Player::Awake() {
    MonoSingleton::Awake();
    Booster::Subscribe(this, &Player::OnBooster);
    SkinChanged::Subscribe(this, &Player::OnSkinChanged);
}

void Player::OnDestroy() {
    MonoSingleton::OnDestroy();
    Booster::Unsubscribe(this, &Player::OnBooster);
    SkinChanged::Unsubscribe(this, &Player::OnSkinChanged);
}

void Player::Start() {
    Character& avatar = *_character;
    avatar.eventRevive.Add(this, &Player::OnCharacterRevive);
    avatar.eventDie.Add(this, &Player::OnCharacterDie);
    if (CharacterScale* scale = avatar.scale()) scale->eventScaleChanged.Add(this, &Player::OnCharacterScaleChanged);
    LoadCurrentSkin();
    if (_guiScale) _guiScale->eventValueChanged.Add(this, &Player::OnSliderChanged);
}

void Player::Update() {
    // The gauge is refreshed every frame, whether or not a jetpack is in use; SetJump and
    // SetJetpack decide if it is seen.
    if (CharacterKC* controller = _character->controller()) _gui->SetJetPackFuel(controller->jetPackFuel());
}

void Player::LoadCurrentSkin() {
    if (CharacterRenderer* renderer = _character->rendererComp())
        renderer->LoadSkin(FactoryCharacter::GetSkinCurrent());
}

void Player::OnSkinChanged(Event_Player_SkinChanged*) { LoadCurrentSkin(); }

void Player::OnCharacterDie() {
    LFramework::StaticBus<Event_Player_Die>::Post(Event_Player_Die(_character.Get()));
    LFramework::Vibration::Vibrate(LFramework::VibrationType::ImpactMedium);
}

void Player::OnCharacterRevive() {
    LFramework::StaticBus<Event_Player_Revive>::Post(Event_Player_Revive(_character.Get()));
}

// Setting the slider can lead back through OnSliderChanged to SetScale, and from there to this
// method. The round ends when a value that has not changed raises no further event.
void Player::OnCharacterScaleChanged(float scale) {
    if (_cameraManager && _cameraManager->cameraThirdPerson()) _cameraManager->cameraThirdPerson()->Zoom(scale);
    if (_guiScale) _guiScale->SetValue(scale);
}

void Player::OnSliderChanged(float scale) {
    if (CharacterScale* size = _character->scale()) size->SetScale(scale);
}

void Player::OnBooster(Event_Booster* event) {
    // A missing event counts as the end of a booster: the HUD returns to jump mode and the avatar
    // drops whatever it had.
    if (!event || !event->isActive()) {
        _gui->SetJump();
        _character->DeactiveBooster();
        return;
    }
    const BoosterConfig* config = event->config();
    // An active event without a config changes nothing, so a booster already running stays as it
    // is.
    if (config == nullptr) return;
    const BoosterType type = config->type();
    _character->ActiveBooster(type);
    // Shoes still use the jump button; every other booster type gets the jetpack button and the
    // fuel gauge.
    if (type == BoosterType::Shoes) {
        _gui->SetJump();
    } else {
        _gui->SetJetpack();
    }
}

void Player::SetEnabled(bool enabled) {
    _character->gameObject().SetActive(enabled);
    _gui->gameObject().SetActive(enabled);
    _control->SetEnabled(enabled);
}

void Player::SetEnabledScale(bool enabled) {
    // The slider is optional, unlike the three parts that SetEnabled switches.
    if (_guiScale) _guiScale->SetEnabled(enabled);
}

}  // namespace Game
