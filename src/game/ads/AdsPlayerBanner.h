#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game {

struct AdsPlayerBannerFields {
    bool _isShow = true;  // whether this scene wants the banner
};

/// Shows or hides the banner for its scene, and follows the saved banner switch.
class AdsPlayerBanner final : public engine::Component, private AdsPlayerBannerFields {
public:
    using Fields = AdsPlayerBannerFields;
    AdsPlayerBanner() = default;
    explicit AdsPlayerBanner(Fields fields) : AdsPlayerBannerFields(fields) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(bool bannerEnabled);
    engine::ListenerId _listener = 0;
};

}  // namespace Game
