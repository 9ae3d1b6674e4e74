#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace LFramework {

class AnimationSequence;

/// One designer-composed step of an animation: it adds its tween (or interval, or call) to the
/// sequence being built.
class AnimationSequenceStep {
public:
    enum class AddType { Append = 0, Join = 1, Insert = 2 };

    virtual ~AnimationSequenceStep() = default;
    [[nodiscard]] virtual std::string DisplayName() const = 0;
    virtual void AddToSequence(AnimationSequence& animationSequence) = 0;
};

// Flag sets as authored; bit 1 is never used.
enum class AnimationSequenceActionOnEnable : int {
    None = 0,
    Restart = 2,
    Complete = 4,
    PlayFoward = 8,
    PlayBackwards = 16
};
enum class AnimationSequenceActionOnDisable : int { None = 0, Kill = 2, Pause = 4 };
/// Declared for authoring only; the sequence does not act on it.
enum class AnimationSequenceCallback : int {
    None = 0,
    OnStart = 2,
    OnPlay = 4,
    OnUpdate = 8,
    OnStep = 16,
    OnComplete = 32,
    OnRewind = 64
};

template <class E>
requires std::is_same_v<E, AnimationSequenceActionOnEnable> || std::is_same_v<E, AnimationSequenceActionOnDisable> ||
    std::is_same_v<E, AnimationSequenceCallback>
constexpr E operator|(E a, E b) { return static_cast<E>(static_cast<int>(a) | static_cast<int>(b)); }
template <class E>
constexpr bool HasFlag(E set, E flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

struct AnimationSequenceFields {
    std::vector<std::shared_ptr<AnimationSequenceStep>> _steps{};
    bool _isAutoKill = true;
    AnimationSequenceActionOnEnable _actionOnEnable = AnimationSequenceActionOnEnable::None;
    AnimationSequenceActionOnDisable _actionOnDisable = AnimationSequenceActionOnDisable::None;
    int _loopCount = 0;  // -1 loops for ever
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::UpdateType _updateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    float _delay = 0.0f;
};

/// Turns its steps into one tween sequence, built when first needed and again after it was
/// killed (values are read afresh then). Game code takes `sequence()` to restart it or to drive it
/// by hand.
class AnimationSequence final : public MonoCached, private AnimationSequenceFields {
public:
    using Fields = AnimationSequenceFields;
    using ActionOnEnable = AnimationSequenceActionOnEnable;
    using ActionOnDisable = AnimationSequenceActionOnDisable;
    using Callback = AnimationSequenceCallback;

    AnimationSequence() = default;
    explicit AnimationSequence(Fields fields) : AnimationSequenceFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Builds the sequence when there is no live one, then hands it out.
    [[nodiscard]] engine::Sequence& sequence();
    void InitSequence();
    void Play();
    void Restart();

    /// The object's own rect transform and graphic, for steps that act on the object itself.
    [[nodiscard]] engine::RectTransform* rectTransform();
    [[nodiscard]] engine::Graphic* graphic();
    [[nodiscard]] const std::vector<std::shared_ptr<AnimationSequenceStep>>& steps() const noexcept { return _steps; }

private:
    engine::Sequence _sequence;
    engine::Graphic* _graphic = nullptr;
};

}  // namespace LFramework
