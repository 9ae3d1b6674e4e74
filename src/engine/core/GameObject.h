#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

/// Identifies a loaded scene. Objects marked to survive scene loads live in `kPersistentScene`.
struct SceneId {
    int value = -1;
    friend bool operator==(SceneId, SceneId) = default;
};
inline constexpr SceneId kPersistentScene{0};

/// A node of the scene: a name, a layer, an active flag and a list of components, the first of
/// which is its transform. The world owns every scene object; others hold `Ref`s.
class Template;

class GameObject final : public Object {
public:
    /// Creates an active object in the active scene (or under `parent`, in the parent's scene).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The same with a UI rectangle as its transform.
    static GameObject& CreateUI(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    [[nodiscard]] Transform& transform() const noexcept { return *_transform; }

    template <class T, class... A>
    requires std::is_base_of_v<Component, T> T& Add(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return ref;
    }

    /// Adds a component from its authored fields: `obj.Add<PlatformFade>({._fadeDuration = 1})`.
    template <class T>
    requires std::is_base_of_v<Component, T> && requires { typename T::Fields; }
    T& Add(typename T::Fields fields) { return Add<T, typename T::Fields>(std::move(fields)); }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& c : _components)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    void GetAll(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
    }
    /// Depth first, this object first; inactive branches only when asked.
    template <class T>
    [[nodiscard]] T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetAllInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors nearest first.
    template <class T>
    [[nodiscard]] T* GetInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept { return _components; }

    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const noexcept { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return _activeInHierarchy; }

    [[nodiscard]] int layer() const noexcept { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    /// How often any object changed its layer in this process, so that what sorts by layer can
    /// tell when to sort again.
    [[nodiscard]] static std::uint64_t layerChanges() noexcept { return s_layerChanges; }
    /// Counts every component added to or removed from any object: what is looked up on an object
    /// may be kept until this moves.
    [[nodiscard]] static std::uint64_t componentChanges() noexcept { return s_componentChanges; }
    [[nodiscard]] const std::string& tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }

    [[nodiscard]] SceneId scene() const noexcept { return _scene; }
    [[nodiscard]] bool destroying() const noexcept { return _destroying; }

    /// The template this object was made from, when it was, so that it can be copied.
    [[nodiscard]] const Template* source() const noexcept { return _source; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class TemplateBuilder;

    struct Key {};

public:
    GameObject(Key, std::string name, std::unique_ptr<Transform> transform);

private:
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    void Attach(std::unique_ptr<Component> component, std::uint32_t hooks);
    void RefreshActive(bool parentActive);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    const Template* _source = nullptr;
    std::size_t _slot = 0;  // place in the world's list, so destroying one object is not a search
    std::string _tag = "Untagged";
    SceneId _scene;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _held = false;  // being built from a template: inactive until wired whole
    static inline std::uint64_t s_layerChanges = 0;
    static inline std::uint64_t s_componentChanges = 0;
};

template <class T>
T* GameObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = Get<T>()) return t;
    for (Transform* child : _transform->children())
        if (T* t = child->gameObject().GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetAll(out);
    for (Transform* child : _transform->children()) child->gameObject().GetAllInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetInParent() const {
    for (const Transform* t = _transform; t != nullptr; t = t->parent())
        if (T* found = t->gameObject().Get<T>()) return found;
    return nullptr;
}

/// Destroys an object or a component at the end of the frame (after `delay` seconds of scaled time
/// when given). A destroyed object's children go with it.
void Destroy(Object& object, float delay = 0.0f);
void Destroy(GameObject& object, float delay = 0.0f);
/// Destroys at once; for loading, tests and tools.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
/// Keeps a root object and its subtree across scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
    if (T* target = ref.Get()) Destroy(*target, delay);
}

}  // namespace engine
