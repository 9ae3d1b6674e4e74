/*
 * Holds an animator's set-up and control: laying out runtime state for a controller, finding the
 * nodes its clips move, and taking parameters and state changes from callers. Reset rebuilds the
 * parameter values and layers at once but leaves finding nodes to Bind, which the next Advance
 * runs. Play and CrossFade only change each layer's playback record; time and poses move later, in
 * Advance and UpdatePose. While no controller is bound the layer list is empty, which is why loops
 * over layerCount() may use `_bound` unchecked.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A mask entry covers its node and everything below it. The slash test keeps "Body" from matching
// "Body2" while still matching "Body/ArmR".
bool InMask(const std::string& path, const std::vector<std::string>& mask) {
    if (mask.empty()) return true;
    return std::any_of(mask.begin(), mask.end(), [&](const std::string& m) {
        return path == m || (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/');
    });
}

}  // namespace

Animator::Animator(Fields fields) : AnimatorFields(std::move(fields)) {}

void Animator::OnEnable() {
    AppStore<AnimationSystem>().Register(*this);
    // Enabling again with the same controller keeps its parameters, states and times.
    if (_bound != _controller.Get()) Reset();
}

void Animator::OnDisable() {
    // Poses may be owed from undrawn frames, and once unregistered the animator gets no further
    // picture callback to write them.
    UpdatePose();  // a ragdoll takes the bones over from where they were last shown to stand
    AppStore<AnimationSystem>().Unregister(*this);
}

void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    Reset();
}

void Animator::Reset() {
    // Put the old controller's nodes back to rest before the new one binds its own.
    for (const Binding& b : _bindings) {
        Transform* node = b.node.Get();
        if (node == nullptr) continue;
        node->SetLocalPositionAndRotation(b.rest.position, b.rest.rotation);
        node->SetLocalScale(b.rest.scale);
    }
    _bindings.clear();
    // An owed pose belongs to the old bindings, so it is dropped.
    _poseDue = false;
    _trackBindings.clear();
    _values.clear();
    _hashes.clear();
    _layers.clear();
    _bound = _controller.Get();
    if (_bound == nullptr) return;
    for (const AnimatorParameter& p : _bound->parameters()) {
        // `_values` and `_hashes` run parallel to the controller's parameters, so one index serves
        // all three.
        _values.push_back(p.defaultValue);
        _hashes.push_back(AnimatorHash(p.name));
    }
    for (const AnimatorLayer& layer : _bound->layers()) {
        LayerRuntime runtime;
        // The first layer ignores its authored weight, as there is nothing beneath it to blend
        // with.
        runtime.weight = _layers.empty() ? 1.0f : layer.weight;
        const int index = static_cast<int>(_layers.size());
        runtime.current.state =
            layer.defaultState.empty() ? -1 : _bound->FindState(index, AnimatorHash(layer.defaultState));
        // The first layer always plays something; later ones may idle until told.
        if (runtime.current.state < 0 && index == 0 && !layer.states.empty()) runtime.current.state = 0;
        _layers.push_back(runtime);
    }
    _needsBind = true;
}

// Clips that move the same path share one binding. A path without a node gives -1.
int Animator::BindingOf(const std::string& path) {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i].path == path) return static_cast<int>(i);
    Transform* node = path.empty() ? &transform() : transform().Find(path);
    if (node == nullptr) return -1;
    Binding binding;
    binding.path = path;
    binding.node = node;
    // The rest pose is taken when the node is first bound. Poses are later built up from it, and
    // Reset restores it.
    binding.rest = {node->localPosition(), node->localRotation(), node->localScale()};
    for (const AnimatorLayer& layer : _bound->layers()) binding.inLayer.push_back(InMask(path, layer.mask));
    _bindings.push_back(std::move(binding));
    return static_cast<int>(_bindings.size()) - 1;
}

void Animator::Bind() {
    _needsBind = false;
    for (const AnimationClip* clip : _bound->clips()) {
        // The controller lists each clip once, so a clip's map is filled a single time.
        std::vector<int>& map = _trackBindings[clip];
        for (const NodeTrack& track : clip->tracks()) {
            const int index = BindingOf(track.path);
            // A missing node is stored as -1 rather than left out, because SampleClip uses the
            // position in this map as the track's index.
            map.push_back(index);
            if (index < 0) continue;
            // The reference is taken after BindingOf, which may grow `_bindings` and move its
            // elements.
            Binding& b = _bindings[static_cast<std::size_t>(index)];
            // The flags gather the channels of all clips, not just the playing one, so a state
            // that leaves a channel alone still has it written back to rest.
            b.position |= !track.position.empty();
            b.rotation |= !track.rotation.empty();
            b.scale |= !track.scale.empty();
        }
    }
}

int Animator::ParameterIndex(int hash) const {
    auto it = std::find(_hashes.begin(), _hashes.end(), hash);
    return it == _hashes.end() ? -1 : static_cast<int>(it - _hashes.begin());
}

void Animator::SetFloat(int hash, float value) {
    // An unknown parameter is ignored here and reads as 0 in GetFloat.
    if (const int i = ParameterIndex(hash); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(int hash) const {
    const int i = ParameterIndex(hash);
    return i >= 0 ? _values[static_cast<std::size_t>(i)] : 0.0f;
}

bool Animator::HasState(int layer, int stateHash) const {
    return _bound != nullptr && _bound->FindState(layer, stateHash) >= 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    for (int l = layer < 0 ? 0 : layer; l < layerCount(); ++l) {
        const int state = _bound->FindState(l, stateHash);
        if (state >= 0) {
            LayerRuntime& runtime = _layers[static_cast<std::size_t>(l)];
            runtime.current = {state, normalizedTime};
            // Clearing `next` ends any fade that was running.
            runtime.next = {};
            return;
        }
        // A named layer is the only one tried; a negative one lets the search go on.
        if (layer >= 0) return;
    }
}

void Animator::CrossFade(int stateHash, float seconds, int layer) {
    if (seconds <= 0.0f) return Play(stateHash, layer);
    for (int l = layer < 0 ? 0 : layer; l < layerCount(); ++l) {
        const int state = _bound->FindState(l, stateHash);
        if (state >= 0) {
            LayerRuntime& runtime = _layers[static_cast<std::size_t>(l)];
            // Interrupting a fade from A to B with C continues from B at the time it had reached,
            // since only two states can be blended at once.
            if (runtime.next.state >= 0) runtime.current = runtime.next;  // an interrupted fade lands first
            if (runtime.current.state < 0) {
                runtime.current = {state, 0.0f};  // nothing to fade from
                return;
            }
            runtime.next = {state, 0.0f};
            runtime.fade = 0.0f;
            runtime.fadeDuration = seconds;
            return;
        }
        if (layer >= 0) return;
    }
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is refused, which keeps its weight at 1.
    if (layer > 0 && layer < layerCount()) _layers[static_cast<std::size_t>(layer)].weight = Clamp01(weight);
}

// A negative state gives null, but `layer` is not checked, so callers pass one below layerCount().
const AnimatorState* Animator::State(int layer, int state) const {
    if (_bound == nullptr || state < 0) return nullptr;
    return &_bound->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    // During a cross-fade this is still the state being left; the target takes its place when the
    // fade ends.
    const Playback& p = _layers[static_cast<std::size_t>(layer)].current;
    const AnimatorState* state = State(layer, p.state);
    if (state == nullptr) return {};
    return {AnimatorHash(state->name), p.time, StateLength(*state)};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

float Animator::GetLength(std::string_view clipName) const {
    return _bound != nullptr ? _bound->GetLength(clipName) : 0.0f;
}

}  // namespace engine
