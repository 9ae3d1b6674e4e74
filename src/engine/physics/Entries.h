#pragma once

// Private to the physics and motor areas: what the world keeps per collider and per body. Bullet
// types are only named here, never defined, so that this header stays free of Bullet.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btDefaultMotionState;

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

enum class BodyKind { Static, Kinematic, Dynamic };

/// One object in the Bullet world: a static collider alone, or a body with all its colliders.
struct Proxy {
    btCollisionObject* object = nullptr;  // a btRigidBody when `body` is set
    btCompoundShape* compound = nullptr;
    btDefaultMotionState* motion = nullptr;  // kinematic bodies: Bullet reads their velocity from it
    std::vector<Collider*> colliders;        // compound child index -> collider
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;
    std::uint32_t syncedVersion = 0;  // the transform version the Bullet pose matches
    std::uint64_t serial = 0;         // creation order, which the body list keeps
    BodyKind kind = BodyKind::Static;
    Vector3 velocityBeforeStep{0.0f};       // what contacts report as the speed of impact
    std::uint64_t movedBeforeDispatch = 0;  // the narrow phase's count when its pose last changed
    bool inWorld = false;
    bool dirty = true;  // children or shapes changed: rebuild before use
};

struct ColliderEntry {
    Collider* collider = nullptr;
    Proxy* proxy = nullptr;
    btCollisionShape* shape = nullptr;
    Vector3 builtScale{1.0f};  // the lossy scale the shape was built at
    int layer = 0;             // its object's layer when last counted
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    Proxy* proxy = nullptr;
    bool rotateQueued = false;
    Quaternion moveRotation{1, 0, 0, 0};
};

}  // namespace engine::detail
