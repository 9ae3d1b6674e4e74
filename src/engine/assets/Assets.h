#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"

namespace engine {

/// Names an asset that is loaded on demand and released when no longer needed.
struct AssetReference {
    std::string key;
    [[nodiscard]] bool empty() const noexcept { return key.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

/// Where authored assets are found: configuration assets and templates by resource path, and
/// assets by reference. Content registers a factory for each; an asset is made on first load.
class Assets {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    Assets();
    ~Assets();

    void Register(std::string path, Factory factory);
    void RegisterTemplate(std::string path, Template::Build build, bool ui = false);
    [[nodiscard]] bool Contains(std::string_view path) const;

    /// The asset at `path` (loaded on first use) as a T, or null when it is missing or not a T.
    template <class T>
    [[nodiscard]] T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadObject(path));
    }
    Object* LoadObject(std::string_view path);

    /// Loads by reference over at least one frame; the asset stays until every load is released.
    /// Throws for a key that nothing registered.
    Task<Object*> LoadAssetAsync(AssetReference reference);
    void Release(const AssetReference& reference);
    /// Builds a referenced template under `parent` over at least one frame.
    Task<GameObject*> InstantiateAsync(AssetReference reference, Transform* parent = nullptr);
    /// Destroys an instance made by `InstantiateAsync` and releases its asset.
    void ReleaseInstance(GameObject& instance);
    /// Drops loaded-by-reference assets that no load holds any more.
    void UnloadUnused();

    [[nodiscard]] int referenceCount(const AssetReference& reference) const;

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<Object> asset;
        int references = 0;
    };
    std::map<std::string, Entry, std::less<>> _entries;
    std::map<Handle, std::string, bool (*)(Handle, Handle)> _instances;
};

/// Shorthand for the running application's assets.
[[nodiscard]] Assets& GetAssets();

}  // namespace engine
