/*
 * Keeps the last physics step's two poses per transform handle and turns them into the matrix a
 * frame draws with. `RenderMatrix` takes one blend factor from `InterpolationAlpha`, walks up the
 * parents to the nearest tracked transform and rebuilds the chain below it on the blended pose.
 */
#include "engine/physics/RenderPose.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

void RenderPoses::Record(const Transform& transform, const Pose& before, const Pose& after) {
    const bool added = _tracks.insert_or_assign(transform.handle(), Track{before, after}).second;
    // Only a newly inserted handle can trigger a sweep; overwriting a known track never grows the
    // map.
    if (added && _tracks.size() >= _pruneAt) Prune();
}

void RenderPoses::Prune() {
    std::erase_if(_tracks, [](const auto& entry) { return !IsAlive(entry.first); });
    // Doubling spaces the sweeps out: 100 survivors put the next one at 200 tracks, 10 survivors
    // at 64.
    _pruneAt = std::max<std::size_t>(64, _tracks.size() * 2);
}

void RenderPoses::Teleport(const Transform& transform, const Pose& pose) {
    auto it = _tracks.find(transform.handle());
    // With both ends equal, every alpha yields the same pose. An untracked transform stays
    // untracked.
    if (it != _tracks.end()) it->second = {pose, pose};
}

void RenderPoses::Forget(const Transform& transform) { _tracks.erase(transform.handle()); }

bool RenderPoses::Tracks(const Transform& transform) const { return _tracks.contains(transform.handle()); }

bool RenderPoses::PoseAt(const Transform& transform, float alpha, Pose& out) const {
    auto it = _tracks.find(transform.handle());
    if (it == _tracks.end()) return false;
    const Track& t = it->second;
    out.position = Lerp(t.before.position, t.after.position, alpha);
    out.rotation = Slerp(t.before.rotation, t.after.rotation, alpha);
    return true;
}

float InterpolationAlpha() {
    if (!Application::HasCurrent()) return 1.0f;
    const Time& time = GetTime();
    return Clamp01(static_cast<float>((time.time() - time.fixedTime()) / Time::kFixedDeltaTime));
}

Matrix4 RenderMatrix(const Transform& transform) {
    if (!Application::HasCurrent()) return transform.localToWorldMatrix();
    const RenderPoses& poses = AppStore<RenderPoses>();
    const float alpha = InterpolationAlpha();
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        RenderPoses::Pose pose;
        if (!poses.PoseAt(*t, alpha, pose)) continue;
        // The tracked ancestor is drawn at its blended pose; what hangs below it follows rigidly.
        const Matrix4 drawn = TRS(pose.position, pose.rotation, t->lossyScale());
        // Read right to left: `worldToLocalMatrix` cancels the ancestor's stepped pose, leaving
        // `transform` relative to it, and `drawn` puts that on the blended pose.
        return drawn * t->worldToLocalMatrix() * transform.localToWorldMatrix();
    }
    return transform.localToWorldMatrix();
}

}  // namespace engine
