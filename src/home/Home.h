#pragma once

#include "engine/core/Component.h"

namespace Game {

/// What the home screen does as it starts: quiet on the very first start of an install, else the
/// rating request, else one interstitial per launch at most.
class Home final : public engine::Component {
public:
    void Start() override;
    static void ShowViews();
};

}  // namespace Game
