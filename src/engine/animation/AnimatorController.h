#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AnimationClip;

/// Names of states and parameters are compared by a 32-bit hash of the text (FNV-1a), computed
/// once by callers that use them every frame.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name) noexcept {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

enum class ParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

/// A clip chosen by a float parameter: between two neighbouring thresholds the two clips blend,
/// so locomotion runs from idle through walk to run as the speed parameter rises.
struct BlendTree1D {
    std::string parameter{};
    struct Child {
        const AnimationClip* clip = nullptr;
        float threshold = 0.0f;
    };
    std::vector<Child> children{};  // in ascending threshold order
};

struct AnimatorState {
    std::string name{};
    const AnimationClip* clip = nullptr;  // or a blend tree
    BlendTree1D blend{};
    float speed = 1.0f;
    bool loop = true;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual } mode = Mode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

/// A move from one state (or from any, when `from` is empty) to another, when every condition
/// holds and, with an exit time, once the source has played that fraction of its length.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    float duration = 0.25f;  // seconds of cross-fade
    float exitTime = -1.0f;  // normalised time of the source; negative for none
};

struct AnimatorLayer {
    std::string name{};
    float weight = 1.0f;  // the first layer always counts fully
    /// Node paths this layer may move (each with its descendants); empty for every node.
    std::vector<std::string> mask{};
    std::vector<AnimatorState> states{};
    std::string defaultState{};  // empty: the layer idles (adds nothing) until a state is played
    std::vector<AnimatorTransition> transitions{};
};

/// The authored state machines of an animator: parameters and layers of states and transitions.
class AnimatorController final : public Object {
public:
    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers)
        : Object(std::move(name)), _parameters(std::move(parameters)), _layers(std::move(layers)) {}

    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const noexcept { return _parameters; }
    [[nodiscard]] const std::vector<AnimatorLayer>& layers() const noexcept { return _layers; }
    /// The index of the state named by `hash` in `layer`, or -1.
    [[nodiscard]] int FindState(int layer, int hash) const;
    /// Seconds of the first clip of that name among the states, or 0.
    [[nodiscard]] float GetLength(std::string_view clipName) const;
    /// Every clip the states use, once each.
    [[nodiscard]] std::vector<const AnimationClip*> clips() const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
