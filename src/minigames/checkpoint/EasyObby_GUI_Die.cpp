/*
 * Runs the death view's two buttons and its portrait. Each handler requests its ad first and then
 * closes the view without waiting for the ad's result. Only a rewarded ad raises the skip.
 */
#include "minigames/checkpoint/EasyObby_GUI_Die.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "game/skins/CharacterSkinConfig.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

void EasyObby_GUI_Die::Start() {
    if (_btnSkipStage) _btnSkipStage->onClick.Add(this, &EasyObby_GUI_Die::BtnSkipStage_OnClick);
    if (_btnCancel) {
        _btnCancel->onClick.Add(this, &EasyObby_GUI_Die::BtnCancel_OnClick);
        if (auto* caption = _btnCancel->gameObject().GetInChildren<engine::Text>()) caption->SetText("Continue");
    }
    if (_imgCharacter) {
        // With no current skin the image keeps the sprite it already has.
        if (CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent()) _imgCharacter->SetSprite(skin->thumbnail());
    }
}

void EasyObby_GUI_Die::BtnSkipStage_OnClick() {
    // The lambda captures this copy, not the view, so the event and its listeners outlive the
    // Close() below.
    std::shared_ptr<engine::Event<>> skip = _eventSkip;
    AdsHelper::ShowRewarded(
        [skip](bool rewarded) {
            if (rewarded) skip->Raise();
        },
        AdsPlacement::EasyObby_Skip_Stage);
    Close();
}

void EasyObby_GUI_Die::BtnCancel_OnClick() {
    AdsHelper::ShowInterstitial(AdsPlacement::EasyObby_Die);
    Close();
}

void EasyObby_GUI_Die::Close() {
    if (auto* view = gameObject().Get<LFramework::View>()) view->Close();
}

}  // namespace Game
