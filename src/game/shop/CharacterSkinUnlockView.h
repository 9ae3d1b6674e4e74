#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

struct CharacterSkinUnlockViewFields {
    engine::Ref<engine::Image> _imgSkinBackground;
    engine::Ref<engine::Image> _imgSkinProgress;  // filled by the progress
    engine::Ref<engine::Text> _txtProgress;
    engine::Ref<engine::Button> _btnUnlockNow;
    engine::Ref<engine::Button> _btnUnlock;
    engine::Ref<engine::Button> _btnClose;
    int _unlockProgress = 5;    // percent earned per showing
    float _unlockDelay = 1.0f;  // seconds before the bar moves
    float _unlockDuration = 0.5f;
    engine::Ease _unlockEase = engine::Ease::OutSine;
};

/// The popup that course checkpoints push: each showing earns 5 % of a locked skin, and a rewarded
/// ad unlocks it at once. It closes itself when no skin is left to earn.
class CharacterSkinUnlockView final : public engine::Component, private CharacterSkinUnlockViewFields {
public:
    using Fields = CharacterSkinUnlockViewFields;
    CharacterSkinUnlockView() = default;
    explicit CharacterSkinUnlockView(Fields fields) : CharacterSkinUnlockViewFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;
    void BtnUnlock_OnClick();
    void BtnClose_OnClick();

    /// Unlocks and wears the skin, and saves the block at once: what an ad earned is kept even
    /// when its answer comes after the view has gone.
    static void UnlockAndWear(const std::string& skinName);

private:
    void Animate(int start, int end);
    void ShowProgress(int percent);
    void CloseView();

    engine::Sequence _sequence;
};

}  // namespace Game
