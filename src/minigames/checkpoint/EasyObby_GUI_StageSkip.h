#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/ui/UIButtons.h"

namespace Game {

/// The stage-skip button of the course HUDs: a rewarded ad, and a skip once it pays out. The
/// event is shared with the ad's answer, which may come after the HUD has gone.
class EasyObby_GUI_StageSkip final : public LFramework::UIButtonBase {
public:
    [[nodiscard]] engine::Event<>& EventSkip() noexcept { return *_eventSkip; }
    void Button_OnClick() override;

private:
    std::shared_ptr<engine::Event<>> _eventSkip = std::make_shared<engine::Event<>>();
};

}  // namespace Game
