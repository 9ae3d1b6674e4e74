/*
 * Supplies the common frame of the game's popup views. MakeViewCard comes first, as it sets up the
 * root and returns the view and card that the other helpers decorate or wire to buttons.
 */
#include "content/ui/ViewFrame.h"

#include <memory>

#include "content/ui/Icons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransition.h"

namespace content::ui {

ViewCard MakeViewCard(engine::GameObject& root, engine::Vector2 size, bool closeOnDim) {
    root.Add<engine::Canvas>({._sortOrder = kViewSortOrder});
    root.Add<engine::CanvasGroup>();
    auto dim = std::make_shared<LFramework::ViewExtraBackground>(
        LFramework::ViewExtraBackground::Fields{._closeOnClick = closeOnDim, ._color = {0.03f, 0.05f, 0.16f, 0.62f}});
    // The dimmer is attached as an extra of the view, so it is not part of the card and does not
    // scale with it.
    LFramework::View& view =
        root.Add<LFramework::View>({._openDuration = 0.3f, ._closeDuration = 0.22f, ._extras = {dim}});
    engine::GameObject& card = Panel("Card", root.transform(), size, {0, 0});
    card.Add<engine::CanvasGroup>();
    // The card starts at 0.75 scale, and OutBack carries it slightly past full size before it
    // settles.
    card.Add<LFramework::ViewTransitionEntity>(
        {._transitions = {
             std::make_shared<LFramework::ViewTransitionCanvasGroup>(),
             std::make_shared<LFramework::ViewTransitionTransformScale>(LFramework::ViewTransitionTransform::Fields{
                 ._ease = engine::Ease::OutBack, ._valueStart = engine::Vector3(0.75f)})}});
    return {&view, &card};
}

// Anchored to the card's top edge, so it straddles that edge. The lip spans y = -45 to 37 and the
// face -35 to 37: their tops meet and 10 of the darker lip shows below.
void Ribbon(engine::Transform& card, const std::string& title, engine::Color color, float width) {
    engine::GameObject& ribbon = Node("Ribbon", card, {width, 92}, {0, 0}, {0.5f, 1.0f});
    engine::Transform& t = ribbon.transform();
    Rounded(t, {width, 92}, {0, -4}, palette::kInk, 30, "RibbonRim");
    Rounded(t, {width - 10, 82}, {0, -4}, Shade(color, 0.75f), 26, "RibbonLip");
    Rounded(t, {width - 10, 72}, {0, 1}, color, 24, "RibbonFace");
    Label(t, title, 50, {width - 40, 76}, {0, 0});
}

void ClosesView(engine::Button& button, LFramework::View& view) {
    // The handler holds a Ref and tests it at click time, so a click does nothing once the Ref is
    // empty.
    engine::Ref<LFramework::View> ref = &view;
    button.onClick.Add(button, [ref] {
        if (ref) ref->Close();
    });
}

engine::Button& CornerClose(engine::Transform& card, LFramework::View& view) {
    engine::Button& close = ChunkyButton("Close", card, {84, 84}, {-18, -18}, palette::kRed, "", icon::kClose, {1, 1});
    ClosesView(close, view);
    return close;
}

}  // namespace content::ui
