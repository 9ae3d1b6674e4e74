#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A loaded scene as the game sees it.
struct Scene {
    SceneId id;
    std::string name;
    int buildIndex = -1;

    friend bool operator==(const Scene& a, const Scene& b) { return a.id == b.id; }
};

/// Every scene object of one application, the hook lists of their components and the deferred
/// start and destruction queues.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent, bool ui);

    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component, float delay);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    void MarkPersistent(GameObject& object);

    /// Runs the start hooks that are due, in creation order.
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    /// Ends the frame: destroys what was marked, counting delays on `scaledTime`.
    void FlushDestroyed(double scaledTime);

    /// Replaces every scene but the persistent one with a fresh, empty scene.
    Scene BeginScene(std::string name, int buildIndex);
    [[nodiscard]] const Scene& activeScene() const noexcept { return _active; }
    Event<Scene, Scene> activeSceneChanged;

    [[nodiscard]] std::size_t objectCount() const noexcept { return _objects.size(); }
    /// Root objects in creation order (persistent ones included).
    [[nodiscard]] std::vector<GameObject*> roots() const;
    /// The first live, active component of type T in any loaded scene.
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects) {
            if (!object || object->_destroying || (!includeInactive && !object->activeInHierarchy())) continue;
            if (T* t = object->Get<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& object : _objects)
            if (object && !object->_destroying && (includeInactive || object->activeInHierarchy())) object->GetAll(out);
        return out;
    }
    [[nodiscard]] GameObject* Find(std::string_view name) const;

    // Called by scene objects and components.
    void OnAttached(Component& component);
    void OnActivated(Component& component);
    void OnDeactivated(Component& component);
    /// Physics reports contacts here; every component of the object with that hook hears it.
    void DeliverContact(GameObject& object, const Contact& contact);
    void DeliverTriggerEntered(GameObject& object, Collider& other);
    void DeliverTriggerLeft(GameObject& object, Collider& other);

    /// Makes the transform of UI objects; set by the UI area.
    static std::unique_ptr<Transform> (*rectTransformFactory)();
    /// Scaled time, for delayed destruction; set by the application.
    const class Time* time = nullptr;

    static World* current;

private:
    struct HookList {
        std::vector<Component*> items;
        std::size_t holes = 0;
        void Add(Component* c) { items.push_back(c); }
        void Remove(Component* c);
        void Compact();
    };
    template <class Fn>
    void Visit(HookList& list, Fn&& fn);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Compact();
    template <class Fn>
    void Deliver(GameObject& object, std::uint32_t hook, Fn&& fn);

    std::vector<std::unique_ptr<GameObject>> _objects;
    bool _objectHoles = false;  // some slot of `_objects` was emptied since the last compaction
    std::vector<std::pair<Handle, Component*>> _pendingStart;
    HookList _update, _lateUpdate, _fixedUpdate, _pause, _focus, _quit;
    struct Doomed {
        Handle target;
        double at;
    };
    std::vector<Doomed> _doomed;
    std::uint64_t _sequence = 0;
    Scene _active;
    int _nextSceneId = 1;
    int _visiting = 0;
    bool _quitting = false;
};

}  // namespace engine
