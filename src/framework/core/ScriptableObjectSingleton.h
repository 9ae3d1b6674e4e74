#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace LFramework {

/// A configuration asset, one per type, loaded on first use from "ScriptableObjectSingletons/" and
/// the type's qualified name. A missing asset gives null and is looked for again at the next use,
/// so content registered late is still found.
template <class T>
class ScriptableObjectSingleton : public engine::Object {
public:
    using engine::Object::Object;

    [[nodiscard]] static T* instance() {
        engine::Ref<T>& slot = engine::AppStore<Slot>().instance;
        if (!slot) slot = engine::GetAssets().Load<T>(path());
        return slot.Get();
    }
    [[nodiscard]] static std::string path() {
        return std::string(s_rootFolderName) + "/" + engine::QualifiedTypeName<T>();
    }

    static constexpr const char* s_rootFolderName = "ScriptableObjectSingletons";

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace LFramework
