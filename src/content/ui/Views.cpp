/*
 * Builds the toast, start-up, ad break, rating and settings templates, and registers them together
 * with the result and shop ones. Most builders follow one pattern: make the card, add a ribbon and
 * widgets, then add the Game component that takes pointers to those widgets. RegisterViews ties
 * each key to its builder function, so a new view needs a key, a builder and a line there.
 */
#include "content/ui/Views.h"

#include "content/ui/Icons.h"
#include "content/ui/ViewFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSprites.h"
#include "game/ads/RatingHelper.h"
#include "game/hud/UINotificationText.h"
#include "game/settings/GameInit.h"
#include "game/settings/Settings.h"

namespace content::ui {

using engine::GameObject;
using engine::Vector2;

// Uses its own canvas instead of MakeViewCard, so it has no dimmer or card and sorts above the
// ordinary views.
void BuildToast(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = kToastSortOrder});
    // Starts invisible and lets taps through to whatever is underneath, even while the message
    // shows.
    root.Add<engine::CanvasGroup>({._alpha = 0.0f, ._blocksRaycasts = false});
    // The box rises from its anchor at the bottom; the toast's own rectangle is the screen.
    GameObject& box = Node("Box", root.transform(), {940, 92}, {0, 0}, {0.5f, 0.0f});
    Layer(box.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, 40);
    Layer(box.transform(), "Face", {5, 5, 5, 5}, Shade(palette::kInk, 1.25f), 36);
    IconImage(box.transform(), icon::kSchedule, 52, {-420, 0}, palette::kYellow);
    // Starts empty; UINotificationText gets the pointer to fill in. The label spans x = -370 to
    // 430, which clears the icon ending at -394.
    engine::Text& text = Label(box.transform(), "", 32, {800, 76}, {30, 0});
    root.Add<Game::UINotificationText>({._txtMain = &text});
}

void BuildGameInit(GameObject& root) { root.Add<Game::GameInit>(); }

// Has no button, and the dimmer ignores taps, so the player cannot dismiss it; other code has to
// close the view.
void BuildAdsBreak(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {600, 320}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Ad break", palette::kOrange, 380);
    IconImage(card, icon::kVideo, 110, {0, 10}, palette::kOrange);
    Label(card, "A short ad starts in a moment", 34, {540, 60}, {0, -100}, palette::kInk, palette::kWhite, 0.0f);
}

void BuildRating(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {680, 440}, true);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Enjoying Hopyard?", palette::kPurple, 520);
    // Five stars centred on the card, with x from -192 to 192 in steps of 96. They are plain
    // images; only the two buttons below are passed to Game::Rating.
    for (int i = 0; i < 5; ++i)
        IconImage(card, icon::kStar, 84, {(static_cast<float>(i) - 2.0f) * 96.0f, 70}, palette::kYellow);
    Label(card, "Tell us with a rating!", 34, {600, 56}, {0, -20}, palette::kInk, palette::kWhite, 0.0f);
    engine::Button& good =
        ChunkyButton("RateGood", card, {280, 96}, {-150, -130}, palette::kGreen, "Rate", icon::kThumbUp);
    engine::Button& bad = ChunkyButton("RateBad", card, {240, 96}, {160, -130}, palette::kGrey, "Later");
    root.Add<Game::Rating>({._btnRateGood = &good, ._btnRateBad = &bad});
}

namespace {

/// An on/off pill on the right of a settings row.
GameObject& Pill(engine::Transform& row, const char* name, const char* text, engine::Color color) {
    GameObject& pill = Node(name, row, {140, 64}, {150, 4});
    Layer(pill.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, 30);
    Layer(pill.transform(), "Lip", {4, 4, 4, 4}, Shade(color, 0.72f), 26);
    // The bottom inset is 10 against 4 elsewhere, so 6 of the darker lip shows under the face.
    // That raises the face's centre by (10 - 4) / 2 = 3, which is why the text sits at y = 3.
    Layer(pill.transform(), "Face", {4, 10, 4, 4}, color, 26);
    Label(pill.transform(), text, 32, {110, 50}, {0, 3});
    return pill;
}

/// One settings row: the whole row is the switch, with its icon, name and state.
void ToggleRow(engine::Transform& card, const char* name, char32_t iconOn, char32_t iconOff, float y,
               Game::SettingsToggle::Type type) {
    // The caption is left empty because the name is added below as a separate left-aligned label.
    // The y offset is measured from the card's top edge, so it is negative.
    engine::Button& button = ChunkyButton(name, card, {480, 92}, {0, y}, palette::kCreamShade, "", 0, {0.5f, 1.0f});
    engine::Transform& t = button.transform();
    Label(t, name, 38, {220, 70}, {-40, 4}, palette::kInk, palette::kWhite, 0.0f).SetAlignment(engine::TextAlign::Left);
    // On and Off both cover the whole row, with icon and pill in the same places. SettingsToggle
    // receives the pair and has to show just one.
    GameObject& on = Stretched("On", t);
    IconImage(on.transform(), iconOn, 64, {-190, 4}, palette::kBlue);
    Pill(on.transform(), "OnPill", "ON", palette::kGreen);
    GameObject& off = Stretched("Off", t);
    IconImage(off.transform(), iconOff, 64, {-190, 4}, palette::kGrey);
    Pill(off.transform(), "OffPill", "OFF", palette::kRed);
    button.gameObject().Add<Game::SettingsToggle>({._objOn = &on, ._objOff = &off, ._type = type});
}

}  // namespace

// Rows hang from the top edge 100 apart, leaving 8 between the 92-high buttons, while Home is
// anchored to the bottom. If the height of the panel passed to Game::Settings changes, the rows
// keep their distance from the top and Home follows the bottom edge.
void BuildSettings(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {580, Game::Settings::kPanelHeightPlay}, true);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Settings", palette::kBlue, 340);
    CornerClose(card, *frame.view);
    ToggleRow(card, "Music", icon::kMusic, icon::kMusicOff, -98, Game::SettingsToggle::Type::Music);
    ToggleRow(card, "Sound", icon::kSound, icon::kSoundOff, -198, Game::SettingsToggle::Type::Sound);
    // Both states use the same icon, so they differ only by its colour and by the pill.
    ToggleRow(card, "Vibration", icon::kVibration, icon::kVibration, -298, Game::SettingsToggle::Type::Vibration);
    engine::Button& home =
        ChunkyButton("Home", card, {300, 92}, {0, 70}, palette::kOrange, "Home", icon::kHome, {0.5f, 0.0f});
    root.Add<Game::Settings>({._panel = &Rect(*frame.card), ._objHome = &home.gameObject()});
}

// Must run before any of these keys is loaded; the shop also loads the cell's key while it is
// being built. GameInit, whose builder adds no visuals, is the only entry that passes false.
void RegisterViews(engine::Assets& assets) {
    assets.RegisterTemplate(keys::kToast, &BuildToast, true);
    assets.RegisterTemplate(keys::kGameInit, &BuildGameInit, false);
    assets.RegisterTemplate(keys::kAdsBreak, &BuildAdsBreak, true);
    assets.RegisterTemplate(keys::kRating, &BuildRating, true);
    assets.RegisterTemplate(keys::kSettings, &BuildSettings, true);
    assets.RegisterTemplate(keys::kResultWin, &BuildResultWin, true);
    assets.RegisterTemplate(keys::kResultLose, &BuildResultLose, true);
    assets.RegisterTemplate(keys::kResultRevive, &BuildResultRevive, true);
    assets.RegisterTemplate(keys::kSkinUnlock, &BuildSkinUnlock, true);
    assets.RegisterTemplate(keys::kAttention, &BuildAttention, true);
    assets.RegisterTemplate(keys::kShop, &BuildShop, true);
    assets.RegisterTemplate(keys::kShopCell, &BuildShopCell, true);
}

}  // namespace content::ui
