#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <memory_resource>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Entries.h"
#include "engine/physics/RenderPose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::BodyKind;
using detail::Proxy;

namespace {

// Box and hull margins: Bullet rounds shapes by this much. Small, so that the motor's 1-2 cm gap
// is measured from the real face.
constexpr float kMargin = 0.001f;
// A manifold point counts as touching within this distance (metres).
constexpr float kTouchDistance = 0.005f;

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion Glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Bt(const Vector3& p, const Quaternion& q) { return btTransform(Bt(q), Bt(p)); }

Vector3 Abs(const Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

btCollisionShape* BuildShape(const Collider& collider, const Vector3& scale) {
    const Vector3 s = Abs(scale);
    btCollisionShape* shape = nullptr;
    switch (collider.kind()) {
        case Collider::Kind::Box: {
            const Vector3 half = static_cast<const BoxCollider&>(collider).size() * s * 0.5f;
            shape = new btBoxShape(Bt(glm::max(half, Vector3(kMargin * 2))));
            break;
        }
        case Collider::Kind::Sphere:
            shape =
                new btSphereShape(static_cast<const SphereCollider&>(collider).radius() * std::max({s.x, s.y, s.z}));
            break;
        case Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            const float radius = capsule.radius() * std::max(s.x, s.z);
            const float height = std::max(capsule.height() * s.y - 2 * radius, 0.0f);
            shape = new btCapsuleShape(radius, height);
            break;
        }
        case Collider::Kind::Convex: {
            auto* hull = new btConvexHullShape();
            for (const Vector3& p : static_cast<const MeshCollider&>(collider).points())
                hull->addPoint(Bt(p * scale), false);
            hull->recalcLocalAabb();
            shape = hull;
            break;
        }
    }
    if (collider.kind() != Collider::Kind::Sphere && collider.kind() != Collider::Kind::Capsule)
        shape->setMargin(kMargin);
    return shape;
}

/// Whether a probe around a segment certainly clears a box, by more than any solver could misjudge:
/// the gap between the box and the segment's bounds in the box's frame is no more than the true
/// distance. A motor keeps 1.5 cm from its floor and walls, so most of its overlap probes end here
/// instead of in a penetration solve that would find nothing.
bool Apart(const btBoxShape& box, const btTransform& pose, const std::array<btVector3, 2>& axis, float radius) {
    constexpr float kSure = 1e-3f;  // metres; the solvers' own tolerances are far finer
    const btTransform inverse = pose.inverse();
    const btVector3 a = inverse * axis[0];
    const btVector3 b = inverse * axis[1];
    const btVector3 half = box.getHalfExtentsWithMargin();
    float gap = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = std::max({0.0f, std::min(a[i], b[i]) - half[i], -half[i] - std::max(a[i], b[i])});
        gap += d * d;
    }
    return gap > (radius + kSure) * (radius + kSure);
}

Proxy* ProxyOf(const btCollisionObject* object) { return static_cast<Proxy*>(object->getUserPointer()); }

Collider* ChildOf(const btCollisionObject* object, int index) {
    Proxy* proxy = ProxyOf(object);
    if (!proxy || proxy->colliders.empty()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    return i < proxy->colliders.size() ? proxy->colliders[i] : proxy->colliders.front();
}

bool Accepts(const QueryFilter& filter, const Collider& collider) {
    if (!(filter.layerMask & (1 << collider.gameObject().layer()))) return false;
    if (collider.isTrigger() && !filter.hitTriggers) return false;
    if (filter.ignoreBody && collider.entry && collider.entry->proxy &&
        collider.entry->proxy->body == filter.ignoreBody)
        return false;
    return !filter.accept || filter.accept(filter.context, collider);
}

/// Proxies whose boxes touch a swept box.
struct BoxCandidates final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& found;
    explicit BoxCandidates(std::vector<const btCollisionObject*>& out) : found(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Pairs go by the colliders' handles, not their addresses: the order in which parted triggers
// are heard then follows the order things were made, never how the heap was laid out.
struct PairKey {
    Handle a;
    Handle b;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};
struct PairHash {
    std::size_t operator()(const PairKey& k) const noexcept {
        return std::hash<Handle>()(k.a) * 31u ^ std::hash<Handle>()(k.b);
    }
};
PairKey MakeKey(const Collider& a, const Collider& b) {
    return a.handle().packed() < b.handle().packed() ? PairKey{a.handle(), b.handle()}
                                                     : PairKey{b.handle(), a.handle()};
}

}  // namespace

struct PhysicsWorld::Impl {
    struct PairFilter final : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* a = ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
            auto* b = ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
            return a && b && impl->ShouldPair(*a, *b);
        }
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        std::uint32_t stamp = 0;
    };
    enum class EventKind { Contact, Entered, Left };
    struct Event {
        EventKind kind;
        Contact contact;  // as heard by contact.thisCollider
    };

    /// Counts its narrow phases, so that pairs can tell whether their sides moved since the last.
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& dispatchInfo,
                                       btDispatcher* self) override {
            btCollisionDispatcher::dispatchAllCollisionPairs(cache, dispatchInfo, self);
            ++count;
        }
        std::uint64_t count = 1;
    };

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter;

    std::vector<std::unique_ptr<Proxy>> proxies;
    std::vector<Proxy*> all;     // every proxy, for the full sync
    std::vector<Proxy*> bodies;  // proxies of rigid bodies, the only ones moved by code during a step
    bool stepping = false;       // inside the steppers: queries sync bodies only
    // `Transform::watchedMoves` of statics at the last scan of every proxy, of bodies at the last
    // scan of the bodies.
    std::uint64_t staticsSyncedAt = 0, bodiesSyncedAt = 0;
    bool anyDirty = true;  // some proxy's shapes or body settings changed since the last full scan
    // Proxies by their transform, so that a sync visits only what moved.
    std::unordered_map<const Transform*, std::vector<Proxy*>> proxiesOf;
    std::uint64_t nextSerial = 0;
    std::vector<Transform*> moved;       // reused by every sync
    std::vector<Proxy*> due;             // likewise
    std::vector<Proxy*> pendingStatics;  // statics that moved during a step, synced after it
    // Parted pairs give their nodes back to the pool, where the next touch finds them: steady play
    // allocates only when more pairs touch at once than ever before.
    std::pmr::unsynchronized_pool_resource pairPool;
    std::pmr::unordered_map<PairKey, Pair, PairHash> pairs{&pairPool};
    std::vector<Event> events;
    std::vector<Event> delivered;  // the batch being delivered, kept for its capacity
    bool delivering = false;
    std::vector<std::function<void(float)>> steppers;
    std::vector<std::pair<Proxy*, RenderPoses::Pose>> before;  // reused every step
    std::uint32_t ignore[kLayerCount] = {};                    // bit b of ignore[a]: layers a and b pass through
    std::uint32_t stamp = 0;
    std::size_t colliderCount = 0;
    // Registered colliders per layer, so that a query for layers nothing is on (the climbing ray
    // on a course without ladders) costs neither a sync nor a walk of the tree. Counted afresh
    // whenever some object changed its layer.
    int onLayer[kLayerCount] = {};
    std::uint64_t layersCountedAt = 0;

    Impl() {
        pairFilter.impl = this;
        events.reserve(64);  // a busy step's contacts, so play rarely grows the lists
        delivered.reserve(64);
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
        dispatcher.setNearCallback(&NearCallback);
        world.getDispatchInfo().m_allowedCcdPenetration = 0.0f;
        // Bounding boxes are brought up to date by our own sync, for what moved; refreshing every
        // static box each step would also drag it out of the broadphase's fixed set.
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        for (auto& proxy : proxies) DestroyProxyObject(*proxy);
    }

    bool ShouldPair(const Proxy& a, const Proxy& b) const {
        if (a.colliders.empty() || b.colliders.empty()) return false;
        if (a.kind == BodyKind::Static && b.kind == BodyKind::Static) return false;
        const bool trigger = AnyTrigger(a) || AnyTrigger(b);
        if (a.kind != BodyKind::Dynamic && b.kind != BodyKind::Dynamic && !trigger) return false;
        if (a.body && b.body && a.body->characterBody() && b.body->characterBody()) return false;
        const int la = a.colliders.front()->gameObject().layer();
        const int lb = b.colliders.front()->gameObject().layer();
        return !(ignore[la] & (1u << lb));
    }
    /// Whether any registered collider is on a layer of `mask`.
    bool AnyOnLayers(int mask) {
        if (layersCountedAt != GameObject::layerChanges()) {
            layersCountedAt = GameObject::layerChanges();
            std::fill(std::begin(onLayer), std::end(onLayer), 0);
            for (Proxy* proxy : all)
                for (Collider* c : proxy->colliders) {
                    c->entry->layer = c->gameObject().layer();
                    ++onLayer[c->entry->layer];
                }
        }
        for (int layer = 0; layer < kLayerCount; ++layer)
            if ((mask & (1 << layer)) && onLayer[layer] > 0) return true;
        return false;
    }

    /// A pair met before, of which neither side moved since, would come out as its manifold
    /// already stands: a long course's resting platforms and their triggers cost nothing.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const Proxy* a = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        const Proxy* b = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        const std::uint64_t now = static_cast<Dispatcher&>(dispatcher).count;
        if (pair.m_algorithm && a && b && Unmoved(*a, now) && Unmoved(*b, now)) return;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
    static bool Unmoved(const Proxy& p, std::uint64_t now) {
        return p.kind != BodyKind::Dynamic && p.movedBeforeDispatch < now;
    }

    static bool AnyTrigger(const Proxy& p) {
        return std::any_of(p.colliders.begin(), p.colliders.end(), [](Collider* c) { return c->isTrigger(); });
    }

    // --- proxies -------------------------------------------------------------------------------

    Proxy& NewProxy(Transform& transform, Rigidbody* body) {
        auto proxy = std::make_unique<Proxy>();
        proxy->transform = &transform;
        proxy->body = body;
        proxy->serial = ++nextSerial;
        proxy->compound = new btCompoundShape(false, 1);
        transform.WatchMoves(body ? Transform::Watch::Body : Transform::Watch::Static);
        anyDirty = true;
        proxies.push_back(std::move(proxy));
        all.push_back(proxies.back().get());
        if (body) bodies.push_back(proxies.back().get());
        proxiesOf[&transform].push_back(proxies.back().get());
        return *proxies.back();
    }

    void DestroyProxyObject(Proxy& proxy) {
        RemoveFromWorld(proxy);
        delete proxy.object;
        delete proxy.motion;
        delete proxy.compound;
        proxy.object = nullptr;
        proxy.motion = nullptr;
        proxy.compound = nullptr;
    }

    void DropProxy(Proxy& proxy) {
        DestroyProxyObject(proxy);
        std::erase(all, &proxy);
        std::erase(bodies, &proxy);
        std::erase(pendingStatics, &proxy);
        if (auto it = proxiesOf.find(proxy.transform); it != proxiesOf.end()) {
            std::erase(it->second, &proxy);
            if (it->second.empty()) proxiesOf.erase(it);
        }
        std::erase_if(proxies, [&](const auto& p) { return p.get() == &proxy; });
    }

    void RemoveFromWorld(Proxy& proxy) {
        if (!proxy.inWorld) return;
        if (auto* rb = btRigidBody::upcast(proxy.object)) {
            world.removeRigidBody(rb);
        } else {
            world.removeCollisionObject(proxy.object);
        }
        proxy.inWorld = false;
    }

    static BodyKind KindOf(const Proxy& proxy) {
        if (!proxy.body) return BodyKind::Static;
        return proxy.body->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
    }

    /// Rebuilds the Bullet object of a proxy from its colliders and body settings.
    void Rebuild(Proxy& proxy) {
        proxy.dirty = false;
        RemoveFromWorld(proxy);
        while (proxy.compound->getNumChildShapes() > 0) proxy.compound->removeChildShapeByIndex(0);
        const Transform& root = *proxy.transform;
        const Quaternion rootInverse = Inverse(root.rotation());
        const Vector3 rootPosition = root.position();
        for (Collider* c : proxy.colliders) {
            detail::ColliderEntry& e = *c->entry;
            delete e.shape;
            const Vector3 scale = c->transform().lossyScale();
            e.shape = BuildShape(*c, scale);
            e.builtScale = scale;
            const Vector3 centre = c->transform().TransformPoint(c->center());
            const Vector3 local = rootInverse * (centre - rootPosition);
            const Quaternion rotation = rootInverse * c->transform().rotation();
            proxy.compound->addChildShape(Bt(local, rotation), e.shape);
        }
        if (proxy.colliders.empty()) return;
        proxy.kind = KindOf(proxy);
        CreateObject(proxy);
        AddToWorld(proxy);
    }

    void CreateObject(Proxy& proxy) {
        delete proxy.object;
        delete proxy.motion;
        proxy.object = nullptr;
        proxy.motion = nullptr;
        const btTransform pose = Bt(proxy.transform->position(), proxy.transform->rotation());
        if (!proxy.body) {
            proxy.object = new btCollisionObject();
            proxy.object->setCollisionShape(proxy.compound);
            proxy.object->setWorldTransform(pose);
            // Asleep, so that the world skips its bounding box; our sync moves it when it moves.
            proxy.object->setActivationState(ISLAND_SLEEPING);
        } else {
            const Rigidbody& body = *proxy.body;
            const bool dynamic = proxy.kind == BodyKind::Dynamic;
            const float mass = dynamic ? std::max(body.mass(), 1e-4f) : 0.0f;
            btVector3 inertia(0, 0, 0);
            if (dynamic) proxy.compound->calculateLocalInertia(mass, inertia);
            if (!dynamic) proxy.motion = new btDefaultMotionState(pose);
            btRigidBody::btRigidBodyConstructionInfo info(mass, proxy.motion, proxy.compound, inertia);
            info.m_startWorldTransform = pose;
            info.m_linearDamping = std::min(body.drag() * Time::kFixedDeltaTime, 1.0f);
            info.m_angularDamping = std::min(body.angularDrag() * Time::kFixedDeltaTime, 1.0f);
            auto* rb = new btRigidBody(info);
            proxy.object = rb;
            if (!dynamic) {
                rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                rb->setActivationState(DISABLE_DEACTIVATION);
            } else {
                ApplyDynamicSettings(proxy);
            }
        }
        if (AnyTrigger(proxy))
            proxy.object->setCollisionFlags(proxy.object->getCollisionFlags() |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        proxy.object->setUserPointer(&proxy);
        proxy.syncedVersion = proxy.transform->version();
        proxy.movedBeforeDispatch = dispatcher.count;
    }

    void ApplyDynamicSettings(Proxy& proxy) {
        auto* rb = btRigidBody::upcast(proxy.object);
        if (!rb || proxy.kind != BodyKind::Dynamic) return;
        const Rigidbody& body = *proxy.body;
        const std::uint32_t c = body.constraints();
        rb->setLinearFactor(
            btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
        rb->setAngularFactor(
            btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
        rb->setFlags(body.useGravity() ? rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                       : rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(body.useGravity() ? world.getGravity() : btVector3(0, 0, 0));
        // Sweep fast bodies against what lies ahead so that nothing tunnels through a thin slab.
        btVector3 lo, hi;
        proxy.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const float size = std::max((hi - lo).minAxis() >= 0 ? (hi - lo)[(hi - lo).minAxis()] : 0.1f, 0.02f);
        rb->setCcdMotionThreshold(size * 0.25f);
        rb->setCcdSweptSphereRadius(size * 0.4f);
        rb->setFriction(0.6f);
    }

    void AddToWorld(Proxy& proxy) {
        if (proxy.inWorld || !proxy.object) return;
        if (auto* rb = btRigidBody::upcast(proxy.object)) {
            world.addRigidBody(rb);
            if (proxy.kind == BodyKind::Dynamic) ApplyDynamicSettings(proxy);
        } else {
            world.addCollisionObject(proxy.object);
        }
        proxy.inWorld = true;
    }

    // --- transforms ----------------------------------------------------------------------------

    void SyncAll() {
        // The game's queries come many a frame and many a step; a sync is owed only once some
        // collider's transform moved or a shape changed since the last one, and then only for
        // what moved. During the movers' and motors' turn only bodies move: statics moved then
        // wait for the first query after the step.
        const std::uint64_t statics = Transform::watchedMoves(Transform::Watch::Static);
        const std::uint64_t bodyMoves = Transform::watchedMoves(Transform::Watch::Body);
        if (!stepping && (statics != staticsSyncedAt || anyDirty)) {
            if (anyDirty) {
                for (Proxy* proxy : all)
                    if (proxy->dirty || proxy->syncedVersion != proxy->transform->version()) Sync(*proxy);
                Transform::TakeMoved(moved);
                pendingStatics.clear();
            } else {
                CollectMoved(true);
                for (Proxy* proxy : due)
                    if (proxy->syncedVersion != proxy->transform->version()) Sync(*proxy);
            }
            staticsSyncedAt = statics;
            bodiesSyncedAt = bodyMoves;
            anyDirty = false;
            return;
        }
        if (bodyMoves == bodiesSyncedAt && !anyDirty) return;
        bodiesSyncedAt = bodyMoves;
        CollectMoved(false);
        if (anyDirty) {
            for (Proxy* proxy : bodies) Sync(*proxy);
            return;
        }
        for (Proxy* proxy : due) Sync(*proxy);
    }

    /// Fills `due` with the proxies whose transforms moved, in creation order as a scan of the
    /// lists would meet them; statics go with them when `withStatics`, otherwise they wait.
    void CollectMoved(bool withStatics) {
        Transform::TakeMoved(moved);
        due.clear();
        if (withStatics) {
            due.swap(pendingStatics);
        }
        for (const Transform* t : moved) {
            const auto it = proxiesOf.find(t);
            if (it == proxiesOf.end()) continue;
            for (Proxy* proxy : it->second)
                ((withStatics || proxy->body != nullptr) ? due : pendingStatics).push_back(proxy);
        }
        std::sort(due.begin(), due.end(), [](const Proxy* a, const Proxy* b) { return a->serial < b->serial; });
        due.erase(std::unique(due.begin(), due.end()), due.end());
    }

    void Sync(Proxy& proxy) {
        if (proxy.dirty) Rebuild(proxy);
        if (!proxy.object || proxy.syncedVersion == proxy.transform->version()) return;
        proxy.syncedVersion = proxy.transform->version();
        if (ScaleChanged(proxy)) {
            Rebuild(proxy);
            return;
        }
        const btTransform pose = Bt(proxy.transform->position(), proxy.transform->rotation());
        proxy.movedBeforeDispatch = dispatcher.count;
        proxy.object->setWorldTransform(pose);
        proxy.object->setInterpolationWorldTransform(pose);
        if (proxy.motion) proxy.motion->setWorldTransform(pose);
        if (proxy.kind == BodyKind::Dynamic) proxy.object->activate(true);
        if (proxy.inWorld) world.updateSingleAabb(proxy.object);
    }

    static bool ScaleChanged(const Proxy& proxy) {
        // Shapes are built at the object's scale; a rescaled object needs new ones.
        for (Collider* c : proxy.colliders) {
            const Vector3 s = c->transform().lossyScale();
            if (std::abs(s.x - c->entry->builtScale.x) > 1e-5f || std::abs(s.y - c->entry->builtScale.y) > 1e-5f ||
                std::abs(s.z - c->entry->builtScale.z) > 1e-5f)
                return true;
        }
        return false;
    }

    // --- sweeps --------------------------------------------------------------------------------

    std::vector<const btCollisionObject*> candidates;  // reused by every sweep

    /// Bullet's own sweep falls back to a penetration solver whenever the shapes start within a
    /// margin of each other, which is exactly where the motor lives (a 1-2 cm gap): a hundred
    /// microseconds a sweep. A plain GJK cast per candidate child costs a few, and what it cannot
    /// handle (starting inside) the callers leave out anyway.
    bool SweepShape(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    const Vector3& direction, float length, const QueryFilter& filter,
                    const std::vector<const Collider*>* skip, RaycastHit& hit) {
        btVector3 lo, hi, lo2, hi2;
        shape.getAabb(from, lo, hi);
        shape.getAabb(to, lo2, hi2);
        lo.setMin(lo2);
        hi.setMax(hi2);
        candidates.clear();
        BoxCandidates collect(candidates);
        broadphase.aabbTest(lo, hi, collect);
        float best = 1.0f;
        bool found = false;
        for (const btCollisionObject* object : candidates) {
            const Proxy* proxy = ProxyOf(object);
            if (!proxy || !proxy->compound) continue;
            const int children =
                std::min(proxy->compound->getNumChildShapes(), static_cast<int>(proxy->colliders.size()));
            for (int i = 0; i < children; ++i) {
                Collider* c = proxy->colliders[static_cast<std::size_t>(i)];
                if (!Accepts(filter, *c)) continue;
                if (skip && std::find(skip->begin(), skip->end(), c) != skip->end()) continue;
                const auto* target = static_cast<const btConvexShape*>(proxy->compound->getChildShape(i));
                const btTransform pose = object->getWorldTransform() * proxy->compound->getChildTransform(i);
                // The broadphase pads its boxes; the floor under a capsule that keeps its gap
                // is in the padding of every sideways sweep. The exact box rules it out.
                btVector3 childLo, childHi;
                target->getAabb(pose, childLo, childHi);
                if (!TestAabbAgainstAabb2(lo, hi, childLo, childHi)) continue;
                btVoronoiSimplexSolver simplex;
                btGjkConvexCast cast(&shape, target, &simplex);
                btConvexCast::CastResult result;
                result.m_fraction = best;
                if (!cast.calcTimeOfImpact(from, to, pose, pose, result) || result.m_fraction >= best) continue;
                const Vector3 normal = Normalize(Glm(result.m_normal));
                if (Dot(normal, direction) >= 0.0f) continue;  // moving away from it
                best = result.m_fraction;
                hit = RaycastHit{c, Glm(result.m_hitPoint), normal, result.m_fraction * length};
                found = true;
            }
        }
        return found;
    }

    /// Solid children that a convex probe overlaps deeper than `tolerance`, deepest point each.
    /// `axis` is the probe's core (a capsule's segment, a sphere's centre twice) and `radius` how far
    /// the probe reaches from it.
    int OverlapShape(const btConvexShape& shape, const btTransform& pose, const std::array<btVector3, 2>& axis,
                     float radius, float tolerance, const QueryFilter& filter, Penetration* out, int capacity) {
        btVector3 lo, hi;
        shape.getAabb(pose, lo, hi);
        candidates.clear();
        BoxCandidates collect(candidates);
        broadphase.aabbTest(lo, hi, collect);
        int count = 0;
        for (const btCollisionObject* object : candidates) {
            const Proxy* proxy = ProxyOf(object);
            if (!proxy || !proxy->compound) continue;
            const int children =
                std::min(proxy->compound->getNumChildShapes(), static_cast<int>(proxy->colliders.size()));
            for (int i = 0; i < children && count < capacity; ++i) {
                Collider* c = proxy->colliders[static_cast<std::size_t>(i)];
                if (!Accepts(filter, *c)) continue;
                const auto* target = static_cast<const btConvexShape*>(proxy->compound->getChildShape(i));
                const btTransform childPose = object->getWorldTransform() * proxy->compound->getChildTransform(i);
                btVector3 childLo, childHi;
                target->getAabb(childPose, childLo, childHi);
                if (!TestAabbAgainstAabb2(lo, hi, childLo, childHi)) continue;
                if (c->kind() == Collider::Kind::Box &&
                    Apart(*static_cast<const btBoxShape*>(target), childPose, axis, radius))
                    continue;
                btGjkEpaSolver2::sResults result;
                const btVector3 guess = childPose.getOrigin() - pose.getOrigin();
                if (!btGjkEpaSolver2::Penetration(&shape, pose, target, childPose, guess, result)) continue;
                const float depth = -result.distance;
                if (depth <= tolerance) continue;
                // The normal points the way the probe leaves the other shape.
                out[count++] = {c, Normalize(Glm(result.normal)), depth, Glm(result.witnesses[1])};
            }
        }
        return count;
    }

    // --- contacts ------------------------------------------------------------------------------

    void Touch(Collider& a, Collider& b, bool trigger, const Contact* contactForA) {
        const PairKey key = MakeKey(a, b);
        auto [it, inserted] = pairs.try_emplace(key);
        Pair& pair = it->second;
        const bool fresh = inserted || !pair.a || !pair.b;
        pair.a = Ref<Collider>(&a);
        pair.b = Ref<Collider>(&b);
        pair.trigger = trigger;
        pair.stamp = stamp;
        if (!fresh) return;
        if (trigger) {
            events.push_back({EventKind::Entered, Heard(a, b)});
            events.push_back({EventKind::Entered, Heard(b, a)});
            return;
        }
        Contact forA = contactForA ? *contactForA : Heard(a, b);
        events.push_back({EventKind::Contact, Mirrored(forA)});
        events.push_back({EventKind::Contact, forA});
    }

    static Contact Heard(Collider& self, Collider& other) {
        Contact c;
        c.thisCollider = Ref<Collider>(&self);
        c.collider = Ref<Collider>(&other);
        c.rigidbody = Ref<Rigidbody>(other.attachedRigidbody());
        return c;
    }

    static Contact Mirrored(const Contact& c) {
        Contact m = c;
        std::swap(m.thisCollider, m.collider);
        m.rigidbody = Ref<Rigidbody>(m.collider ? m.collider->attachedRigidbody() : nullptr);
        for (int i = 0; i < m.pointCount; ++i) m.points[static_cast<std::size_t>(i)].normal *= -1.0f;
        m.impulse = -c.impulse;
        m.relativeVelocity = -c.relativeVelocity;
        return m;
    }

    void HarvestManifolds() {
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getNumContacts() == 0) continue;
            HarvestManifold(*m);
        }
    }

    void HarvestManifold(const btPersistentManifold& m) {
        Contact contact;
        Collider* a = nullptr;
        Collider* b = nullptr;
        btVector3 impulse(0, 0, 0);
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& point = m.getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            if (!a) {
                a = ChildOf(m.getBody0(), point.m_index0);
                b = ChildOf(m.getBody1(), point.m_index1);
            }
            impulse += point.m_normalWorldOnB * point.getAppliedImpulse();
            if (contact.pointCount < Contact::kMaxPoints)
                contact.points[static_cast<std::size_t>(contact.pointCount++)] = {Glm(point.getPositionWorldOnA()),
                                                                                  Glm(point.m_normalWorldOnB)};
        }
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
        const bool trigger = a->isTrigger() || b->isTrigger();
        contact.thisCollider = Ref<Collider>(a);
        contact.collider = Ref<Collider>(b);
        contact.rigidbody = Ref<Rigidbody>(b->attachedRigidbody());
        contact.impulse = Glm(impulse);
        contact.relativeVelocity = VelocityOf(m.getBody1()) - VelocityOf(m.getBody0());
        Touch(*a, *b, trigger, &contact);
    }

    static Vector3 VelocityOf(const btCollisionObject* object) {
        const Proxy* proxy = ProxyOf(object);
        if (proxy && proxy->kind == BodyKind::Dynamic) return proxy->velocityBeforeStep;
        const btRigidBody* rb = btRigidBody::upcast(object);
        return rb ? Glm(rb->getLinearVelocity()) : Vector3(0.0f);
    }

    /// Pairs not seen this step have parted: triggers hear that they were left.
    void ExpirePairs() {
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->second.stamp == stamp) {
                ++it;
                continue;
            }
            if (it->second.trigger) QueueLeft(it->second);
            it = pairs.erase(it);
        }
    }

    void QueueLeft(const Pair& pair) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) return;
        events.push_back({EventKind::Left, Heard(*a, *b)});
        events.push_back({EventKind::Left, Heard(*b, *a)});
    }

    /// A collider leaves the world: whatever trigger it was in, or was, hears so now.
    void DropPairsOf(const Collider& collider) {
        std::vector<Event> left;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first.a != collider.handle() && it->first.b != collider.handle()) {
                ++it;
                continue;
            }
            if (it->second.trigger) {
                Collider* a = it->second.a.Get();
                Collider* b = it->second.b.Get();
                if (a && b) {
                    left.push_back({EventKind::Left, Heard(*a, *b)});
                    left.push_back({EventKind::Left, Heard(*b, *a)});
                }
            }
            it = pairs.erase(it);
        }
        for (const Event& e : left) Deliver(e);
    }

    void DeliverAll() {
        // The two lists trade places, keeping their capacity, so steady play delivers without
        // allocating; a delivery started from inside a listener gets a list of its own.
        std::vector<Event> own;
        std::vector<Event>& batch = delivering ? own : delivered;
        batch.swap(events);
        const bool outer = !delivering;
        delivering = true;
        for (const Event& e : batch) Deliver(e);
        if (outer) delivering = false;
        batch.clear();
    }

    static void Deliver(const Event& e) {
        Collider* self = e.contact.thisCollider.Get();
        Collider* other = e.contact.collider.Get();
        if (!self || !other || World::current == nullptr) return;
        GameObject& object = self->gameObject();
        switch (e.kind) {
            case EventKind::Contact:
                World::current->DeliverContact(object, e.contact);
                break;
            case EventKind::Entered:
                World::current->DeliverTriggerEntered(object, *other);
                break;
            case EventKind::Left:
                World::current->DeliverTriggerLeft(object, *other);
                break;
        }
    }
};

}  // namespace engine

namespace engine {

namespace {

constexpr float kFarthest = 1e5f;  // metres; longer rays lose all precision in single floats

/// Nearest (or every) hit along a ray, skipping what the ray starts inside: such a hit comes back
/// at fraction zero or with a normal along the ray.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    const QueryFilter& filter;
    Vector3 direction;
    float length;
    RaycastHit best;

    RayCallback(const QueryFilter& f, const Vector3& dir, float len) : filter(f), direction(dir), length(len) {}

    // What no layer or trigger setting lets through is left out before Bullet tests the shapes.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Proxy* p = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (p == nullptr) return false;
        return std::any_of(p->colliders.begin(), p->colliders.end(), [&](const Collider* c) {
            return (filter.layerMask & (1 << c->gameObject().layer())) && (filter.hitTriggers || !c->isTrigger());
        });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ChildOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0);
        if (!c || !Accepts(filter, *c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Vector3 normal = Normalize(Glm(n));
        if (r.m_hitFraction <= 1e-7f || Dot(normal, direction) >= 0.0f) return m_closestHitFraction;
        RaycastHit hit{c, Vector3(0.0f), normal, r.m_hitFraction * length};
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = hit;
        return r.m_hitFraction;
    }
};

/// Where a capsule moved by `offset` touches a surface of `normal`. Bullet's own sweep point can
/// be centimetres off, which would misjudge steps and ledges; the capsule's geometry says exactly.
Vector3 ContactOnCapsule(const CapsuleShape& c, const Vector3& offset, const Vector3& normal, const Vector3& hint) {
    const Vector3 a = c.bottom + offset;
    const Vector3 b = c.top + offset;
    const Vector3 axis = b - a;
    const float towards = Dot(axis, -normal);
    const float length = Magnitude(axis);
    Vector3 centre = towards > 1e-4f * length ? b : (towards < -1e-4f * length ? a : a);
    if (length > 1e-6f && std::abs(towards) <= 1e-4f * length) {
        // Side on: the segment lies along the surface; take the point nearest Bullet's guess.
        const float t = Clamp01(Dot(hint - a, axis) / (length * length));
        centre = a + axis * t;
    }
    return centre - normal * c.radius;
}

btCapsuleShape MakeCapsule(const CapsuleShape& c, btTransform& pose) {
    const Vector3 axis = c.top - c.bottom;
    const float length = Magnitude(axis);
    const Quaternion rotation = length > 1e-6f ? FromToRotation(Vector3(0, 1, 0), axis / length) : kIdentity;
    pose = Bt((c.top + c.bottom) * 0.5f, rotation);
    return btCapsuleShape(c.radius, length);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    _impl->world.setGravity(Bt(_gravity));
    Application::Current().OnStage(Stage::PhysicsStep, [this] { Step(Time::kFixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() = default;

std::size_t PhysicsWorld::colliderCount() const noexcept { return _impl->colliderCount; }

void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry) return;
    collider.entry = new detail::ColliderEntry{&collider};
    collider.entry->layer = collider.gameObject().layer();
    ++_impl->onLayer[collider.entry->layer];
    ++_impl->colliderCount;
    Rigidbody* body = collider.attachedRigidbody();
    Proxy& proxy = body && body->entry ? *body->entry->proxy : _impl->NewProxy(collider.transform(), nullptr);
    collider.entry->proxy = &proxy;
    proxy.colliders.push_back(&collider);
    proxy.dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    detail::ColliderEntry* entry = collider.entry;
    if (!entry) return;
    _impl->DropPairsOf(collider);
    Proxy& proxy = *entry->proxy;
    _impl->RemoveFromWorld(proxy);
    while (proxy.compound->getNumChildShapes() > 0) proxy.compound->removeChildShapeByIndex(0);
    std::erase(proxy.colliders, &collider);
    proxy.dirty = true;
    _impl->anyDirty = true;
    --_impl->onLayer[entry->layer];
    delete entry->shape;
    delete entry;
    collider.entry = nullptr;
    --_impl->colliderCount;
    if (!proxy.body && proxy.colliders.empty()) _impl->DropProxy(proxy);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.entry) return;
    body.entry = new detail::BodyEntry{&body};
    Proxy& proxy = _impl->NewProxy(body.transform(), &body);
    body.entry->proxy = &proxy;
    for (Collider* c : body.gameObject().GetAllInChildren<Collider>()) {
        if (!c->entry || c->attachedRigidbody() != &body) continue;
        Unregister(*c);
        Register(*c);
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    detail::BodyEntry* entry = body.entry;
    if (!entry) return;
    Proxy& proxy = *entry->proxy;
    std::vector<Collider*> colliders = proxy.colliders;
    for (Collider* c : colliders) Unregister(*c);
    _impl->DropProxy(proxy);
    delete entry;
    body.entry = nullptr;
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) Register(*c);
}

void PhysicsWorld::MarkBodyDirty(Rigidbody& body) {
    if (!body.entry) return;
    body.entry->proxy->dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::MarkShapeDirty(Collider& collider) {
    if (!collider.entry) return;
    collider.entry->proxy->dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::AddStepper(std::function<void(float)> fn) { _impl->steppers.push_back(std::move(fn)); }

void PhysicsWorld::SyncTransforms() { _impl->SyncAll(); }

void PhysicsWorld::Step(float dt) {
    Impl& impl = *_impl;
    ++impl.stamp;
    impl.SyncAll();
    impl.stepping = true;
    for (auto& stepper : impl.steppers) stepper(dt);
    ApplyQueuedMoves();
    impl.SyncAll();  // still bodies only: nothing else moves inside the step
    impl.stepping = false;
    SimulateBodies(dt);
    impl.HarvestManifolds();
    impl.ExpirePairs();
    impl.DeliverAll();
}

void PhysicsWorld::ApplyQueuedMoves() {
    for (Proxy* proxy : _impl->bodies) {
        if (!proxy->body || !proxy->body->entry) continue;
        detail::BodyEntry& e = *proxy->body->entry;
        if (e.rotateQueued) proxy->transform->SetRotation(e.moveRotation);
        e.rotateQueued = false;
    }
}

void PhysicsWorld::SimulateBodies(float dt) {
    Impl& impl = *_impl;
    RenderPoses& poses = AppStore<RenderPoses>();
    std::vector<std::pair<Proxy*, RenderPoses::Pose>>& before = impl.before;
    before.clear();
    for (Proxy* proxy : impl.bodies) {
        const btRigidBody* rb = proxy->inWorld ? btRigidBody::upcast(proxy->object) : nullptr;
        if (proxy->kind != BodyKind::Dynamic || !rb) continue;
        before.push_back({proxy, {proxy->transform->position(), proxy->transform->rotation()}});
        proxy->velocityBeforeStep = Glm(rb->getLinearVelocity());
    }
    if (before.empty()) {
        // Nothing for the solver: only triggers and kinematic contacts need the narrow phase.
        // Our sync already refreshed the boxes of what moved, so Bullet's scan of every box is
        // skipped too.
        impl.world.computeOverlappingPairs();
        impl.dispatcher.dispatchAllCollisionPairs(impl.world.getPairCache(), impl.world.getDispatchInfo(),
                                                  &impl.dispatcher);
    } else {
        impl.world.stepSimulation(dt, 0);
    }
    for (auto& [proxy, pose] : before) {
        const btTransform& t = proxy->object->getWorldTransform();
        const RenderPoses::Pose after{Glm(t.getOrigin()), Glm(t.getRotation())};
        proxy->transform->SetPositionAndRotation(after.position, after.rotation);
        proxy->syncedVersion = proxy->transform->version();
        if (proxy->body->interpolate()) poses.Record(*proxy->transform, pose, after);
    }
}

void PhysicsWorld::ReportKinematicContact(Collider& self, Collider& other, const Vector3& point, const Vector3& normal,
                                          const Vector3& relativeVelocity) {
    if (!self.entry || !other.entry || other.isTrigger()) return;
    Contact contact = Impl::Heard(self, other);
    contact.points[0] = {point, normal};
    contact.pointCount = 1;
    contact.relativeVelocity = relativeVelocity;
    _impl->Touch(self, other, false, &contact);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    auto set = [&](int x, int y) {
        _impl->ignore[x] = ignore ? _impl->ignore[x] | (1u << y) : _impl->ignore[x] & ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Pairs that already exist were let through by the old matrix: rebuild what may be affected.
    for (auto& proxy : _impl->proxies) proxy->dirty = true;
    _impl->anyDirty = true;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _impl->world.setGravity(Bt(gravity));
    for (auto& proxy : _impl->proxies) _impl->ApplyDynamicSettings(*proxy);
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) const {
    if (!collider.entry || !collider.entry->shape) return Bounds{collider.transform().position(), Vector3(0.0f)};
    _impl->Sync(*collider.entry->proxy);
    const Proxy& proxy = *collider.entry->proxy;
    const auto index = std::find(proxy.colliders.begin(), proxy.colliders.end(), &collider) - proxy.colliders.begin();
    if (!proxy.object || index >= proxy.compound->getNumChildShapes())
        return Bounds{collider.transform().position(), Vector3(0.0f)};
    const btTransform pose =
        proxy.object->getWorldTransform() * proxy.compound->getChildTransform(static_cast<int>(index));
    btVector3 lo, hi;
    collider.entry->shape->getAabb(pose, lo, hi);
    return Bounds::FromMinMax(Glm(lo), Glm(hi));
}

// --- queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || maxDistance <= 0.0f || !_impl->AnyOnLayers(filter.layerMask)) return false;
    SyncTransforms();
    const float length = std::min(maxDistance, kFarthest);
    RayCallback callback(filter, dir, length);
    _impl->world.rayTest(Bt(origin), Bt(origin + dir * length), callback);
    if (!callback.best.collider) return false;
    hit = callback.best;
    hit.point = origin + dir * hit.distance;
    return true;
}

bool PhysicsWorld::RaycastCollider(const Collider& collider, const Vector3& origin, const Vector3& direction,
                                   float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || maxDistance <= 0.0f || !_impl->AnyOnLayers(filter.layerMask)) return false;
    SyncTransforms();
    const Proxy* proxy = collider.entry ? collider.entry->proxy : nullptr;
    if (proxy == nullptr || !proxy->inWorld || proxy->object == nullptr) return false;
    QueryFilter only = filter;
    only.accept = [](void* target, const Collider& c) { return &c == target; };
    only.context = const_cast<Collider*>(&collider);
    const float length = std::min(maxDistance, kFarthest);
    RayCallback callback(only, dir, length);
    // The world's ray tests each object it meets with this same call, and the filter refuses all
    // but this one; a ray that misses the object's box misses the object too.
    btCollisionObject* object = proxy->object;
    if (!callback.needsCollision(object->getBroadphaseHandle())) return false;
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    from.setOrigin(Bt(origin));
    to.setOrigin(Bt(origin + dir * length));
    btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                    callback);
    if (!callback.best.collider) return false;
    hit = callback.best;
    hit.point = origin + dir * hit.distance;
    return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
    return CapsuleCast({origin, origin, radius}, direction, maxDistance, filter, hit);
}

bool PhysicsWorld::CapsuleCast(const CapsuleShape& capsule, const Vector3& direction, float maxDistance,
                               const QueryFilter& filter, RaycastHit& hit) {
    // What the capsule starts inside is left out, as rays do.
    Penetration inside[16];
    const int count = CapsulePenetrations(capsule, 0.0f, filter, inside, 16);
    std::vector<const Collider*> skip;
    for (int i = 0; i < count; ++i) skip.push_back(inside[i].collider);
    return Sweep(capsule, direction, maxDistance, filter, &skip, hit);
}

bool PhysicsWorld::SweepCapsule(const CapsuleShape& capsule, const Vector3& direction, float distance,
                                const QueryFilter& filter, RaycastHit& hit) {
    return Sweep(capsule, direction, distance, filter, nullptr, hit);
}

bool PhysicsWorld::Sweep(const CapsuleShape& capsule, const Vector3& direction, float maxDistance,
                         const QueryFilter& filter, const std::vector<const Collider*>* skip, RaycastHit& hit) {
    const Vector3 dir = Normalize(direction);
    if (dir == Vector3(0.0f) || maxDistance <= 0.0f || !_impl->AnyOnLayers(filter.layerMask)) return false;
    SyncTransforms();
    const float length = std::min(maxDistance, kFarthest);
    btTransform from;
    btConvexShape* shape = nullptr;
    btSphereShape sphere(capsule.radius);
    btCapsuleShape capsuleShape = MakeCapsule(capsule, from);
    const bool isSphere = Distance(capsule.top, capsule.bottom) < 1e-6f;
    shape = isSphere ? static_cast<btConvexShape*>(&sphere) : &capsuleShape;
    btTransform to = from;
    to.setOrigin(from.getOrigin() + Bt(dir * length));
    if (!_impl->SweepShape(*shape, from, to, dir, length, filter, skip, hit)) return false;
    hit.point = ContactOnCapsule(capsule, dir * hit.distance, hit.normal, hit.point);
    return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, const QueryFilter& filter,
                                 std::vector<Collider*>& out) {
    Penetration found[64];
    const int count = Overlap({position, position, radius}, -1e-4f, filter, found, 64);
    for (int i = 0; i < count; ++i) out.push_back(found[i].collider);
}

int PhysicsWorld::CapsulePenetrations(const CapsuleShape& capsule, float tolerance, const QueryFilter& filter,
                                      Penetration* out, int capacity) {
    return Overlap(capsule, tolerance, filter, out, capacity);
}

int PhysicsWorld::Overlap(const CapsuleShape& capsule, float tolerance, const QueryFilter& filter, Penetration* out,
                          int capacity) {
    if (!_impl->AnyOnLayers(filter.layerMask)) return 0;
    SyncTransforms();
    btTransform pose;
    btCapsuleShape capsuleShape = MakeCapsule(capsule, pose);
    btSphereShape sphere(capsule.radius);
    const bool isSphere = Distance(capsule.top, capsule.bottom) < 1e-6f;
    const btConvexShape& shape = isSphere ? static_cast<const btConvexShape&>(sphere) : capsuleShape;
    return _impl->OverlapShape(shape, pose, {Bt(capsule.bottom), Bt(capsule.top)}, capsule.radius, tolerance, filter,
                               out, capacity);
}

}  // namespace engine
