#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MonoCached.h"

namespace engine {
class RectTransform;
}

namespace LFramework {

class View;
class ViewTransitionEntity;

/// One animated property of a transition entity.
class ViewTransition {
public:
    virtual ~ViewTransition() = default;
    [[nodiscard]] virtual std::string displayName() const { return _displayName; }
    /// The property's tween over `duration`, from and to the values it has when the view's timeline
    /// is built (or the authored ones); none when the entity lacks what it animates.
    virtual engine::Tween GetTween(ViewTransitionEntity& entity, float duration);

protected:
    std::string _displayName;
};

struct ViewTransitionCanvasGroupFields {
    engine::Ease _ease = engine::Ease::Linear;
    bool _keepEnd = true;  // end at the alpha it has now
    float _alphaEnd = 1.0f;
    bool _keepStart = false;  // start at the alpha it has now
    float _alphaStart = 0.0f;
};

/// Fades the entity's canvas group.
class ViewTransitionCanvasGroup final : public ViewTransition, private ViewTransitionCanvasGroupFields {
public:
    using Fields = ViewTransitionCanvasGroupFields;
    explicit ViewTransitionCanvasGroup(Fields fields = {}) : ViewTransitionCanvasGroupFields(fields) {
        _displayName = "Canvas Group";
    }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

struct ViewTransitionTransformFields {
    engine::Ease _ease = engine::Ease::Linear;
    bool _keepEnd = true;
    engine::Vector3 _valueEnd{0.0f};
    bool _keepStart = false;
    engine::Vector3 _valueStart{0.0f};
    engine::RotateMode _rotateMode = engine::RotateMode::FastBeyond360;  // rotation only
};

/// The common part of the moves, turns and scales: which end and start values to use.
class ViewTransitionTransform : public ViewTransition, protected ViewTransitionTransformFields {
public:
    using Fields = ViewTransitionTransformFields;
    explicit ViewTransitionTransform(Fields fields) : ViewTransitionTransformFields(fields) {}

protected:
    /// The end is read before the start, as authored timelines expect.
    [[nodiscard]] std::pair<engine::Vector3, engine::Vector3> EndAndStart(const engine::Vector3& current) const {
        const engine::Vector3 end = _keepEnd ? current : _valueEnd;
        const engine::Vector3 start = _keepStart ? current : _valueStart;
        return {end, start};
    }
};

/// Moves the entity's rectangle by its anchored position (depth included).
class ViewTransitionTransformMove final : public ViewTransitionTransform {
public:
    explicit ViewTransitionTransformMove(Fields fields = {}) : ViewTransitionTransform(fields) {
        _displayName = "Transform Move";
    }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

/// Turns the entity to its end Euler angles.
class ViewTransitionTransformRotate final : public ViewTransitionTransform {
public:
    explicit ViewTransitionTransformRotate(Fields fields = {}) : ViewTransitionTransform(fields) {
        _displayName = "Transform Rotate";
    }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

/// Scales the entity.
class ViewTransitionTransformScale final : public ViewTransitionTransform {
public:
    explicit ViewTransitionTransformScale(Fields fields = {}) : ViewTransitionTransform(fields) {
        _displayName = "RectTransform Scale";
    }
    engine::Tween GetTween(ViewTransitionEntity& entity, float duration) override;
};

struct ViewTransitionEntityFields {
    float _duration = 1.0f;    // of the view's one-unit timeline
    float _insertTime = 0.0f;  // where on it the transitions start
    std::vector<std::shared_ptr<ViewTransition>> _transitions{};
};

/// A child of a view that animates with it.
class ViewTransitionEntity final : public MonoCached, private ViewTransitionEntityFields {
public:
    using Fields = ViewTransitionEntityFields;
    ViewTransitionEntity() = default;
    explicit ViewTransitionEntity(Fields fields) : ViewTransitionEntityFields(std::move(fields)) {}

    /// Adds each transition's tween to the view's timeline.
    void Apply(View& view);
    [[nodiscard]] engine::RectTransform* rectTransform();

private:
    engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace LFramework
