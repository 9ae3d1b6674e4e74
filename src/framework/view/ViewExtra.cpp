/*
 * Adds effects to a view's timeline: Apply asks GetTween for one unit and inserts a valid result
 * at zero. For the background, GetTween also creates the dimmer object, so each call adds another
 * panel.
 */
#include "framework/view/ViewExtra.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/view/Dimmer.h"
#include "framework/view/View.h"

namespace LFramework {

engine::Tween ViewExtra::GetTween(View& /*view*/, float /*duration*/) { return {}; }

void ViewExtra::Apply(View& view) {
    const engine::Tween tween = GetTween(view, 1.0f);
    if (tween.valid()) view.sequence().Insert(0.0f, tween);
}

engine::Tween ViewExtraBackground::GetTween(View& view, float duration) {
    engine::GameObject& background = CreateDimmer(view.gameObject(), _sprite, _color);
    _objBG = &background;
    engine::Ref<engine::GameObject> bg = &background;
    // The dimmer is the view's sibling, not its child, so releasing the view alone would leave it
    // behind.
    view.onCloseEnd().Add(background, [bg] { engine::Destroy(bg); });
    if (_closeOnClick) {
        engine::Ref<View> target = &view;
        auto& button = background.Add<engine::Button>();
        engine::Ref<engine::Button> self = &button;
        // The tap closes once: the button locks itself before a second tap can land.
        button.onClick.Add(background, [target, self] {
            if (target) target->Close();
            // With a zero close duration the close can finish inside Close and take the dimmer
            // with it, hence the test.
            if (self) self->SetInteractable(false);
        });
    }
    return FadeDimmer(background, _color.a, duration);
}

}  // namespace LFramework
