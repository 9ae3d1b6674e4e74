#pragma once

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::avatar {

class Kit;

/// The colours of one skin.
struct Palette {
    unsigned skin = 0xffd7b0;   // face and hands
    unsigned shirt = 0xffc93c;  // torso and sleeves
    unsigned pants = 0x3d7fd9;  // hips and legs
    unsigned shoes = 0xf25f5c;
    unsigned accent = 0xffffff;  // hats, trims, the boosters
    unsigned eyes = 0x2b2233;
};

/// The head's outline: the skull the face and the hats sit on.
struct HeadShell {
    engine::Vector3 centre{0.0f, 0.27f, 0.0f};  // in the head joint's space
    engine::Vector3 half{0.3f, 0.3f, 0.3f};
    float roundness = 1.0f;  // 1 a ball, towards 0.2 a box

    /// Where a ray from the centre along `direction` leaves the shell, in the head joint's space.
    [[nodiscard]] engine::Vector3 Surface(const engine::Vector3& direction) const;
};

/// Where the rig root sits in the skin: at the belly rather than the feet, because the ragdoll
/// bursts from its root, and a burst from the belly throws the head up, the legs down and the arms
/// out, where one from the feet would only lift the trunk and drop it back in a heap.
inline constexpr engine::Vector3 kRigOrigin{0.0f, 0.55f, -0.12f};
/// Where the hips joint rests, in the rig root's space: 0.78 m above the feet.
inline constexpr engine::Vector3 kHipsRest{0.0f, 0.78f - kRigOrigin.y, -kRigOrigin.z};

/// The joints of a built figure. The paths below the rig are what the clips name.
struct Rig {
    engine::Transform* rig = nullptr;
    engine::Transform* hips = nullptr;
    engine::Transform* torso = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* armL = nullptr;
    engine::Transform* armR = nullptr;
    engine::Transform* handL = nullptr;
    engine::Transform* handR = nullptr;
    engine::Transform* legL = nullptr;
    engine::Transform* legR = nullptr;
    engine::Transform* shinL = nullptr;
    engine::Transform* shinR = nullptr;
    HeadShell shell;
};

/// What a skin adds to the plain figure: hats, ears, tails, helmets.
using Extras = void (*)(Rig& rig, Kit& kit, const Palette& palette);

/// Visor hides the face behind a helmet; MouthOnly leaves the eyes to the skin's extras.
enum class FaceStyle { Smile, Grin, Visor, Beak, MouthOnly };

struct Look {
    const char* name;
    Palette palette;
    HeadShell shell{};
    FaceStyle face = FaceStyle::Smile;
    Extras extras = nullptr;
};

/// Builds the jointed figure under `root`: feet at the origin, facing +z, 1.8 m tall.
Rig BuildBody(engine::GameObject& root, const Look& look, Kit& kit);

}  // namespace content::avatar
