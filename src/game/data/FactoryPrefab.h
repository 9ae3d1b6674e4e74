/*
 * Gives the game core static access to a few templates and asset references held by one shared
 * object. Every accessor goes through the private `Get()`, which finds the singleton or falls back
 * to an empty set of fields, so callers don't have to look for the singleton themselves.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Template.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryPrefabFields {
    engine::AssetReference _adsBreakPopup;
    engine::Ref<engine::Template> _gameInit;            // the object that carries the start-up hooks
    engine::Ref<engine::Template> _uiNotificationText;  // the toast
    engine::AssetReference _ratingView;
};

/// Templates and views that the game core shows without a scene of its own.
class FactoryPrefab final : public LFramework::ScriptableObjectSingleton<FactoryPrefab>, private FactoryPrefabFields {
public:
    using Fields = FactoryPrefabFields;
    FactoryPrefab() = default;
    explicit FactoryPrefab(Fields fields) : FactoryPrefabFields(std::move(fields)) {}

    [[nodiscard]] static engine::AssetReference adsBreakPopup() { return Get()._adsBreakPopup; }
    [[nodiscard]] static engine::Template* gameInit() { return Get()._gameInit.Get(); }
    [[nodiscard]] static engine::Template* uiNotificationText() { return Get()._uiNotificationText.Get(); }
    [[nodiscard]] static engine::AssetReference ratingView() { return Get()._ratingView; }

private:
    // Without an instance the accessors still answer: the template getters give null and the
    // others a default reference, so callers must check. The fallback is static because the
    // returned reference has to outlive this call.
    static const FactoryPrefabFields& Get() {
        static const FactoryPrefabFields kNone{};
        FactoryPrefab* prefab = instance();
        return prefab ? static_cast<const FactoryPrefabFields&>(*prefab) : kNone;
    }
};

}  // namespace Game
