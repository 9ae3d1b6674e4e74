#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIButtons.h"
#include "game/ads/AdsPlacement.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Game {

class BoosterConfig;
class Event_Booster;

struct BoosterButtonFields {
    engine::Ref<engine::GameObject> _objAds{};  // the badge that invites an ad
    engine::Ref<engine::Image> _imgFill{};      // the countdown's fill
    engine::Ref<BoosterConfig> _config{};
    AdsPlacement _adsPlacement = AdsPlacement::Unset;
};

/// A HUD button that grants its booster for a while after a rewarded ad. While one booster runs,
/// the other booster buttons hide.
class BoosterButton final : public LFramework::UIButtonBase, private BoosterButtonFields {
public:
    using Fields = BoosterButtonFields;
    explicit BoosterButton(Fields fields = {}) : BoosterButtonFields(std::move(fields)) {}

    void Awake() override;
    void Start() override { ResetLook(); }
    void OnDestroy() override;
    void Button_OnClick() override;

    [[nodiscard]] bool running() const;

private:
    void ResetLook();
    void StartCountdown();
    void OnBooster(Event_Booster* event);

    engine::Tween _tween;  // the running countdown
};

}  // namespace Game
