/*
 * Builds the three popups in code, from canvas to card to texts and buttons. Each builder makes
 * the common frame first, fills the card, then adds the popup component to the canvas object with
 * references to the root and the card. The root is what gets switched on and off and the card is
 * what zooms, so anything that should move with the popup belongs under the card.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/popups/Popups.h"
#include "sdk/ui/CardParts.h"
#include "sdk/ui/Drawing.h"

namespace Quoril {
namespace {

constexpr int kPopupSortOrder = 800;
const engine::Color kAccent{0.24f, 0.56f, 0.32f, 1};

void Words(engine::Transform& parent, const char* text, float size, engine::Vector2 box, engine::Vector2 at,
           engine::Color color = kInk) {
    UiNode("Text", parent, box, at)
        .Add<engine::Text>({._text = text, ._fontSize = size, ._color = color, ._outlineWidth = 0.0f});
}

// The label is a child of the button object, a little smaller than its 240 by 72 box, and takes
// the card's colour so that it stands out from the fill.
engine::Button& TextButton(engine::Transform& parent, const char* name, const char* label, engine::Vector2 at,
                           engine::Color color) {
    engine::GameObject& object = UiNode(name, parent, {240, 72}, at);
    object.Add<engine::Image>({._color = color});
    Words(object.transform(), label, 28, {230, 64}, {0, 0}, kCard);
    object.Add<engine::PressScale>();
    return object.Add<engine::Button>();
}

/// The popup's canvas, its dimmed root and its card.
struct Frame {
    // Plain pointers that own nothing; the builders use them only to fill the card and wire the
    // component.
    engine::GameObject* canvas;
    engine::GameObject* root;
    engine::GameObject* card;
};

Frame MakeFrame(const char* name, engine::Vector2 cardSize) {
    engine::GameObject& canvas = engine::GameObject::CreateUI(name);
    canvas.Add<engine::Canvas>({._sortOrder = kPopupSortOrder});
    engine::GameObject& root = engine::GameObject::CreateUI("Root", &canvas.transform());
    root.Get<engine::RectTransform>()->StretchByParent();
    root.Add<engine::Image>({._color = {0.04f, 0.05f, 0.08f, 0.6f}});
    engine::GameObject& card = UiNode("Popup", root.transform(), cardSize, {0, 0});
    card.Add<engine::Image>({._color = kCard});
    // The band is 10 high and centred 5 inside the card's edge. For a card 360 high it sits at 175
    // and reaches 180, flush with the edge.
    UiNode("Band", card.transform(), {cardSize.x, 10}, {0, cardSize.y / 2 - 5}).Add<engine::Image>({._color = kAccent});
    // Only the root is switched off. The canvas above it stays active, so the component added
    // there isn't deactivated along with the visuals.
    root.SetActive(false);
    return {&canvas, &root, &card};
}

engine::Sprite Spinner() {
    Drawing spinner(96, 96);
    spinner.Ring({48, 48}, 40, 30, {0.8f, 0.82f, 0.86f, 1});
    // The dot lies on the middle of the ring's band: the radii 40 and 30 average 35, and 48 - 35 =
    // 13. Without it the ring would look the same at any angle and its turning wouldn't show.
    spinner.Circle({48, 13}, 9, kAccent);
    return spinner.ToSprite();
}

}  // namespace

PopupRating& BuildPopupRating() {
    const Frame frame = MakeFrame("PopupRating", {640, 360});
    engine::Transform& card = frame.card->transform();
    Words(card, "Enjoying the game?", 40, {600, 60}, {0, 110});
    Words(card, "Tap a star to tell us", 28, {600, 44}, {0, 55}, {0.36f, 0.38f, 0.46f, 1});
    PopupRatingFields fields;
    fields.starOn = Drawing::Star(true);
    fields.starOff = Drawing::Star(false);
    for (int i = 0; i < 5; ++i) {
        // Centres run from -216 to 216 in steps of 108, leaving gaps of 12 between stars 96 wide.
        // The row spans 528 of the card's 640.
        engine::GameObject& star = UiNode("Star", card, {96, 96}, {(static_cast<float>(i) - 2.0f) * 108.0f, -50});
        // Images and buttons are appended in the same pass, so one index means the same star in
        // both lists; PopupRating relies on that to light the stars up to the tapped one.
        fields.listImgStar.emplace_back(&star.Add<engine::Image>({._sprite = fields.starOff}));
        star.Add<engine::PressScale>();
        fields.listBtnStar.emplace_back(&star.Add<engine::Button>());
    }
    return frame.canvas->Add<PopupRating>(PopupBaseFields{.root = frame.root, .popup = frame.card}, std::move(fields));
}

PopupNoInternet& BuildPopupNoInternet() {
    const Frame frame = MakeFrame("PopupNoInternet", {600, 340});
    engine::Transform& card = frame.card->transform();
    Words(card, "No connection", 40, {560, 60}, {0, 100});
    Words(card, "Check your internet connection.\nWe will carry on once it is back.", 26, {540, 90}, {0, 25},
          {0.36f, 0.38f, 0.46f, 1});
    // Sits under the card, so it zooms and hides with it; the popup turns this object through its
    // loading reference.
    engine::GameObject& spinner = UiNode("Loading", card, {80, 80}, {0, -95});
    spinner.Add<engine::Image>({._sprite = Spinner()});
    return frame.canvas->Add<PopupNoInternet>(PopupBaseFields{.root = frame.root, .popup = frame.card},
                                              PopupNoInternetFields{.loading = &spinner});
}

PopupPrivacy& BuildPopupPrivacy() {
    const Frame frame = MakeFrame("PopupPrivacy", {640, 380});
    engine::Transform& card = frame.card->transform();
    Words(card, "Your privacy", 40, {600, 60}, {0, 120});
    Words(card, "We keep as little data as we can.\nRead how we use it in our privacy policy.", 26, {580, 100}, {0, 35},
          {0.36f, 0.38f, 0.46f, 1});
    // At -135 and 135 with a width of 240, the two buttons leave a gap of 30 and end 255 from the
    // centre, inside the card's half width of 320.
    engine::Button& open = TextButton(card, "OpenPrivacy", "Policy", {-135, -110}, {0.36f, 0.4f, 0.52f, 1});
    engine::Button& next = TextButton(card, "Continue", "Continue", {135, -110}, kAccent);
    return frame.canvas->Add<PopupPrivacy>(
        PopupBaseFields{.root = frame.root, .popup = frame.card},
        PopupPrivacyFields{
            .btnContinue = &next, .btnOpenPrivacy = &open, .privacyUrlFernStalk = {}, .privacyUrlM7R = {}});
}

}  // namespace Quoril
