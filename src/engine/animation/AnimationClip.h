#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0.0f;  // seconds from the clip's start
    T value{};
};

/// The keyed local pose of one node, named by its path below the animated root ("Body/ArmR";
/// empty for the root itself). A channel without keys is not animated and keeps what it had.
struct NodeTrack {
    std::string path{};
    std::vector<Keyframe<Vector3>> position{};
    std::vector<Keyframe<Quaternion>> rotation{};
    std::vector<Keyframe<Vector3>> scale{};
};

/// A local pose of one node, with the channels that a clip set.
struct NodePose {
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1.0f};
    bool hasPosition = false, hasRotation = false, hasScale = false;
};

/// Keyframed motion of a rigid part hierarchy: each track moves one node, interpolating linearly
/// (rotations spherically) between keys and holding the first and last keys beyond them.
class AnimationClip final : public Object {
public:
    AnimationClip(std::string name, float length, std::vector<NodeTrack> tracks);

    [[nodiscard]] float length() const noexcept { return _length; }
    [[nodiscard]] const std::vector<NodeTrack>& tracks() const noexcept { return _tracks; }
    /// The pose of track `index` at `time` seconds.
    [[nodiscard]] NodePose Sample(std::size_t index, float time) const;

private:
    float _length;
    std::vector<NodeTrack> _tracks;
};

}  // namespace engine
