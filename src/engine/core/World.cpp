/*
 * Owns the game objects of a world, calls their components' hooks and takes both apart again.
 * CreateObject stores an object, activation enters a component in the lists of the hooks it
 * declares, and the Run and Broadcast calls walk those lists. RunPendingStarts has to come before
 * the tick calls, since a component that still owes its Start is passed over there. Destroy only
 * queues a target for FlushDestroyed, while DestroyImmediate and BeginScene act at once. Removal
 * first leaves a null in the list, and the gaps are closed later, so indices held by a running
 * walk stay good.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

World* World::current = nullptr;
std::unique_ptr<Transform> (*World::rectTransformFactory)() = nullptr;

World::World() = default;

World::~World() {
    // Newest roots first, each with its subtree; their hooks still see the older objects.
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
        // DestroyNow itself nulls slots and does not erase them, so the null check passes over
        // objects that already went with their root.
        if (*it && (*it)->transform().parent() == nullptr) DestroyNow(**it);
    }
    _objects.clear();
}

void World::HookList::Remove(Component* c) {
    auto it = std::find(items.begin(), items.end(), c);
    // OnDeactivated calls this on every list whatever hooks the component has, so not finding it
    // is normal.
    if (it == items.end()) return;
    *it = nullptr;
    ++holes;
}

void World::HookList::Compact() {
    if (holes == 0) return;
    std::erase(items, nullptr);
    holes = 0;
}

template <class Fn>
void World::Visit(HookList& list, Fn&& fn) {
    // Walks can nest, because a hook may start another one; the counter tells OnDeactivated that
    // closing gaps must wait.
    ++_visiting;
    const std::size_t count = list.items.size();  // components enabled during the walk wait a frame
    // Goes by index because a hook may enable a component, and the push_back in Add can move the
    // array and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (c != nullptr) fn(*c);
    }
    // Only the outermost walk closes the gaps; doing it in a nested one would shift entries under
    // the outer index.
    if (--_visiting == 0) list.Compact();
}

GameObject& World::CreateObject(std::string name, Transform* parent, bool ui) {
    // A UI object falls back to a plain Transform while no factory is set.
    std::unique_ptr<Transform> transform =
        ui && rectTransformFactory ? rectTransformFactory() : std::make_unique<Transform>();
    auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name), std::move(transform));
    GameObject& ref = *object;
    // Transforms and components draw from one counter, so their sequence numbers are comparable
    // and follow creation order.
    ref._transform->_sequence = ++_sequence;
    ref._scene = parent ? parent->gameObject().scene() : _active.id;
    // Taken before the push_back, so it is the index the object is about to get. DestroyNow uses
    // it to reach the slot without a search.
    ref._slot = _objects.size();
    _objects.push_back(std::move(object));
    if (parent != nullptr) {
        ref._transform->SetParent(parent, false);
    } else {
        ref.RefreshActive(true);
    }
    return ref;
}

void World::OnAttached(Component& component) {
    component._sequence = ++_sequence;
    // On an inactive object nothing runs yet; Awake waits until the object is activated.
    if (component.gameObject().activeInHierarchy()) OnActivated(component);
}

void World::OnActivated(Component& c) {
    if (c._destroying) return;
    // Awake runs once in a component's life and comes before the enabled test, so a disabled
    // component on an active object still gets it.
    if (!c._awoken) {
        c._awoken = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    // Checked after Awake because that hook may itself disable the component, switch the object
    // off or mark it for destruction. The _live test also keeps a component from entering the
    // lists twice.
    if (c._live || !c._enabled || !c.gameObject().activeInHierarchy() || c._destroying) return;
    c._live = true;
    if (c._hooks & kHookUpdate) _update.Add(&c);
    if (c._hooks & kHookLateUpdate) _lateUpdate.Add(&c);
    if (c._hooks & kHookFixedUpdate) _fixedUpdate.Add(&c);
    if (c._hooks & kHookPause) _pause.Add(&c);
    if (c._hooks & kHookFocus) _focus.Add(&c);
    if (c._hooks & kHookQuit) _quit.Add(&c);
    // Queued on each activation until Start has run, so one component can have several entries.
    if (!c._started && (c._hooks & kHookStart)) _pendingStart.emplace_back(c.handle(), &c);
    Guarded("OnEnable", [&] { c.OnEnable(); });
}

void World::OnDeactivated(Component& c) {
    if (!c._live) return;
    // Cleared before OnDisable runs, so a second call from inside that hook returns at once.
    c._live = false;
    _update.Remove(&c);
    _lateUpdate.Remove(&c);
    _fixedUpdate.Remove(&c);
    _pause.Remove(&c);
    _focus.Remove(&c);
    _quit.Remove(&c);
    if (_visiting == 0) {
        _update.Compact();
        _lateUpdate.Compact();
        _fixedUpdate.Compact();
        _pause.Compact();
        _focus.Compact();
        _quit.Compact();
    }
    Guarded("OnDisable", [&] { c.OnDisable(); });
}

void World::RunPendingStarts() {
    // A Start hook may activate further components. They queue into the emptied member, and the
    // loop runs them in this same call.
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.second->_sequence < b.second->_sequence; });
        for (const auto& entry : batch) {
            Component* c = entry.second;
            // With two entries for one component, the first sets _started and the second stops
            // here.
            if (!IsAlive(entry.first) || c->_started) continue;
            if (!c->_live) continue;  // starts when it is next enabled
            c->_started = true;
            Guarded("Start", [c] { c->Start(); });
        }
    }
}

namespace {
bool ReadyToTick(const Component& c, bool live, bool started, std::uint32_t hooks) {
    (void)c;
    // A component without a Start hook ticks as soon as it is live; one with the hook waits until
    // RunPendingStarts has reached it.
    return live && (started || !(hooks & kHookStart));
}
}  // namespace

void World::RunUpdates() {
    Visit(_update, [](Component& c) {
        if (ReadyToTick(c, c._live, c._started, c._hooks)) Guarded("Update", [&] { c.Update(); });
    });
}

void World::RunLateUpdates() {
    Visit(_lateUpdate, [](Component& c) {
        if (ReadyToTick(c, c._live, c._started, c._hooks)) Guarded("LateUpdate", [&] { c.LateUpdate(); });
    });
}

void World::RunFixedUpdates() {
    Visit(_fixedUpdate, [](Component& c) {
        if (ReadyToTick(c, c._live, c._started, c._hooks)) Guarded("FixedUpdate", [&] { c.FixedUpdate(); });
    });
}

void World::BroadcastPause(bool paused) {
    // Unlike the tick calls, broadcasts do not wait for Start, so a component can hear this one
    // first.
    Visit(_pause, [&](Component& c) { Guarded("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::BroadcastFocus(bool focused) {
    Visit(_focus, [&](Component& c) { Guarded("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void World::BroadcastQuit() {
    _quitting = true;
    Visit(_quit, [](Component& c) { Guarded("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

template <class Fn>
void World::Deliver(GameObject& object, std::uint32_t hook, Fn&& fn) {
    if (object._destroying) return;
    // Copied up front, because a hook may destroy the object and the reference could then no
    // longer be asked.
    const Handle handle = object.handle();
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // Being enabled is not required: a disabled component that has had Awake still hears
        // contacts and triggers.
        if ((c._hooks & hook) && !c._destroying && c._awoken) fn(c);
        if (!IsAlive(handle)) return;
    }
}

void World::DeliverContact(GameObject& object, const Contact& contact) {
    Deliver(object, kHookContact, [&](Component& c) { Guarded("OnContactBegan", [&] { c.OnContactBegan(contact); }); });
}

void World::DeliverTriggerEntered(GameObject& object, Collider& other) {
    Deliver(object, kHookTriggerEntered,
            [&](Component& c) { Guarded("OnTriggerEntered", [&] { c.OnTriggerEntered(other); }); });
}

void World::DeliverTriggerLeft(GameObject& object, Collider& other) {
    Deliver(object, kHookTriggerLeft, [&](Component& c) { Guarded("OnTriggerLeft", [&] { c.OnTriggerLeft(other); }); });
}

void World::Destroy(GameObject& object, float delay) {
    if (object._destroying) return;
    // A time of 0 means the next flush. With the clock at 12, a delay of 3 gives 15: a flush at
    // 14.9 keeps the entry and one at 15 takes it. Without a clock, a delay counts as none.
    _doomed.push_back({object.handle(), delay > 0 && time ? time->time() + delay : 0.0});
}

void World::Destroy(Component& component, float delay) {
    if (dynamic_cast<Transform*>(&component) == &component.gameObject().transform()) {
        throw std::logic_error("a transform goes only with its object");
    }
    _doomed.push_back({component.handle(), delay > 0 && time ? time->time() + delay : 0.0});
}

void World::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
    Compact();
}

void World::DestroyImmediate(Component& component) { DestroyComponentNow(component); }

void World::MarkPersistent(GameObject& object) {
    // Starts from the root even when given a child, so the whole tree changes scene together;
    // BeginScene looks only at the scene of roots.
    GameObject* root = &object.transform().root()->gameObject();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = kPersistentScene;
        for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
    }
}

void World::FlushDestroyed(double scaledTime) {
    // Destruction hooks may queue more targets, which later passes pick up. The limit stops hooks
    // that keep queuing from holding the frame; what remains waits for the next flush.
    for (int pass = 0; pass < 64 && !_doomed.empty(); ++pass) {
        std::vector<Doomed> due;
        // Due entries move to their own vector first, since the hooks run below can append to
        // _doomed.
        std::erase_if(_doomed, [&](const Doomed& d) {
            if (d.at > scaledTime) return false;
            due.push_back(d);
            return true;
        });
        if (due.empty()) break;
        for (const Doomed& d : due) {
            Object* target = ObjectRegistry::current->Resolve(d.target);
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*component);
            }
        }
    }
    Compact();
}

void World::DestroyNow(GameObject& root) {
    if (root._destroying) return;
    // Collect the subtree parent first, then switch it off and tell its components.
    std::vector<GameObject*> subtree{&root};
    // The vector grows while it is read, which gives parents before children; walking it backwards
    // later gives children before parents.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            if (!child->gameObject()._destroying) subtree.push_back(&child->gameObject());
    const bool wasActive = root.activeInHierarchy();
    root._destroying = true;
    if (wasActive) root.RefreshActive(false);
    for (GameObject* o : subtree) {
        o->_destroying = true;
        for (auto& c : o->_components) c->_destroying = true;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        // OnDestroy pairs with Awake: a component that never woke is not told.
        for (auto& c : (*it)->_components)
            if (c->_awoken) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    }
    root.transform().Detach();
    // Deepest first, so no object outlives its parent's transform.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        const std::size_t slot = (*it)->_slot;
        if (slot < _objects.size() && _objects[slot].get() == *it) {
            _objects[slot].reset();
            _objectHoles = true;
        }
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c._destroying) return;
    // Takes the component out of the hook lists before it is freed, and makes OnDisable come
    // before OnDestroy.
    OnDeactivated(c);
    c._destroying = true;
    if (c._awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
    auto& list = c.gameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        list.erase(it);
        ++GameObject::s_componentChanges;
    }
}

void World::Compact() {
    // Run at every frame's end: a walk over every object is owed only when some went.
    if (!_objectHoles) return;
    _objectHoles = false;
    std::erase(_objects, nullptr);
    // Slots must match positions again: after [A, null, C] closes up, C moves from slot 2 to 1.
    for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_slot = i;
}

Scene World::BeginScene(std::string name, int buildIndex) {
    // Roots are gathered before any is destroyed, because the hooks may change _objects during the
    // loop.
    std::vector<GameObject*> doomed;
    for (const auto& o : _objects)
        if (o && o->transform().parent() == nullptr && o->_scene != kPersistentScene) doomed.push_back(o.get());
    for (GameObject* o : doomed) DestroyNow(*o);
    Compact();
    // Replaced only after the old roots are gone, so their destruction hooks still see the old
    // scene as active.
    _active = Scene{SceneId{_nextSceneId++}, std::move(name), buildIndex};
    return _active;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects)
        if (o && o->transform().parent() == nullptr && !o->_destroying) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    // Returns the earliest created match; inactive objects are not found.
    for (const auto& o : _objects)
        if (o && !o->_destroying && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

}  // namespace engine
