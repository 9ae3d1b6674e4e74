#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MonoCached.h"

namespace LFramework {
class View;
}

namespace Game {

struct TowerOfHell_Revive_CountdownFields {
    engine::Ref<engine::Text> _txtCountdown{};
    engine::Ref<engine::Image> _imgCountdown{};  // its fill shows the time left
    float _delay = 0.5f;                         // seconds before the count starts
    int _duration = 5;                           // seconds counted
};

/// The offer's clock. It runs on unscaled time, since the game stands still while the offer is up;
/// at zero it closes the offer, which then counts as refused.
class TowerOfHell_Revive_Countdown final : public LFramework::MonoCached, private TowerOfHell_Revive_CountdownFields {
public:
    using Fields = TowerOfHell_Revive_CountdownFields;
    explicit TowerOfHell_Revive_Countdown(Fields fields = {}) : TowerOfHell_Revive_CountdownFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override { Stop(); }
    void Stop() { _tween.Kill(); }

private:
    engine::Tween _tween;
    engine::Ref<LFramework::View> _view;
};

struct TowerOfHell_ReviveFields {
    engine::Ref<engine::Button> _btnRevive{};
    engine::Ref<engine::Button> _btnCancel{};
};

/// The revive offer after a long drop: a rewarded ad puts the player back on the saved checkpoint.
/// The game stands still (time scale 0) from its start until it is destroyed.
class TowerOfHell_Revive final : public LFramework::MonoCached, private TowerOfHell_ReviveFields {
public:
    using Fields = TowerOfHell_ReviveFields;
    explicit TowerOfHell_Revive(Fields fields = {}) : TowerOfHell_ReviveFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;

    void BtnRevive_OnClick();
    void BtnCancel_OnClick();

    /// Raised at the end of the close: true when the ad paid out.
    engine::Event<bool> eventRevive;

private:
    void View_OnCloseEnd();
    void Close();

    engine::Ref<LFramework::View> _view;
    engine::Ref<TowerOfHell_Revive_Countdown> _countdown;
    bool _isRevive = false;
};

}  // namespace Game
