/*
 * Drives the settings panel and its on/off switches. The panel picks its layout once, at Start,
 * from the active scene. Each switch keeps no state of its own: it reads the saved setting, writes
 * the opposite value back and redraws from what is then stored.
 */
#include "game/settings/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/scene/SceneLoader.h"
#include "game/data/DataSettings.h"
#include "game/data/GameConstants.h"

namespace Game {

void Settings::Start() {
    const bool home = engine::Application::Current().scenes().GetActiveScene().buildIndex == GameConstants::sceneHome;
    if (_objHome) {
        _objHome->SetActive(!home);
        // Wired even on the home screen, where the object has just been hidden.
        if (auto* button = _objHome->Get<engine::Button>()) button->onClick.Add(this, &Settings::BtnHome_OnClick);
    }
    if (_panel) _panel->SetHeight(home ? kPanelHeightHome : kPanelHeightPlay);
}

void Settings::BtnHome_OnClick() { LFramework::SceneLoaderHelper::Load(GameConstants::sceneHome); }

bool SettingsToggle::_isOn() const {
    switch (_type) {
        case Type::Music:
            // Any level above zero counts as on, so a stored 0.4 would show as on and the next
            // press would write 0.
            return DataSettings::musicVolume().value() > 0.0f;
        case Type::Sound:
            return DataSettings::soundVolume().value() > 0.0f;
        case Type::Vibration:
            return DataSettings::vibration().value();
    }
    // Reached only when _type holds a value outside the three enumerators.
    return false;
}

void SettingsToggle::Set_isOn(bool on) {
    switch (_type) {
        case Type::Music:
            // Switching back on writes full volume; the level before muting is not remembered.
            DataSettings::musicVolume().SetValue(on ? 1.0f : 0.0f);
            break;
        case Type::Sound:
            DataSettings::soundVolume().SetValue(on ? 1.0f : 0.0f);
            break;
        case Type::Vibration:
            DataSettings::vibration().SetValue(on);
            break;
    }
}

void SettingsToggle::UpdateUI() {
    const bool on = _isOn();
    if (_objOn) _objOn->SetActive(on);
    if (_objOff) _objOff->SetActive(!on);
}

void SettingsToggle::Awake() {
    // The override replaces the base method, so the base's own set-up has to be called explicitly.
    UIButtonBase::Awake();
    UpdateUI();
}

void SettingsToggle::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    Set_isOn(!_isOn());
    // Must follow the write, because the redraw reads the saved value again.
    UpdateUI();
}

}  // namespace Game
