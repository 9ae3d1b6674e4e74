#pragma once

#include "engine/core/Component.h"

namespace Quoril {

/// Shows an app-open ad whenever the app comes back to the front, and once over the splash when
/// the first app-open ad of the launch loads.
class QuorilAppOpenManager final : public engine::Component {
public:
    [[nodiscard]] static QuorilAppOpenManager* INSTANCE();
    [[nodiscard]] static bool needShowAppOpenFirst();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void CheckShowAppOpenFirst();
};

}  // namespace Quoril
