/*
 * Turns an explosion into a single AddForce call on a body, as a direction times a strength that
 * fades with distance.
 */
#include "framework/extensions/ExtensionsSmall.h"

#include <cmath>

namespace LFramework {

void ExtensionsRigidbody2D::AddExplosionForce(Rigidbody2D& rb, float explosionForce, engine::Vector2 explosionPosition,
                                              float explosionRadius, float upwardsModifier, ForceMode2D mode) {
    const engine::Vector2 d = explosionPosition - rb.position;
    const float dist = glm::length(d);
    engine::Vector2 direction(0.0f);
    if (upwardsModifier == 0.0f) {
        if (dist > 0.0f) direction = d / dist;
    } else {
        // The modifier tilts the direction only; the fade below still uses the distance without
        // it.
        const engine::Vector2 lifted(d.x, d.y + upwardsModifier);
        const float length = glm::length(lifted);
        if (length > 0.00001f) direction = lifted / length;
    }
    // Force 10 at distance 1 of radius 4 gives ratio 0.25 and strength 7.5. A radius of zero or
    // less gives ratio 1, so no force.
    const float ratio = explosionRadius > 0.0f ? engine::Clamp01(dist / explosionRadius) : 1.0f;
    const float strength = explosionForce * (1.0f - ratio);
    if (strength == 0.0f || direction == engine::Vector2(0.0f)) return;
    rb.AddForce(direction * strength, mode);
}

}  // namespace LFramework
