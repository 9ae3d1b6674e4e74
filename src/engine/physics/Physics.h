#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;

/// Whether a query sees triggers. The default sees them.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

inline constexpr int kAllLayers = ~0;
inline constexpr int kLayerCount = 32;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;  // metres along the ray or sweep

    [[nodiscard]] Rigidbody* rigidbody() const;
    [[nodiscard]] class Transform* transform() const;
};

/// Queries and settings of the running application's physics world. Every query is filtered by a
/// layer mask, sees triggers unless told not to, and ignores colliders that it starts inside.
class Physics {
public:
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The collision matrix: whether bodies on layers a and b pass through each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);

    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    static constexpr float kInfinity = 1e30f;
};

}  // namespace engine
