#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/MonoCached.h"
#include "framework/ui/UIButtons.h"

namespace Game {

struct SettingsFields {
    engine::Ref<engine::RectTransform> _panel;
    engine::Ref<engine::GameObject> _objHome;  // carries a button
};

/// The settings view. On the home screen it has no home button and a shorter panel.
class Settings final : public LFramework::MonoCached, private SettingsFields {
public:
    using Fields = SettingsFields;
    static constexpr float kPanelHeightHome = 385.0f;
    static constexpr float kPanelHeightPlay = 495.0f;

    Settings() = default;
    explicit Settings(Fields fields) : SettingsFields(std::move(fields)) {}

    void Start() override;
    void BtnHome_OnClick();
};

struct SettingsToggleFields {
    enum class Type { Music = 0, Sound = 1, Vibration = 2 };
    engine::Ref<engine::GameObject> _objOn;
    engine::Ref<engine::GameObject> _objOff;
    Type _type = Type::Music;
};

/// One switch of the settings view over a saved setting. Volumes are only ever 0 or 1.
class SettingsToggle final : public LFramework::UIButtonBase, private SettingsToggleFields {
public:
    using Fields = SettingsToggleFields;
    using Type = SettingsToggleFields::Type;
    SettingsToggle() = default;
    explicit SettingsToggle(Fields fields) : SettingsToggleFields(std::move(fields)) {}

    [[nodiscard]] bool _isOn() const;
    void Set_isOn(bool on);
    void UpdateUI();

    void Awake() override;
    void Button_OnClick() override;
};

}  // namespace Game
