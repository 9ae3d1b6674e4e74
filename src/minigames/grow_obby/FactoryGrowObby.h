#pragma once

#include "engine/math/Math.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryGrowObbyFields {
    engine::Vector3 _checkpointSize{8, 1, 8};  // metres
    int _checkpointCount = 0;                  // pads; the last is the finish. Content counts them
    float _reviveDelay = 2.0f;                 // seconds from a death to the revive
};

/// The growing course's tunables.
class FactoryGrowObby final : public LFramework::ScriptableObjectSingleton<FactoryGrowObby>,
                              private FactoryGrowObbyFields {
public:
    using Fields = FactoryGrowObbyFields;
    FactoryGrowObby() = default;
    explicit FactoryGrowObby(Fields fields) : FactoryGrowObbyFields(fields) {}

    [[nodiscard]] static engine::Vector3 checkpointSize() { return Get()._checkpointSize; }
    [[nodiscard]] static int checkpointCount() { return Get()._checkpointCount; }
    /// Holds until the asset is loaded afresh; without an asset there is nothing to change.
    static void SetCheckpointCount(int count) {
        if (FactoryGrowObby* self = instance()) self->_checkpointCount = count;
    }
    [[nodiscard]] static float reviveDelay() { return Get()._reviveDelay; }

private:
    static const FactoryGrowObbyFields& Get() {
        static const FactoryGrowObbyFields kDefaults;
        const FactoryGrowObby* self = instance();
        return self ? static_cast<const FactoryGrowObbyFields&>(*self) : kDefaults;
    }
};

}  // namespace Game
