// The per-frame half of the animator: time, transitions, sampling and writing the pose.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Moves `into` towards `from` by `t`, but only in channels that `from` sampled; the others keep
// their value. The marks are merged so that a later blend sees every channel set by either side.
void Blend(NodePose& into, const NodePose& from, float t) {
    if (from.hasPosition) into.position = engine::Lerp(into.position, from.position, t);
    if (from.hasRotation) into.rotation = engine::Slerp(into.rotation, from.rotation, t);
    if (from.hasScale) into.scale = engine::Lerp(into.scale, from.scale, t);
    into.hasPosition |= from.hasPosition;
    into.hasRotation |= from.hasRotation;
    into.hasScale |= from.hasScale;
}

/// `into` becomes `from` with nothing marked as sampled yet; its storage is reused.
void Unmarked(const std::vector<NodePose>& from, std::vector<NodePose>& into) {
    into.assign(from.begin(), from.end());
    // The copied values remain as a base to blend from, while the cleared marks let only channels
    // that a clip really sets count as sampled.
    for (NodePose& node : into) node.hasPosition = node.hasRotation = node.hasScale = false;
}

/// The two children of a 1D blend tree around `value`, and how far towards the second.
struct BlendPair {
    const AnimationClip* a = nullptr;
    const AnimationClip* b = nullptr;
    float t = 0.0f;
};

// With thresholds 0, 2 and 6, a value of 3 picks the second and third clips with t = 0.25. Values
// outside the range hold the nearest end clip alone, and a tree without children gives no clip.
BlendPair Pick(const BlendTree1D& tree, float value) {
    const auto& c = tree.children;
    if (c.empty()) return {};
    if (value <= c.front().threshold) return {c.front().clip, nullptr, 0.0f};
    if (value >= c.back().threshold) return {c.back().clip, nullptr, 0.0f};
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (value <= c[i].threshold) {
            const float span = c[i].threshold - c[i - 1].threshold;
            return {c[i - 1].clip, c[i].clip, span > 0.0f ? (value - c[i - 1].threshold) / span : 1.0f};
        }
    }
    // For ascending thresholds only a NaN gets here, as every ordinary value has been matched
    // above.
    return {c.back().clip, nullptr, 0.0f};
}

/// Seconds into a clip at a normalised time that counts passes: the end of a pass shows the last
/// key rather than wrapping to the first.
float ClipTime(float normalizedTime, float length) {
    if (normalizedTime <= 0.0f) return 0.0f;
    // For a 2 s clip, 2.5 gives 1 s, while exactly 2.0 has no fraction left and gives the full 2
    // s.
    const float pass = normalizedTime - std::floor(normalizedTime);
    return (pass == 0.0f ? 1.0f : pass) * length;
}

}  // namespace

float Animator::StateLength(const AnimatorState& state) const {
    if (state.clip != nullptr) return state.clip->length();
    // The length of a blend follows its parameter: clips of 1 s and 0.6 s at t = 0.25 last 0.9 s.
    // A state with neither clip nor children has length 0.
    const BlendPair pair = Pick(state.blend, GetFloat(AnimatorHash(state.blend.parameter)));
    const float a = pair.a != nullptr ? pair.a->length() : 0.0f;
    const float b = pair.b != nullptr ? pair.b->length() : a;
    return a + (b - a) * pair.t;  // the blend plays both clips in step, at the blended pace
}

void Animator::AdvancePlayback(int layer, Playback& playback, float dt) const {
    const AnimatorState* state = State(layer, playback.state);
    if (state == nullptr) return;
    const float length = StateLength(*state);
    if (length <= 0.0f) {
        // A state without length counts as finished, which avoids dividing by zero and lets exit
        // times up to 1 pass.
        playback.time = 1.0f;
        return;
    }
    // Time is kept as a fraction of the length: 0.03 s of a 1.5 s state adds 0.02 at normal speed.
    // A blend whose length changes thus keeps its place in the stride.
    playback.time += dt * _speed * state->speed / length;
    // Looping states keep counting passes. Others stop at either end, the lower one mattering when
    // a speed is negative.
    if (!state->loop) playback.time = std::clamp(playback.time, 0.0f, 1.0f);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    using Mode = AnimatorCondition::Mode;
    // An empty list holds, so a transition can depend on its exit time alone. Unknown parameters
    // are compared as 0.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const AnimatorCondition& c) {
        const float v = GetFloat(AnimatorHash(c.parameter));
        switch (c.mode) {
            case Mode::If:
                return v != 0.0f;
            case Mode::IfNot:
                return v == 0.0f;
            case Mode::Greater:
                return v > c.threshold;
            case Mode::Less:
                return v < c.threshold;
            case Mode::Equals:
                return v == c.threshold;
            case Mode::NotEqual:
                return v != c.threshold;
        }
        return false;
    });
}

// Tries the transitions in authored order and takes the first that fits, so earlier ones have
// priority and a layer starts at most one per advance.
void Animator::CheckTransitions(int layer) {
    LayerRuntime& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.next.state >= 0) return;  // a fade finishes before the next decision
    const AnimatorState* current = State(layer, runtime.current.state);
    for (const AnimatorTransition& transition : _bound->layers()[static_cast<std::size_t>(layer)].transitions) {
        // An empty `from` also fits an idle layer; a named one needs that state to be playing.
        if (!transition.from.empty() && (current == nullptr || transition.from != current->name)) continue;
        // Without this, a transition from any state would restart its own target for as long as
        // its conditions held.
        if (current != nullptr && transition.to == current->name) continue;
        // The time counts passes, so a looping state that has gone by 0.75 still meets that exit
        // time at 1.2.
        if (transition.exitTime >= 0.0f && runtime.current.time < transition.exitTime) continue;
        if (!ConditionsHold(transition)) continue;
        // Triggers are cleared only after all conditions hold; until then they stay set for a
        // later frame. Parameters are shared and layers are checked in order, so a trigger used by
        // one layer is already clear for the layers after it.
        for (const AnimatorCondition& c : transition.conditions) {
            const int i = ParameterIndex(AnimatorHash(c.parameter));
            if (i >= 0 && _bound->parameters()[static_cast<std::size_t>(i)].type == ParameterType::Trigger)
                _values[static_cast<std::size_t>(i)] = 0.0f;  // a trigger is used up by the move it causes
        }
        CrossFade(AnimatorHash(transition.to), transition.duration, layer);
        return;
    }
}

// `pose` has one entry per binding, while `i` counts the clip's tracks; the map made by Bind leads
// from one to the other.
void Animator::SampleClip(const AnimationClip& clip, float normalizedTime, Pose& pose) const {
    auto it = _trackBindings.find(&clip);
    if (it == _trackBindings.end()) return;
    const float at = ClipTime(normalizedTime, clip.length());
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        const int b = it->second[i];
        if (b < 0) continue;
        const NodePose sample = clip.Sample(i, at);
        NodePose& node = pose[static_cast<std::size_t>(b)];
        if (sample.hasPosition) node.position = sample.position;
        if (sample.hasRotation) node.rotation = sample.rotation;
        if (sample.hasScale) node.scale = sample.scale;
        node.hasPosition |= sample.hasPosition;
        node.hasRotation |= sample.hasRotation;
        node.hasScale |= sample.hasScale;
    }
}

void Animator::SampleState(int layer, const Playback& playback, Pose& pose) const {
    const AnimatorState* state = State(layer, playback.state);
    if (state == nullptr) return;
    if (state->clip != nullptr) return SampleClip(*state->clip, playback.time, pose);
    const BlendPair pair = Pick(state->blend, GetFloat(AnimatorHash(state->blend.parameter)));
    if (pair.a != nullptr) SampleClip(*pair.a, playback.time, pose);
    if (pair.b == nullptr) return;
    // The second clip needs its own buffer, because `pose` may be either `_layerPose` or
    // `_incoming`.
    Pose& second = _blendSecond;
    // Starting from the pose after the first clip gives channels that only the second clip moves a
    // sensible value to blend from.
    Unmarked(pose, second);
    SampleClip(*pair.b, playback.time, second);
    for (std::size_t i = 0; i < pose.size(); ++i) Blend(pose[i], second[i], pair.t);
}

void Animator::WritePose(const Pose& pose) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        // Channels that no clip of the controller moves are never written, so other code may set
        // them.
        const Binding& b = _bindings[i];
        Transform* node = b.node.Get();
        if (node == nullptr) continue;
        // Each write dirties the node's whole subtree: a bone moved and turned is written once.
        if (b.position && b.rotation) {
            node->SetLocalPositionAndRotation(pose[i].position, pose[i].rotation);
        } else if (b.position) {
            node->SetLocalPosition(pose[i].position);
        } else if (b.rotation) {
            node->SetLocalRotation(pose[i].rotation);
        }
        if (b.scale) node->SetLocalScale(pose[i].scale);
    }
}

void Animator::Advance(float dt) {
    // Layers and values are laid out for the bound controller, so a different one must be reset
    // before anything indexes them.
    if (_bound != _controller.Get()) Reset();
    if (_bound == nullptr) return;
    if (_needsBind) Bind();
    for (int l = 0; l < layerCount(); ++l) {
        LayerRuntime& runtime = _layers[static_cast<std::size_t>(l)];
        AdvancePlayback(l, runtime.current, dt);
        if (runtime.next.state >= 0) {
            AdvancePlayback(l, runtime.next, dt);
            // The fade runs at the animator's speed but not the state's: at speed 2, a 0.3 s fade
            // takes 0.15 s.
            runtime.fade += dt * _speed;
            if (runtime.fade >= runtime.fadeDuration) {
                // The target keeps the time it gained during the fade, so its motion goes on
                // without a jump.
                runtime.current = runtime.next;
                runtime.next = {};
            }
        }
        // Checked after time has moved, so a layer whose fade has just landed can start its next
        // transition in the same advance.
        CheckTransitions(l);
    }
    // The pose is only ever seen: unless every frame is drawn, the next picture samples it.
    _poseDue = true;
    if (Application::Current().drawsEveryFrame()) UpdatePose();
}

void Animator::UpdatePose() {
    // Only Advance sets this flag, and it binds first, so the bindings are ready whenever a pose
    // is owed. Several advances between two pictures cost one sampling.
    if (!_poseDue) return;
    _poseDue = false;
    if (_bound == nullptr) return;
    Pose& result = _result;
    result.clear();
    // Starting from rest each time keeps anything of the last written pose from carrying over.
    for (const Binding& b : _bindings) result.push_back(b.rest);
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRuntime& runtime = _layers[static_cast<std::size_t>(l)];
        // Idle layers and upper layers without weight leave the result as it is.
        if (runtime.current.state < 0 || (l > 0 && runtime.weight <= 0.0f)) continue;
        Pose& layerPose = _layerPose;
        // The layer begins with what the layers below produced, so a partly animated node blends
        // from there. Both sides of a cross-fade start from this same base.
        Unmarked(result, layerPose);
        SampleState(l, runtime.current, layerPose);
        if (runtime.next.state >= 0) {
            Pose& incoming = _incoming;
            Unmarked(result, incoming);
            SampleState(l, runtime.next, incoming);
            // A fade 0.1 s into 0.25 s gives t = 0.4.
            const float t = runtime.fadeDuration > 0.0f ? Clamp01(runtime.fade / runtime.fadeDuration) : 1.0f;
            for (std::size_t i = 0; i < layerPose.size(); ++i) Blend(layerPose[i], incoming[i], t);
        }
        const float weight = l == 0 ? 1.0f : runtime.weight;
        // The mask is applied here rather than while sampling. A weight of 0.5 brings a masked-in
        // node halfway from the lower layers' pose to this one's.
        for (std::size_t i = 0; i < result.size(); ++i)
            if (_bindings[i].inLayer[static_cast<std::size_t>(l)]) Blend(result[i], layerPose[i], weight);
    }
    WritePose(result);
}

}  // namespace engine
