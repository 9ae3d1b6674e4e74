/*
 * Maps resource paths to factories and builds an asset the first time its path is loaded, keeping
 * it in its entry from then on. References are counted per entry: an async load adds one and
 * Release takes one back, but a count of zero unloads nothing. Instances built from templates are
 * also recorded by handle with their key, so that ReleaseInstance, or UnloadUnused for those that
 * died another way, can return the reference taken for them.
 */
#include "engine/assets/Assets.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Compares the generation too, so handles that share an index stay separate keys: (3, 1) sorts
// before (3, 2).
bool HandleLess(Handle a, Handle b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; }
}  // namespace

Assets::Assets() : _instances(&HandleLess) {}
Assets::~Assets() = default;

Assets& Application::assets() { return _store.Get<Assets>(); }

Assets& GetAssets() { return Application::Current().assets(); }

void Assets::Register(std::string path, Factory factory) {
    // Registering a path again swaps the factory and destroys the asset the old one made, ending
    // pointers to it, while the reference count carries over.
    Entry& entry = _entries[std::move(path)];
    entry.factory = std::move(factory);
    entry.asset.reset();
}

void Assets::RegisterTemplate(std::string path, Template::Build build, bool ui) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so "ui/Button" yields "Button"
    // and "Button" stays whole. This must come before the path is moved.
    std::string name = path.substr(path.rfind('/') + 1);
    Register(std::move(path),
             [name, build = std::move(build), ui] { return std::make_unique<Template>(name, build, ui); });
}

bool Assets::Contains(std::string_view path) const { return _entries.find(path) != _entries.end(); }

Object* Assets::LoadObject(std::string_view path) {
    auto it = _entries.find(path);
    if (it == _entries.end()) return nullptr;
    Entry& entry = it->second;
    // A factory that returns null leaves the entry empty, so the next load calls it again.
    if (!entry.asset) entry.asset = entry.factory();
    return entry.asset.get();
}

Task<Object*> Assets::LoadAssetAsync(AssetReference reference) {
    auto it = _entries.find(reference.key);
    if (it == _entries.end()) throw std::invalid_argument("no asset is registered as '" + reference.key + "'");
    // Counted before the wait, so a load in progress already shows in referenceCount.
    ++it->second.references;
    co_await NextFrame();
    co_return LoadObject(reference.key);
}

void Assets::Release(const AssetReference& reference) {
    auto it = _entries.find(reference.key);
    if (it != _entries.end() && it->second.references > 0) --it->second.references;
}

Task<GameObject*> Assets::InstantiateAsync(AssetReference reference, Transform* parent) {
    // The parent is held by handle: it may die while the template loads.
    Ref<Transform> parentRef(parent);
    // After the wait, an empty parentRef could mean that no parent was asked for or that it died;
    // only the second cancels the build.
    const bool hadParent = parent != nullptr;
    Object* asset = co_await LoadAssetAsync(reference);
    auto* source = dynamic_cast<Template*>(asset);
    if (source == nullptr) {
        // The load took a reference that no instance will carry, so this exit and the next one
        // give it back.
        Release(reference);
        throw std::invalid_argument("'" + reference.key + "' is not an object template");
    }
    if (hadParent && !parentRef) {
        Release(reference);
        co_return nullptr;
    }
    GameObject& instance = Instantiate(*source, parentRef.Get(), false);
    _instances[instance.handle()] = reference.key;
    co_return &instance;
}

void Assets::ReleaseInstance(GameObject& instance) {
    // An instance that is not recorded here holds no reference and is simply destroyed.
    auto it = _instances.find(instance.handle());
    if (it != _instances.end()) {
        Release(AssetReference{it->second});
        _instances.erase(it);
    }
    Destroy(instance);
}

void Assets::UnloadUnused() {
    // Instances that died with their scene give their reference back. Assets themselves stay
    // loaded: copies of an object are made from the template that built it.
    for (auto it = _instances.begin(); it != _instances.end();) {
        if (IsAlive(it->first)) {
            ++it;
            continue;
        }
        Release(AssetReference{it->second});
        it = _instances.erase(it);
    }
}

int Assets::referenceCount(const AssetReference& reference) const {
    auto it = _entries.find(reference.key);
    return it == _entries.end() ? 0 : it->second.references;
}

}  // namespace engine
