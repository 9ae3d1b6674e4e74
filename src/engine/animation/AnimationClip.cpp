/*
 * Turns keyed tracks into a node's local pose at a given time. Sample looks at each channel of one
 * track separately and marks only those that have keys, so a caller can tell an animated value
 * from a default one.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) { return engine::Slerp(a, b, t); }

// Needs at least one key, in ascending time order. With keys at 0, 0.5 and 1 s, time 0.75 falls
// between the last two and mixes them half and half.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly inside the range, so `next` is neither begin nor
    // end.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto previous = next - 1;
    const float span = next->time - previous->time;
    return Mix(previous->value, next->value, span > 0.0f ? (time - previous->time) / span : 1.0f);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, std::vector<NodeTrack> tracks)
    : Object(std::move(name)), _length(std::max(0.0f, length)), _tracks(std::move(tracks)) {}

NodePose AnimationClip::Sample(std::size_t index, float time) const {
    const NodeTrack& track = _tracks[index];
    NodePose pose;
    if ((pose.hasPosition = !track.position.empty())) pose.position = SampleKeys(track.position, time);
    if ((pose.hasRotation = !track.rotation.empty())) pose.rotation = SampleKeys(track.rotation, time);
    if ((pose.hasScale = !track.scale.empty())) pose.scale = SampleKeys(track.scale, time);
    return pose;
}

}  // namespace engine
