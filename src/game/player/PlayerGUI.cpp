/*
 * Switches the HUD between its jump and jetpack looks and drives the fuel gauge. Parts that are
 * not assigned are skipped, and the joystick and gauge image are found on first use and then
 * cached.
 */
#include "game/player/PlayerGUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace Game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

engine::Joystick* PlayerGUI::joystickMove() {
    if (!_joystickMove && _objMove) _joystickMove = _objMove->GetInChildren<engine::Joystick>(true);
    return _joystickMove.Get();
}

void PlayerGUI::SetJump() {
    Show(_objJump, true);
    Show(_objJetPack, false);
    Show(_objJetPackFuel, false);
}

void PlayerGUI::SetJetpack() {
    Show(_objJetPack, true);
    Show(_objJetPackFuel, true);
    Show(_objJump, false);
}

// Neither SetJump nor SetJetpack touches this object, so a later booster change does not bring the
// button back.
void PlayerGUI::DisableJump() { Show(_objAction, false); }

void PlayerGUI::SetJetPackFuel(float progress) {
    // The gauge's first child must carry the fill image; until one is found, each call looks again
    // and shows nothing.
    if (!_imgJetPackFuelProgress && _objJetPackFuel && _objJetPackFuel->transform().childCount() > 0) {
        _imgJetPackFuelProgress = _objJetPackFuel->transform().GetChild(0).gameObject().Get<engine::Image>();
    }
    if (_imgJetPackFuelProgress) _imgJetPackFuelProgress->SetFillAmount(progress);
}

}  // namespace Game
