#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
class GameObject;
}

namespace LFramework {

class View;

/// An effect tied to a view that plays along with its transitions.
class ViewExtra {
public:
    virtual ~ViewExtra() = default;
    [[nodiscard]] virtual std::string displayName() const { return _displayName; }
    /// The effect over `duration` seconds of the view's timeline; none in the base.
    virtual engine::Tween GetTween(View& view, float duration);
    /// Joins the effect at the start of the view's timeline, over its whole unit.
    void Apply(View& view);

protected:
    std::string _displayName;
};

struct ViewExtraBackgroundFields {
    bool _closeOnClick = true;
    engine::Sprite _sprite{};
    engine::Color _color{0.0f, 0.0f, 0.0f, 0.8f};
};

/// A dimmer behind the view that fades in with it; a tap on it closes the view.
class ViewExtraBackground final : public ViewExtra, private ViewExtraBackgroundFields {
public:
    using Fields = ViewExtraBackgroundFields;
    ViewExtraBackground() : ViewExtraBackground(Fields{}) {}
    explicit ViewExtraBackground(Fields fields) : ViewExtraBackgroundFields(fields) { _displayName = "Background"; }

    engine::Tween GetTween(View& view, float duration) override;
    [[nodiscard]] engine::GameObject* background() const { return _objBG.Get(); }

private:
    engine::Ref<engine::GameObject> _objBG;
};

}  // namespace LFramework
