#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"

namespace LFramework {

class ExtensionsAnimator {
public:
    /// Seconds of the first clip of the animator's controller with that name; 0 when none.
    [[nodiscard]] static float GetLength(const engine::Animator& animator, std::string_view clipName) {
        return animator.GetLength(clipName);
    }
};

class ExtensionsColor {
public:
    /// A plain sum of the channels, alpha included: a cheap "how much colour" for comparisons.
    [[nodiscard]] static float Magnitude(const engine::Color& color) { return color.r + color.g + color.b + color.a; }
};

/// How a 2D force is applied: as a force over the next step, or as an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

/// A 2D body as a plain value: the engine simulates in 3D only, so 2D pushes are worked out on
/// this and applied by whoever owns the motion. `AddForce` accumulates like a physics body would.
struct Rigidbody2D {
    engine::Vector2 position{0.0f};
    engine::Vector2 velocity{0.0f};
    float mass = 1.0f;
    engine::Vector2 force{0.0f};  // accumulated for the next step

    void AddForce(engine::Vector2 f, ForceMode2D mode = ForceMode2D::Force) {
        if (mode == ForceMode2D::Impulse)
            velocity += f / mass;
        else
            force += f;
    }
};

class ExtensionsRigidbody2D {
public:
    /// Pulls the body towards `explosionPosition`, fading linearly to nothing at the radius. At
    /// distance 0 there is no direction to push along, so no force is added.
    static void AddExplosionForce(Rigidbody2D& rb, float explosionForce, engine::Vector2 explosionPosition,
                                  float explosionRadius, float upwardsModifier = 0.0f,
                                  ForceMode2D mode = ForceMode2D::Force);
};

}  // namespace LFramework
