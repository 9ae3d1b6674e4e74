#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Quoril {

struct AdsLoadingFields {
    float displayDuration = 2.0f;  // seconds of scaled time
    engine::Ref<engine::GameObject> fullRect;
    engine::Ref<engine::GameObject> smallRect;
};

/// The short "ad break" overlay shown before an interstitial.
class AdsLoading final : public engine::Component, private AdsLoadingFields {
public:
    using Fields = AdsLoadingFields;
    explicit AdsLoading(Fields fields) : AdsLoadingFields(std::move(fields)) {}

    [[nodiscard]] static AdsLoading* INSTANCE();

    /// Which variant is on screen, for whoever reads the screen.
    enum class Shown : std::uint8_t { None, Full, Small };
    [[nodiscard]] Shown shown() const;

    void Awake() override;
    void OnDestroy() override;
    /// Shows the overlay for `displayDuration`, then hides it and runs `actionComplete`. A second
    /// call during the wait restarts it and drops the first call's action.
    void Show(std::function<void()> actionComplete);

private:
    engine::Task<> HideLater(std::function<void()> actionComplete);
    engine::Task<> _delayRoutine;
};

/// Builds the overlay (kept across scene loads): the full variant dims the whole screen under a
/// card and takes every tap; the small one is a strip at the foot of the screen that takes none.
AdsLoading& BuildAdsLoading();

}  // namespace Quoril
