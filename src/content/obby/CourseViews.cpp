/*
 * Builds the checkpoint courses' HUD and die window out of the shared UI helpers, and registers
 * them as templates under the keys of the header. Each builder makes its widgets first and adds
 * the component that drives them last, because that component is given pointers to them.
 */
#include "content/obby/CourseViews.h"

#include "content/ui/Hud.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/ui/ViewFrame.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprites.h"
#include "framework/ui/UISafeArea.h"
#include "framework/view/View.h"
#include "game/hud/UIProgressBar.h"
#include "minigames/checkpoint/EasyObby_GUI_Die.h"
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/grow_obby/GrowObby.h"

namespace content::obby {
namespace {

using engine::GameObject;
using namespace content::ui;

constexpr int kHudSortOrder = 20;  // over the player's controls, under every other view

/// The course HUD: the progress pill at the top and the skip button on the right.
/// It lets touches through everywhere else, to the stick and the camera drag below it.
template <class Gui>
void BuildHud(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = kHudSortOrder});
    root.Add<engine::CanvasGroup>();
    root.Add<LFramework::View>({._openDuration = 0.2f, ._closeDuration = 0.2f});
    // The bar and the skip button both hang below this object, so they follow the safe area's
    // rectangle and not the raw screen.
    GameObject& safe = Stretched("Safe", root.transform());
    safe.Add<LFramework::UISafeArea>();
    Game::UIProgressBar& bar = BuildProgressBar(safe.transform(), 460, {0, -60});
    // Under the player HUD's settings button, which keeps the top right corner.
    engine::Button& skip = ChunkyButton("SkipStage", safe.transform(), {250, 96}, {-150, -184}, palette::kPurple,
                                        "Skip", icon::kVideo, {1, 1});
    auto& skipButton = skip.gameObject().Add<Game::EasyObby_GUI_StageSkip>();
    // `Gui` is the one difference between the easy and the growing HUD; the layout above is
    // shared.
    root.Add<Gui>({._progressBar = &bar, ._stageSkip = &skipButton});
}

void BuildDieView(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {620, 560}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Oops!", palette::kRed, 360);
    GameObject& disc = Node("Portrait", card, {190, 190}, {0, 70});
    disc.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(256), ._color = palette::kInk, ._raycastTarget = false});
    // No sprite is set here: the image is handed to the die component as `_imgCharacter`. At 170
    // inside a disc of 190 it leaves a border of 10.
    engine::Image& face = Node("Character", disc.transform(), {170, 170}, {0, 0})
                              .Add<engine::Image>({._raycastTarget = false, ._preserveAspect = true});
    Label(card, "Skip this stage?", 36, {520, 56}, {0, -70}, palette::kInk, palette::kWhite, 0.0f);
    // Skip is 280 wide at -150 and spans -290 to -10; Continue is 240 wide at 150 and spans 30 to
    // 270. That leaves a gap of 40 and stays within the card's half width of 310.
    engine::Button& skip =
        ChunkyButton("SkipStage", card, {280, 100}, {-150, 80}, palette::kPurple, "Skip", icon::kVideo, {0.5f, 0.0f});
    engine::Button& cancel =
        ChunkyButton("Cancel", card, {240, 100}, {150, 80}, palette::kGreen, "Continue", icon::kPlay, {0.5f, 0.0f});
    root.Add<Game::EasyObby_GUI_Die>({._btnSkipStage = &skip, ._btnCancel = &cancel, ._imgCharacter = &face});
}

}  // namespace

void RegisterCourseViews(engine::Assets& assets) {
    // BuildCourse passes these same keys on as `_viewGUI` and `_dieView`.
    assets.RegisterTemplate(kEasyObbyGui, &BuildHud<Game::EasyObby_GUI>, true);
    assets.RegisterTemplate(kGrowObbyGui, &BuildHud<Game::GrowObby_GUI>, true);
    assets.RegisterTemplate(kDieView, &BuildDieView, true);
}

}  // namespace content::obby
