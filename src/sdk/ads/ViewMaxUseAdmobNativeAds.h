#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace Quoril {

struct ViewMaxUseAdmobNativeAdsFields {
    engine::Ref<engine::Button> btnClose;
};

/// The frame of a native ad with its close button, placed hidden. The SDK shows no native ads, so
/// nothing drives the view and it does nothing of its own.
class ViewMaxUseAdmobNativeAds final : public engine::Component, private ViewMaxUseAdmobNativeAdsFields {
public:
    using Fields = ViewMaxUseAdmobNativeAdsFields;
    explicit ViewMaxUseAdmobNativeAds(Fields fields) : ViewMaxUseAdmobNativeAdsFields(std::move(fields)) {}

    [[nodiscard]] static ViewMaxUseAdmobNativeAds* INSTANCE();

    void Awake() override;
    void OnDestroy() override;
};

/// Builds the view, hidden: a card with room for the ad and a close button in its corner.
ViewMaxUseAdmobNativeAds& BuildViewMaxUseAdmobNativeAds();

}  // namespace Quoril
