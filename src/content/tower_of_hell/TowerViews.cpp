/*
 * Assembles the two views from the shared widget builders and hands the finished widgets to the
 * game components that drive them. Each function works from the outside in: the view or card
 * first, then the bars, buttons, texts and images under it. The driving components go on the root
 * last, because they are given the addresses of widgets that must already exist. Both functions
 * only build; the behaviour lives in the components they add.
 */
#include "content/tower_of_hell/TowerViews.h"

#include "content/ui/Hud.h"
#include "content/ui/Icons.h"
#include "content/ui/ViewFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSprites.h"
#include "framework/view/View.h"
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"
#include "minigames/tower_of_hell/TowerOfHell_GUI.h"
#include "minigames/tower_of_hell/TowerOfHell_Revive.h"

namespace content::tower {

using engine::GameObject;
using namespace content::ui;

void BuildGui(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = 10});
    root.Add<LFramework::View>();
    engine::Transform& t = root.transform();
    Game::UIProgressBar& bar = BuildProgressBar(t, 420, {0, -40});
    // Under the settings button and clear of the jetpack button below it.
    engine::Button& skip =
        ChunkyButton("SkipStage", t, {210, 88}, {-130, -210}, palette::kPurple, "Skip", icon::kVideo, {1, 1});
    // Sits on the button's own object and is added before `TowerOfHell_GUI`, which takes its
    // address.
    auto& skipButton = skip.gameObject().Add<Game::EasyObby_GUI_StageSkip>();
    root.Add<Game::TowerOfHell_GUI>({._progressBar = &bar, ._btnSkipStage = &skipButton});
}

void BuildRevive(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {640, 560}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Long fall!", palette::kPurple, 400);
    GameObject& dial = Node("Dial", card, {190, 190}, {0, 60});
    dial.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(256), ._color = palette::kInk, ._raycastTarget = false});
    // The 170 fill over the 190 disc leaves a dark ring 10 units wide. As a radial fill it can
    // show any part of the circle as a wedge.
    engine::Image& fill = Node("Fill", dial.transform(), {170, 170}, {0, 0})
                              .Add<engine::Image>({._sprite = engine::UiSprites::Circle(256),
                                                   ._color = palette::kYellow,
                                                   ._raycastTarget = false,
                                                   ._type = engine::ImageType::Filled,
                                                   ._fillMethod = engine::FillMethod::Radial360});
    // Starts at the same 5 as the countdown's `_duration` below; change the two together.
    engine::Text& seconds = Label(dial.transform(), "5", 96, {150, 120}, {0, 0});
    Label(card, "Back to your checkpoint?", 34, {580, 56}, {0, -90}, palette::kInk, palette::kWhite, 0.0f);
    engine::Button& revive =
        ChunkyButton("Revive", card, {300, 100}, {-140, 70}, palette::kGreen, "Revive", icon::kVideo, {0.5f, 0.0f});
    // The code point 0 means no icon, so the caption gets the whole width. Revive spans -290 to 10
    // and this one 50 to 270 about the card's middle, a gap of 40.
    engine::Button& cancel =
        ChunkyButton("Cancel", card, {220, 100}, {160, 70}, palette::kGrey, "No, thanks", 0, {0.5f, 0.0f});
    root.Add<Game::TowerOfHell_Revive>({._btnRevive = &revive, ._btnCancel = &cancel});
    root.Add<Game::TowerOfHell_Revive_Countdown>(
        {._txtCountdown = &seconds, ._imgCountdown = &fill, ._delay = 0.5f, ._duration = 5});
}

}  // namespace content::tower
