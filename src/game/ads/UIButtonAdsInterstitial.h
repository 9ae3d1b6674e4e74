#pragma once

#include "framework/ui/UIButtons.h"
#include "game/ads/AdsPlacement.h"

namespace Game {

struct UIButtonAdsInterstitialFields {
    AdsPlacement _placement = AdsPlacement::Unset;
};

/// A button that asks for an interstitial; whatever else it does is wired by its view.
class UIButtonAdsInterstitial final : public LFramework::UIButtonBase, private UIButtonAdsInterstitialFields {
public:
    using Fields = UIButtonAdsInterstitialFields;
    UIButtonAdsInterstitial() = default;
    explicit UIButtonAdsInterstitial(Fields fields) : UIButtonAdsInterstitialFields(fields) {}
    void Button_OnClick() override;
};

}  // namespace Game
