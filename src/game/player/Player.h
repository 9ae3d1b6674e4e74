#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoSingleton.h"
#include "game/character/Character.h"

namespace Game {

class CameraManager;
class Character;
class Event_Booster;
class Event_Player_SkinChanged;
class PlayerControl;
class PlayerGUI;
class PlayerGUIScale;

struct PlayerFields {
    engine::Ref<Character> _character{};
    engine::Ref<CameraManager> _cameraManager{};
    engine::Ref<PlayerGUI> _gui{};
    engine::Ref<PlayerGUIScale> _guiScale{};
    engine::Ref<PlayerControl> _control{};
};

/// The scene's one player: its avatar, camera rig, HUD and controls. It tells the scene what
/// happens to the avatar, and applies boosters, skins and size changes to it.
class Player final : public LFramework::MonoSingleton<Player>, private PlayerFields {
public:
    using Fields = PlayerFields;
    explicit Player(Fields fields = {}) : PlayerFields(std::move(fields)) {}

    /// The avatar; a player object without one is a broken template, and asking for it throws.
    [[nodiscard]] Character* character() const { return &*_character; }
    [[nodiscard]] CameraManager* cameraManager() const noexcept { return _cameraManager.Get(); }
    [[nodiscard]] PlayerGUI* gui() const noexcept { return _gui.Get(); }
    [[nodiscard]] PlayerGUIScale* guiScale() const noexcept { return _guiScale.Get(); }
    [[nodiscard]] PlayerControl* control() const noexcept { return _control.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows or hides the avatar and the HUD and switches the controls, while a level loads or
    /// introduces itself.
    void SetEnabled(bool enabled);
    void SetEnabledScale(bool enabled);

protected:
    [[nodiscard]] bool _dontDestroyOnLoad() const override { return false; }

private:
    void LoadCurrentSkin();
    void OnBooster(Event_Booster* event);
    void OnSkinChanged(Event_Player_SkinChanged* event);
    void OnCharacterDie();
    void OnCharacterRevive();
    void OnCharacterScaleChanged(float scale);
    void OnSliderChanged(float scale);
};

}  // namespace Game
