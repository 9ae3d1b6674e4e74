#pragma once

#include "engine/physics/Physics.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryConfigFields {
    float _parkourRaceReviveDelay = 2.0f;        // seconds before a racer who died is revived
    int _layerMaskDefault = engine::kAllLayers;  // solid level geometry, for head-room and ground rays
    int _layerMaskLadder = 0;                    // ladders, for the climbing ray
};

/// Game-wide tunables.
class FactoryConfig final : public LFramework::ScriptableObjectSingleton<FactoryConfig>, private FactoryConfigFields {
public:
    using Fields = FactoryConfigFields;
    FactoryConfig() = default;
    explicit FactoryConfig(Fields fields) : FactoryConfigFields(fields) {}

    [[nodiscard]] static float parkourRaceReviveDelay() { return Get()._parkourRaceReviveDelay; }
    [[nodiscard]] static int layerMaskDefault() { return Get()._layerMaskDefault; }
    [[nodiscard]] static int layerMaskLadder() { return Get()._layerMaskLadder; }

private:
    /// The authored asset, or the defaults while none is registered.
    static const FactoryConfigFields& Get() {
        static const FactoryConfigFields kDefaults{};
        FactoryConfig* config = instance();
        return config ? static_cast<const FactoryConfigFields&>(*config) : kDefaults;
    }
};

}  // namespace Game
