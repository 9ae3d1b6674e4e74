#pragma once

#include <string>

#include "content/ui/Look.h"
#include "framework/view/View.h"

namespace content::ui {

inline constexpr int kViewSortOrder = 100;   // over the scenes' own screens
inline constexpr int kToastSortOrder = 900;  // over every view, under the ads and the loading screen

/// A view's root: its canvas, the dimmer behind it and its card, which pops in with a small
/// overshoot and fades out backwards when it closes.
struct ViewCard {
    LFramework::View* view;
    engine::GameObject* card;
};

/// `closeOnDim`: a tap beside the card closes it (offers and menus, not results).
ViewCard MakeViewCard(engine::GameObject& root, engine::Vector2 size, bool closeOnDim);

/// A coloured ribbon across the top of a card with the view's title.
void Ribbon(engine::Transform& card, const std::string& title, engine::Color color, float width);

/// A round close button in the card's top-right corner, named "Close".
engine::Button& CornerClose(engine::Transform& card, LFramework::View& view);

/// Closes `view` on a click of `button`.
void ClosesView(engine::Button& button, LFramework::View& view);

}  // namespace content::ui
