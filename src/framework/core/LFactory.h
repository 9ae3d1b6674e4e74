#pragma once

#include "engine/core/Template.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace LFramework {

struct LFactoryFields {
    engine::Ref<engine::Template> _sceneLoaderPrefab;  // the loading screen
};

/// The framework's own configuration asset.
class LFactory final : public ScriptableObjectSingleton<LFactory>, private LFactoryFields {
public:
    using Fields = LFactoryFields;
    LFactory() = default;
    explicit LFactory(Fields fields) : LFactoryFields(std::move(fields)) {}

    /// The loading-screen template, or null while the asset or its template is missing.
    [[nodiscard]] static engine::Template* sceneLoaderPrefab() {
        LFactory* factory = instance();
        return factory ? factory->_sceneLoaderPrefab.Get() : nullptr;
    }
};

}  // namespace LFramework
