/*
 * Turns a click into a rewarded ad; its callback holds the event weakly, so destroying the button
 * first drops the skip.
 */
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"

#include "game/ads/AdsHelper.h"

namespace Game {

void EasyObby_GUI_StageSkip::Button_OnClick() {
    std::weak_ptr<engine::Event<>> skip = _eventSkip;
    AdsHelper::ShowRewarded(
        [skip](bool rewarded) {
            if (auto event = skip.lock(); event && rewarded) event->Raise();
        },
        AdsPlacement::EasyObby_Skip_Stage);
}

}  // namespace Game
