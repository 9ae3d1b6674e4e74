/*
 * Builds the three end-of-run screens: win, lose and revive. Each builder gets a dimmed card from
 * MakeViewCard, titles it with Ribbon, adds the skin portrait and two buttons, and last hands
 * pointers to those widgets to a Game component on the root. No click handler is attached here, so
 * what the buttons do is left to that component. All three pass false for closeOnDim, so a tap
 * beside the card does not dismiss the choice.
 */
#include "content/ui/Icons.h"
#include "content/ui/ViewFrame.h"
#include "content/ui/Views.h"
#include "engine/ui/UiSprites.h"
#include "game/results/ResultViews.h"

namespace content::ui {
namespace {

using engine::GameObject;

/// The worn skin's portrait in a round frame, with a glow behind it.
engine::Image& Portrait(engine::Transform& card, engine::Vector2 at, engine::Color glow) {
    // Children are added back to front: the 176 disc on the 188 ring leaves a navy rim 6 wide, and
    // the 220 glow shows 16 beyond the ring.
    GameObject& frame = Node("Portrait", card, {220, 220}, at);
    frame.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(256), ._color = glow.WithAlpha(0.55f), ._raycastTarget = false});
    Node("Ring", frame.transform(), {188, 188}, {0, 0})
        .Add<engine::Image>(
            {._sprite = engine::UiSprites::Circle(256), ._color = palette::kInk, ._raycastTarget = false});
    Node("Disc", frame.transform(), {176, 176}, {0, 0})
        .Add<engine::Image>(
            {._sprite = engine::UiSprites::Circle(256), ._color = palette::kWhite, ._raycastTarget = false});
    // No sprite is set here, so whoever receives the returned image has to supply the skin's
    // picture; its aspect is kept within the 160 square.
    return Node("Character", frame.transform(), {160, 160}, {0, 0})
        .Add<engine::Image>({._raycastTarget = false, ._preserveAspect = true});
}

}  // namespace

void BuildResultWin(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {640, 540}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "You win!", palette::kYellow, 420);
    // The middle star is larger and higher: i = 0, 1, 2 gives x = -200, 0, 200 with y = 170, 190,
    // 170.
    for (int i = 0; i < 3; ++i)
        IconImage(card, icon::kStar, i == 1 ? 96.0f : 76.0f,
                  {(static_cast<float>(i) - 1.0f) * 200.0f, i == 1 ? 190.0f : 170.0f}, palette::kYellow);
    engine::Image& character = Portrait(card, {0, 40}, palette::kYellow);
    engine::Button& next =
        ChunkyButton("Continue", card, {300, 100}, {-150, 80}, palette::kGreen, "Continue", icon::kPlay, {0.5f, 0.0f});
    engine::Button& home =
        ChunkyButton("Home", card, {220, 100}, {150, 80}, palette::kBlue, "Home", icon::kHome, {0.5f, 0.0f});
    root.Add<Game::ResultWin>({._btnContinue = &next, ._btnHome = &home, ._imgCharacter = &character});
}

void BuildResultLose(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {640, 540}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Try again!", palette::kRed, 420);
    engine::Image& character = Portrait(card, {0, 50}, palette::kRed);
    Label(card, "So close! One more go?", 34, {560, 56}, {0, -100}, palette::kInk, palette::kWhite, 0.0f);
    engine::Button& retry =
        ChunkyButton("Retry", card, {260, 100}, {-140, 80}, palette::kGreen, "Retry", icon::kReplay, {0.5f, 0.0f});
    engine::Button& home =
        ChunkyButton("Home", card, {220, 100}, {150, 80}, palette::kBlue, "Home", icon::kHome, {0.5f, 0.0f});
    root.Add<Game::ResultLose>({._btnRetry = &retry, ._btnHome = &home, ._imgCharacter = &character});
}

void BuildResultRevive(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {640, 540}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Revive?", palette::kPurple, 380);
    engine::Image& character = Portrait(card, {0, 50}, palette::kPurple);
    // Added after the portrait so that it lies on top: 90 right and 70 up from the portrait's
    // centre is about 114 out, at the edge of the glow's 110 radius.
    IconImage(card, icon::kHeart, 72, {90, 120}, palette::kRed);
    Label(card, "Watch a short ad to jump back in", 32, {580, 56}, {0, -100}, palette::kInk, palette::kWhite, 0.0f);
    engine::Button& revive =
        ChunkyButton("Revive", card, {300, 100}, {-140, 80}, palette::kGreen, "Revive", icon::kVideo, {0.5f, 0.0f});
    engine::Button& cancel =
        ChunkyButton("Cancel", card, {220, 100}, {160, 80}, palette::kGrey, "No, thanks", 0, {0.5f, 0.0f});
    root.Add<Game::ResultRevive>({._btnRevive = &revive, ._btnCancel = &cancel, ._imgCharacter = &character});
}

}  // namespace content::ui
