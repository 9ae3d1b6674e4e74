#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

/// Where things moved by the physics step are drawn. Transforms hold the pose of the last step;
/// drawing them as they are would stutter whenever frames and steps do not line up. So each moved
/// body records its pose before and after every step, and the renderer asks `RenderMatrix`, which
/// blends the two by how far scaled time has run into the next step (drawing one step behind).
/// Transforms below a tracked one follow it rigidly. Untracked transforms are drawn as they are.
class RenderPoses {
public:
    struct Pose {
        Vector3 position{0.0f};
        Quaternion rotation{1, 0, 0, 0};
    };

    /// Records the pose a tracked transform had before a step and the one it has now.
    void Record(const Transform& transform, const Pose& before, const Pose& after);
    /// The tracked transform jumps: no in-between frame.
    void Teleport(const Transform& transform, const Pose& pose);
    void Forget(const Transform& transform);
    [[nodiscard]] bool Tracks(const Transform& transform) const;
    /// The tracked transform's pose at blend `alpha` (0 = before the last step, 1 = after it).
    [[nodiscard]] bool PoseAt(const Transform& transform, float alpha, Pose& out) const;

private:
    struct Track {
        Pose before, after;
    };
    /// Drops the tracks of destroyed transforms once enough have gathered.
    void Prune();

    // By handle, not address: a transform destroyed without being forgotten would otherwise hand
    // its last pose to whatever is next allocated in its place, and how the heap happens to be
    // laid out would change where a new avatar is drawn (and where its camera looks from).
    std::unordered_map<Handle, Track> _tracks;
    std::size_t _pruneAt = 64;
};

/// The matrix to draw `transform` with this frame.
[[nodiscard]] Matrix4 RenderMatrix(const Transform& transform);
/// How far scaled time has run into the next step, 0..1.
[[nodiscard]] float InterpolationAlpha();

}  // namespace engine
