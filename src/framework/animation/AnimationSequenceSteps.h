/*
 * Declares the steps an animation sequence can be composed of: tweens of alpha, colour, anchored
 * position and transform values, plus plain intervals and callbacks. Each tween step pairs the
 * shared StepActionFields with its own start and end values, taken from a Fields struct at
 * construction. The common base does the adding, target lookup and timing, and subclasses supply
 * the tween itself through GetTween. Intervals and callbacks have no target and implement
 * AddToSequence directly.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/animation/AnimationSequence.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace LFramework {

/// Settings every tween step shares. The target is the sequence's own component when `_isSelf`,
/// else `_owner`.
template <class T>
struct StepActionFields {
    // Placement, ease, update and loop settings are not read by the step classes themselves; they
    // travel inside `_action` to PlaceStepTween.
    AnimationSequenceStep::AddType _addType = AnimationSequenceStep::AddType::Append;
    float _insertTime = 0.0f;
    bool _isSelf = true;
    // Ignored while `_isSelf` is set. Left empty with `_isSelf` off, the step has no target and
    // adds nothing.
    engine::Ref<T> _owner{};
    bool _isSpeedBased = false;  // `_duration` is then units per second
    // Seconds by default. As a speed it is in the units of the tweened value, and zero or less
    // makes the tween zero-length.
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;
    bool _relative = true;  // the end is the current value plus `_value`
    // Off: alpha, colour and anchored-position steps start from the value read when the sequence
    // is built, while transform steps take theirs at play time. On: the step's own start value is
    // used.
    bool _changeStartValue = false;
};

/// Base of the steps that tween a component of type T.
template <class T>
class AnimationSequenceStepAction : public AnimationSequenceStep {
public:
    explicit AnimationSequenceStepAction(StepActionFields<T> action) : _action(std::move(action)) {}

    // Common to all tween steps: asks GetTween for the tween and places it, or adds nothing when
    // the tween is empty.
    void AddToSequence(AnimationSequence& animationSequence) override;
    // Implementations must return an empty tween when Target gives null. They read the target's
    // current value at the call, so a rebuilt sequence picks up fresh values.
    [[nodiscard]] virtual engine::Tween GetTween(AnimationSequence& animationSequence) = 0;
    /// A zero-length tween to the target's current value. Only a preview that scrubs the timeline
    /// needs it; the running game never adds it.
    [[nodiscard]] virtual engine::Tween GetResetTween(AnimationSequence& animationSequence) = 0;

    // Both toggles flip the same flag, so calling one after the other restores it. A tween already
    // built keeps its target; the change counts from the next build.
    void ToggleSelf1() { _action._isSelf = !_action._isSelf; }
    void ToggleSelf2() { _action._isSelf = !_action._isSelf; }
    [[nodiscard]] const StepActionFields<T>& action() const noexcept { return _action; }

protected:
    // May return null, so callers check before use.
    [[nodiscard]] T* Target(AnimationSequence& animationSequence) const;
    /// "{target}: {tween}", the target being "Type (This)" or the owner object's name.
    [[nodiscard]] std::string Label(const char* typeName, const char* tweenName) const;
    /// Seconds for a change of `distance`: the duration, or the distance over the speed.
    [[nodiscard]] float Length(float distance) const;

    // Held by value: changing the Fields a step was made from has no effect on the step.
    StepActionFields<T> _action;
};

// --- Canvas group, colours ---------------------------------------------------------------------

struct StepCanvasGroupFields {
    StepActionFields<engine::CanvasGroup> _action{};
    // Read only when `_action._changeStartValue` is set.
    float _alphaStart = 0.0f;
    // An end alpha, or the amount to add when `_action._relative` is set, as it is by default.
    float _alpha = 1.0f;
};

// Fades a whole canvas group through its alpha. It reads and writes through a Ref, so a group that
// disappears during the fade is skipped.
class AnimationSequenceStepCanvasGroup final : public AnimationSequenceStepAction<engine::CanvasGroup> {
public:
    using Fields = StepCanvasGroupFields;
    // The default argument allows a step with all default settings: a one-second linear fade on
    // the sequence's own object.
    explicit AnimationSequenceStepCanvasGroup(Fields f = {})
        : AnimationSequenceStepAction(f._action), _alphaStart(f._alphaStart), _alpha(f._alpha) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("CanvasGroup", "Fade"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

private:
    float _alphaStart;
    float _alpha;
};

template <class T>
struct StepColorFields {
    StepActionFields<T> _action{};
    // Used as given when `_changeStartValue` is set; it is not treated as an offset in relative
    // mode.
    engine::Color _valueStart{1, 1, 1, 1};
    // Under the default relative mode this is added per channel, so the default white raises each
    // channel by 1; turn `_relative` off to name a final colour.
    engine::Color _value{1, 1, 1, 1};
};

// Tints a UI graphic. When it targets its own object, it uses the graphic the sequence has cached.
class AnimationSequenceStepGraphicColor final : public AnimationSequenceStepAction<engine::Graphic> {
public:
    using Fields = StepColorFields<engine::Graphic>;
    explicit AnimationSequenceStepGraphicColor(Fields f = {})
        : AnimationSequenceStepAction(f._action), _valueStart(f._valueStart), _value(f._value) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("Graphic", "Color"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

private:
    engine::Color _valueStart;
    engine::Color _value;
};

// The same colour tween for a sprite renderer, which is looked up on the game object at each build
// when the step targets itself.
class AnimationSequenceStepSpriteRenderer final : public AnimationSequenceStepAction<engine::SpriteRenderer> {
public:
    using Fields = StepColorFields<engine::SpriteRenderer>;
    explicit AnimationSequenceStepSpriteRenderer(Fields f = {})
        : AnimationSequenceStepAction(f._action), _valueStart(f._valueStart), _value(f._value) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("SpriteRenderer", "Color"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

private:
    engine::Color _valueStart;
    engine::Color _value;
};

// --- Rect transforms ---------------------------------------------------------------------------

struct StepRectTransformFields {
    StepActionFields<engine::RectTransform> _action{};
    // An absolute anchored position, read only when `_changeStartValue` is set.
    engine::Vector3 _valueStart{0.0f};
    // An offset from the current position while `_relative` is set, otherwise the final position;
    // z matters to the 3D step alone.
    engine::Vector3 _value{0.0f};
    bool _snapping = false;  // whole pixels
};

// Holds everything the two anchored-position steps share. It stays abstract because GetTween is
// left to them, and they differ just in the `useZ` they pass to AnchorTween.
class AnimationSequenceStepRectTransform : public AnimationSequenceStepAction<engine::RectTransform> {
public:
    using Fields = StepRectTransformFields;
    explicit AnimationSequenceStepRectTransform(Fields f)
        : AnimationSequenceStepAction(f._action),
          _valueStart(f._valueStart),
          _value(f._value),
          _snapping(f._snapping) {}
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

protected:
    /// The anchored-position tween, over x and y only or all three components.
    engine::Tween AnchorTween(AnimationSequence& animationSequence, bool useZ);

    engine::Vector3 _valueStart;
    engine::Vector3 _value;
    // Copied into the tween's setter at build time, so a later change reaches only tweens built
    // after it.
    bool _snapping;
};

// Leaves the target's z alone, whatever z the authored values have.
class AnimationSequenceStepRectTransformAnchorPos final : public AnimationSequenceStepRectTransform {
public:
    explicit AnimationSequenceStepRectTransformAnchorPos(Fields f = {}) : AnimationSequenceStepRectTransform(f) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("RectTransform", "AnchorPos"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override {
        return AnchorTween(animationSequence, false);
    }
};

// Moves z along with x and y, for elements that also shift in depth.
class AnimationSequenceStepRectTransformAnchorPos3D final : public AnimationSequenceStepRectTransform {
public:
    explicit AnimationSequenceStepRectTransformAnchorPos3D(Fields f = {}) : AnimationSequenceStepRectTransform(f) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("RectTransform", "AnchorPos3D"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override {
        return AnchorTween(animationSequence, true);
    }
};

// --- Transforms --------------------------------------------------------------------------------

struct StepTransformFields {
    StepActionFields<engine::Transform> _action{};
    // Used only with `_changeStartValue`, and then offset by the current value in relative mode,
    // unlike the start of a rect transform step.
    engine::Vector3 _valueStart{0.0f};
    engine::Vector3 _value{0.0f};
    bool _snapping = false;                                     // move only
    engine::RotateMode _rotateMode = engine::RotateMode::Fast;  // rotate only
};

// Shares the start and end arithmetic among move, rotate and scale. The values mean a local
// position, Euler angles or a local scale depending on the subclass.
class AnimationSequenceStepTransform : public AnimationSequenceStepAction<engine::Transform> {
public:
    using Fields = StepTransformFields;
    // Leaves out `_snapping` and `_rotateMode`: the subclass that uses one copies it from the
    // fields itself.
    explicit AnimationSequenceStepTransform(Fields f)
        : AnimationSequenceStepAction(f._action), _valueStart(f._valueStart), _value(f._value) {}

protected:
    /// The end, and the start when one is set (transform kinds leave it to play time otherwise).
    [[nodiscard]] engine::Vector3 End(const engine::Vector3& current) const;
    // Computes a start without checking `_changeStartValue`; callers test the flag first and
    // otherwise set no start.
    [[nodiscard]] engine::Vector3 Start(const engine::Vector3& current) const;

    engine::Vector3 _valueStart;
    engine::Vector3 _value;
};

// Moves the local position, so the values are in the parent's space. Snapping rounds each written
// position to whole units.
class AnimationSequenceStepTransformMove final : public AnimationSequenceStepTransform {
public:
    explicit AnimationSequenceStepTransformMove(Fields f = {})
        : AnimationSequenceStepTransform(f), _snapping(f._snapping) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("Transform", "LocalMove"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

private:
    bool _snapping;
};

class AnimationSequenceStepTransformRotate final : public AnimationSequenceStepTransform {
public:
    explicit AnimationSequenceStepTransformRotate(Fields f = {})
        : AnimationSequenceStepTransform(f), _rotateMode(f._rotateMode) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("Transform", "LocalRotate"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;

private:
    // Decides how LocalRotate travels to the end angles; the reset tween does not use it.
    engine::RotateMode _rotateMode;
};

// Scales the transform; `_snapping` and `_rotateMode` in its fields have no effect.
class AnimationSequenceStepTransformScale final : public AnimationSequenceStepTransform {
public:
    explicit AnimationSequenceStepTransformScale(Fields f = {}) : AnimationSequenceStepTransform(f) {}
    [[nodiscard]] std::string DisplayName() const override { return Label("Transform", "Scale"); }
    engine::Tween GetTween(AnimationSequence& animationSequence) override;
    engine::Tween GetResetTween(AnimationSequence& animationSequence) override;
};

// --- Plain steps -------------------------------------------------------------------------------

class AnimationSequenceStepInterval final : public AnimationSequenceStep {
public:
    // The default of 0 adds an interval that takes no time.
    explicit AnimationSequenceStepInterval(float duration = 0.0f) : _duration(duration) {}
    [[nodiscard]] std::string DisplayName() const override { return "Interval"; }
    void AddToSequence(AnimationSequence& animationSequence) override;

private:
    float _duration;
};

struct StepCallbackFields {
    bool _isInserted = false;
    // Read only when `_isInserted` is set; otherwise the call goes at the end of the sequence so
    // far.
    float _insertTime = 0.0f;
};

// Raises an event at a point in the sequence. The event is read when the call fires, so listeners
// wired after the build are still heard. The sequence keeps a pointer to this step, so the step
// has to outlive it.
class AnimationSequenceStepCallback final : public AnimationSequenceStep {
public:
    using Fields = StepCallbackFields;
    explicit AnimationSequenceStepCallback(Fields f = {}) : _isInserted(f._isInserted), _insertTime(f._insertTime) {}
    [[nodiscard]] std::string DisplayName() const override { return "Callback"; }
    void AddToSequence(AnimationSequence& animationSequence) override;

    /// What the call runs; content wires its listeners here.
    engine::Event<> _callback;

private:
    bool _isInserted;
    float _insertTime;
};

}  // namespace LFramework
