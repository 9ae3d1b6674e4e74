#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

struct AnimatorFields {
    Ref<AnimatorController> _controller{};
    float _speed = 1.0f;  // playback rate of every layer
};

/// Plays a controller's state machines on the node hierarchy below its object, on scaled time at
/// `Stage::Animation`. Each layer samples its state (blending two during a cross-fade); the first
/// layer sets the pose, later ones override the nodes in their mask by their weight. Channels that
/// the controller's clips animate are written every frame, starting from the pose the nodes had
/// when bound, so a state that leaves a node alone puts it back to rest. No rule reads the nodes'
/// poses, so frames that nobody sees leave them as they were until the next picture samples them.
class Animator final : public Component, private AnimatorFields {
public:
    using Fields = AnimatorFields;
    explicit Animator(Fields fields = {});

    [[nodiscard]] static int StringToHash(std::string_view name) noexcept { return AnimatorHash(name); }

    [[nodiscard]] AnimatorController* controller() const noexcept { return _controller.Get(); }
    /// Swaps the state machines; the layers restart in their default states.
    void SetController(AnimatorController* controller);
    [[nodiscard]] float speed() const noexcept { return _speed; }
    void SetSpeed(float speed) noexcept { _speed = speed; }

    void SetFloat(int hash, float value);
    void SetBool(int hash, bool value) { SetFloat(hash, value ? 1.0f : 0.0f); }
    /// Set until a transition uses it.
    void SetTrigger(int hash) { SetFloat(hash, 1.0f); }
    [[nodiscard]] float GetFloat(int hash) const;
    [[nodiscard]] bool GetBool(int hash) const { return GetFloat(hash) != 0.0f; }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    /// Starts a state at once; `layer` -1 picks the first layer that has it.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view state, int layer = -1) { Play(StringToHash(state), layer); }
    /// Fades into a state over `seconds`.
    void CrossFade(int stateHash, float seconds, int layer = -1);
    void CrossFade(std::string_view state, float seconds, int layer = -1) {
        CrossFade(StringToHash(state), seconds, layer);
    }
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    [[nodiscard]] int layerCount() const noexcept { return static_cast<int>(_layers.size()); }
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    struct StateInfo {
        int hash = 0;                 // 0 when the layer plays nothing
        float normalizedTime = 0.0f;  // loops counted: 2.5 is half-way through the third
        float length = 0.0f;          // seconds at speed 1
    };
    [[nodiscard]] StateInfo GetCurrentStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    /// Seconds of a clip of the controller by name, or 0.
    [[nodiscard]] float GetLength(std::string_view clipName) const;

    /// Moves time on by `dt` seconds. The pose is written at once while every frame is drawn,
    /// otherwise by `UpdatePose` when a picture or a disable asks for it.
    void Advance(float dt);
    /// Writes the pose of the layers as they stand, if an advance since the last write left it.
    void UpdatePose();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        float time = 0.0f;  // normalised
    };
    struct LayerRuntime {
        Playback current, next;
        float fade = 0.0f, fadeDuration = 0.0f;  // seconds; a fade runs while next.state >= 0
        float weight = 1.0f;
    };
    struct Binding {
        std::string path;
        Ref<Transform> node;
        NodePose rest;
        bool position = false, rotation = false, scale = false;  // channels some clip moves
        std::vector<bool> inLayer;
    };
    using Pose = std::vector<NodePose>;

    void Reset();
    void Bind();
    [[nodiscard]] int BindingOf(const std::string& path);
    [[nodiscard]] int ParameterIndex(int hash) const;
    [[nodiscard]] const AnimatorState* State(int layer, int state) const;
    [[nodiscard]] float StateLength(const AnimatorState& state) const;
    void AdvancePlayback(int layer, Playback& playback, float dt) const;
    void CheckTransitions(int layer);
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    void SampleState(int layer, const Playback& playback, Pose& pose) const;
    void SampleClip(const AnimationClip& clip, float normalizedTime, Pose& pose) const;
    void WritePose(const Pose& pose);

    std::vector<float> _values;  // parameter values, in the controller's order
    std::vector<int> _hashes;
    std::vector<LayerRuntime> _layers;
    std::vector<Binding> _bindings;
    std::unordered_map<const AnimationClip*, std::vector<int>> _trackBindings;
    // Poses reused from frame to frame, so that steady play allocates nothing.
    Pose _result;
    Pose _layerPose;
    Pose _incoming;
    mutable Pose _blendSecond;
    const AnimatorController* _bound = nullptr;
    bool _needsBind = false;  // nodes are found at the first advance, once the hierarchy is built
    bool _poseDue = false;    // advanced since the pose was last written
};

}  // namespace engine
