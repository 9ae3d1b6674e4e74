#pragma once

#include "framework/data/LDataBlock.h"
#include "framework/data/LValue.h"

namespace Game {

/// The three ad switches. Turning interstitials off removes them through the ads SDK; the banner
/// switch gates banners; the reward switch is only shown by the ads debug page.
class DataAds final : public LFramework::LDataBlock<DataAds> {
public:
    [[nodiscard]] static LFramework::LValue<bool>& rewardEnabled() { return instance()._rewardEnabled; }
    [[nodiscard]] static LFramework::LValue<bool>& interEnabled() { return instance()._interEnabled; }
    [[nodiscard]] static LFramework::LValue<bool>& bannerEnabled() { return instance()._bannerEnabled; }

    template <class V>
    void Fields(V& field) {
        field("_rewardEnabled", _rewardEnabled);
        field("_interEnabled", _interEnabled);
        field("_bannerEnabled", _bannerEnabled);
    }

private:
    LFramework::LValue<bool> _rewardEnabled{true};
    LFramework::LValue<bool> _interEnabled{true};
    LFramework::LValue<bool> _bannerEnabled{true};
};

}  // namespace Game
