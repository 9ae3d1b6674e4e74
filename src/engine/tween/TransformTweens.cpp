/*
 * Builds tweens that move, turn and scale a transform. Each one pairs a getter with a setter that
 * looks the transform up again through a Ref, so steps after its destruction write nothing. Moves
 * and scales go through Bound, and rotations through MakeRotate, which works in Euler angles
 * because the tweened type is Vector3. Paths and fast rotations also replace the core's `shape`
 * function, which computes the value from start, end and progress.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

/// A Vector3 tween of a transform through a getter and setter that skip a destroyed transform.
template <class Get, class Set>
TweenTo<Vector3> Bound(Transform& transform, Get get, Set set, const Vector3& end, float duration) {
    Ref<Transform> ref(transform);
    auto tween = To([ref, get] { return get(*ref); },
                    [ref, set](const Vector3& v) {
                        // The Ref is asked anew at each step, since the transform may have been
                        // destroyed while the tween ran.
                        if (Transform* t = ref.Get()) set(*t, v);
                    },
                    end, duration);
    tween.SetTarget(transform);
    return tween;
}

float PathLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    // Fewer than two points leave the length at 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

/// The point at `progress` of the way along start then `points`, by distance travelled.
Vector3 AlongPath(const Vector3& start, const std::vector<Vector3>& points, float progress) {
    std::vector<Vector3> all{start};
    all.insert(all.end(), points.begin(), points.end());
    const float total = PathLength(all);
    // With no distance to cover there is nothing to divide up. This also covers an empty `points`,
    // where the last element is the start itself.
    if (total <= 0.0f) return all.back();
    // An ease that overshoots, with a progress of 1.1 say, is held at the end of the path.
    float remaining = std::clamp(progress, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < all.size(); ++i) {
        const float segment = Distance(all[i - 1], all[i]);
        // From (0,0,0) through (3,0,0) to (3,1,0) the total is 4. Progress 0.875 leaves 3.5; the
        // first segment takes 3, and 0.5 of the second gives (3,0.5,0). Repeated points make
        // segments of length 0, which are passed over to avoid dividing by zero.
        if (remaining <= segment && segment > 0.0f) return engine::Lerp(all[i - 1], all[i], remaining / segment);
        remaining -= segment;
    }
    // Reached when rounding leaves `remaining` a little above the last segment.
    return all.back();
}

TweenTo<Vector3> MakePath(TweenTo<Vector3> tween, std::vector<Vector3> points) {
    // The cast is unchecked; it relies on a TweenTo<Vector3> holding a TweenerCore<Vector3>.
    auto core = std::static_pointer_cast<detail::TweenerCore<Vector3>>(tween.core());
    // The end value goes unused, as the path's last point already gives it. The lambda keeps its
    // own copy of the points.
    core->shape = [points](const Vector3& start, const Vector3&, float t) { return AlongPath(start, points, t); };
    return tween;
}

const auto kPosition = [](const Transform& t) { return t.position(); };
const auto kLocalPosition = [](const Transform& t) { return t.localPosition(); };
const auto kSetPosition = [](Transform& t, const Vector3& v) { t.SetPosition(v); };
const auto kSetLocalPosition = [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); };
const auto kLocalScale = [](const Transform& t) { return t.localScale(); };
const auto kSetLocalScale = [](Transform& t, const Vector3& v) { t.SetLocalScale(v); };

/// Rotations tween Euler angles; the mode decides how they are read and applied.
TweenTo<Vector3> MakeRotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode, bool local) {
    Ref<Transform> ref(transform);
    auto read = [ref, local] { return local ? ref->localRotation() : ref->rotation(); };
    auto write = [ref, local](const Quaternion& q) {
        if (Transform* t = ref.Get()) local ? t->SetLocalRotation(q) : t->SetRotation(q);
    };
    if (mode == RotateMode::LocalAxisAdd) {
        // The getter remembers where the turn began; the value is the angle added so far.
        auto base = std::make_shared<Quaternion>(kIdentity);
        // Reading has a side effect here: each call stores the current rotation as the new base.
        // The zero it returns makes the value run from no turn up to `euler`. The base is shared
        // so that the setter sees what the getter stored.
        auto remember = [read, base] {
            *base = read();
            return Vector3(0.0f);
        };
        // Multiplying on the right applies the added turn about the axes of the base rotation. For
        // `euler` (0, 90, 0), a linear ease at its middle writes base * Euler((0, 45, 0)).
        auto tween = To(
            remember, [write, base](const Vector3& v) { write(*base * Euler(v)); }, euler, duration);
        return tween.SetTarget(transform);
    }
    auto tween =
        To([read] { return EulerAngles(read()); }, [write](const Vector3& v) { write(Euler(v)); }, euler, duration);
    if (mode == RotateMode::Fast) {
        auto core = std::static_pointer_cast<detail::TweenerCore<Vector3>>(tween.core());
        // Blends the two orientations as quaternions instead of three separate angles, so an end
        // that is a full turn away from the start counts as no turn. The result goes back to Euler
        // angles to fit the tween's type, and `write` makes a quaternion of it again.
        core->shape = [](const Vector3& a, const Vector3& b, float t) {
            return EulerAngles(engine::Slerp(Euler(a), Euler(b), t));
        };
    }
    return tween.SetTarget(transform);
}

}  // namespace

TweenTo<Vector3> Move(Transform& transform, const Vector3& end, float duration) {
    return Bound(transform, kPosition, kSetPosition, end, duration);
}
TweenTo<Vector3> LocalMove(Transform& transform, const Vector3& end, float duration) {
    return Bound(transform, kLocalPosition, kSetLocalPosition, end, duration);
}
TweenTo<Vector3> Rotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode) {
    return MakeRotate(transform, euler, duration, mode, false);
}
TweenTo<Vector3> LocalRotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode) {
    return MakeRotate(transform, euler, duration, mode, true);
}
TweenTo<Vector3> Scale(Transform& transform, const Vector3& end, float duration) {
    return Bound(transform, kLocalScale, kSetLocalScale, end, duration);
}
TweenTo<Vector3> Scale(Transform& transform, float end, float duration) {
    // The same factor goes to all three axes: 2 becomes (2, 2, 2).
    return Scale(transform, Vector3(end), duration);
}
TweenTo<Vector3> Path(Transform& transform, std::vector<Vector3> points, float duration) {
    // Copied out before `points` is moved from below. With no points, the current position serves
    // as the end and the path stays at its start.
    const Vector3 end = points.empty() ? transform.position() : points.back();
    return MakePath(Bound(transform, kPosition, kSetPosition, end, duration), std::move(points));
}
}  // namespace engine::Tweens
