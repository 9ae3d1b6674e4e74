/*
 * Builds the lava game's screens as object trees: the GUI of the round, a single map card, and the
 * selection screen that shows the cards. Each builder fills the root it is given, makes the
 * visible nodes first and adds the game component last, because that component takes pointers to
 * the nodes. The selection screen makes no cards itself; it hands the card template and the layout
 * numbers to its component.
 */
#include "content/the_floor_is_lava/LavaContent.h"
#include "content/ui/Hud.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/ui/ViewFrame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectMask2D.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "framework/view/View.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransition.h"
#include "game/hud/Announcement.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelSelection.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"

namespace content::lava {

using engine::GameObject;
using namespace content::ui;

void BuildGui(GameObject& root) {
    Game::Announcement& announcement = BuildAnnouncement(BuildHudView(root), {0, 200});
    root.Add<Game::TheFloorIsLava_GUI>({._announcement = &announcement});
}

namespace {

/// A slow breath on a startable card, so the three picks invite a tap.
std::shared_ptr<LFramework::AnimationSequenceStep> Breathe() {
    LFramework::StepTransformFields fields;
    fields._action._duration = 0.7f;
    fields._action._ease = engine::Ease::InOutSine;
    // Not relative: 1.04 is the scale to reach, not an amount to add. With the card's endless
    // yoyo, a breath takes 0.7 s out and 0.7 s back.
    fields._action._relative = false;
    fields._value = engine::Vector3(1.04f);
    return std::make_shared<LFramework::AnimationSequenceStepTransformScale>(fields);
}

// Corner radii of half the size turn the squares into discs, 64 and 54 px wide, which leaves a 5
// px ink rim. The parent node is returned, so one object shows or hides the whole badge.
GameObject& Badge(engine::Transform& card, const char* name, engine::Vector2 at, engine::Color color, char32_t icon) {
    GameObject& badge = Node(name, card, {64, 64}, at, {1, 1});
    Rounded(badge.transform(), {64, 64}, {0, 0}, palette::kInk, 32, "Rim");
    Rounded(badge.transform(), {54, 54}, {0, 0}, color, 27, "Face");
    IconImage(badge.transform(), icon, 40, {0, 0});
    return badge;
}

}  // namespace

void BuildCard(GameObject& root) {
    Rect(root).SetSizeDelta({300, 330});
    // Fully transparent, but it gives the button the whole 300 x 330 card as its touch area. The
    // thumbnail opts out of raycasts and so does not catch the taps.
    root.Add<engine::Image>({._color = {0, 0, 0, 0}});
    engine::Transform& t = root.transform();
    // The look hangs on Body, not on the root: the breathing scales Body while PressScale sits on
    // the root, so the two animations do not overwrite each other's scale.
    GameObject& body = Stretched("Body", t);
    engine::Transform& b = body.transform();
    Layer(b, "Shadow", {-6, -14, -6, 2}, {0.02f, 0.06f, 0.2f, 0.35f}, 30);
    Layer(b, "Rim", {0, 0, 0, 0}, palette::kInk, 28);
    Layer(b, "Face", {6, 6, 6, 6}, palette::kCream, 24);
    // 10 px larger than the picture in both directions, which leaves an even 5 px border around
    // it.
    Rounded(b, {276, 196}, {0, 50}, palette::kInk, 20, "Frame");
    GameObject& picture = Node("Thumbnail", b, {266, 186}, {0, 50});
    auto& thumbnail = picture.Add<engine::Image>({._raycastTarget = false});
    // Left empty, as the thumbnail is left without a sprite: the item component receives pointers
    // to both, so one template serves different maps.
    engine::Text& title = Label(b, "", 38, {270, 56}, {0, -92}, palette::kInk, palette::kWhite, 0.0f);
    Rounded(b, {180, 44}, {0, -140}, palette::kOrange, 22, "PlayPill");
    Label(b, "PLAY", 28, {170, 40}, {0, -140});
    GameObject& done = Badge(b, "Completed", {-16, -16}, palette::kGreen, icon::kCheck);
    // 74 px below the first badge, so the 64 px discs stay 10 px apart when both show.
    GameObject& ads = Badge(b, "Ads", {-16, -90}, palette::kPurple, icon::kVideo);
    // With auto-kill off the sequence can be used again: it restarts when enabled and pauses when
    // disabled.
    body.Add<LFramework::AnimationSequence>({._steps = {Breathe()},
                                             ._isAutoKill = false,
                                             ._actionOnEnable = LFramework::AnimationSequenceActionOnEnable::Restart,
                                             ._actionOnDisable = LFramework::AnimationSequenceActionOnDisable::Pause,
                                             ._loopCount = -1,
                                             ._loopType = engine::LoopType::Yoyo});
    body.Get<LFramework::AnimationSequence>()->SetEnabled(false);  // the card starts it once it can be tapped
    root.Add<engine::PressScale>({._pressedScale = 0.94f});
    root.Add<engine::Button>();
    root.Add<Game::TheFloorIsLava_LevelSelection_Item>(
        {._imgThumbnail = &thumbnail, ._objAds = &ads, ._objCompleted = &done, ._txtTitle = &title});
}

void BuildSelection(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = kViewSortOrder});
    root.Add<engine::CanvasGroup>();
    // A tap on the dimmed background does not close the screen, so it cannot be dismissed that way
    // without a pick.
    auto dim = std::make_shared<LFramework::ViewExtraBackground>(
        LFramework::ViewExtraBackground::Fields{._closeOnClick = false, ._color = {0.03f, 0.05f, 0.16f, 0.55f}});
    root.Add<LFramework::View>({._openDuration = 0.3f, ._closeDuration = 0.25f, ._extras = {dim}});
    GameObject& body = Stretched("Body", root.transform());
    // Body has a group of its own, so the fade and the growth from 0.85 act on the content apart
    // from the dimmed background.
    body.Add<engine::CanvasGroup>();
    body.Add<LFramework::ViewTransitionEntity>(
        {._transitions = {
             std::make_shared<LFramework::ViewTransitionCanvasGroup>(),
             std::make_shared<LFramework::ViewTransitionTransformScale>(LFramework::ViewTransitionTransform::Fields{
                 ._ease = engine::Ease::OutBack, ._valueStart = engine::Vector3(0.85f)})}});
    engine::Transform& t = body.transform();
    engine::Text& title = Label(t, "PICK A MAP", 76, {800, 100}, {0, 250}, palette::kYellow, palette::kInk, 9.0f);
    (void)title;
    Label(t, "climb above the lava before it rises!", 30, {800, 44}, {0, 190}, palette::kWhite, palette::kInk, 4.0f);
    GameObject& band = Node("Band", t, {1280, 380}, {0, -20});
    Layer(band.transform(), "Back", {0, 0, 0, 0}, palette::kInk.WithAlpha(0.35f), 0);
    GameObject& strip = Node("Strip", band.transform(), {1240, 380}, {0, 0});
    // Cuts off cards that slide past the 1240 px strip; the band behind it is 20 px wider on each
    // side.
    strip.Add<engine::RectMask2D>();
    GameObject& cards = Node("Cards", strip.transform(), {0, 0}, {0, 0});
    Rounded(band.transform(), {8, 360}, {0, 0}, palette::kYellow.WithAlpha(0.0f), 4, "Centre");
    Game::TheFloorIsLava_LevelSelection::Fields fields;
    fields._root = &Rect(cards);
    // The card template must be registered by the time this builder runs.
    fields._itemPrefab = engine::GetAssets().Load<engine::Template>(kCardKey);
    // Must match the width set in BuildCard. With the spacing, one card and its gap take 336 px.
    fields._itemWidth = 300.0f;
    fields._itemSpacing = 36.0f;
    fields._itemScaleRange = {0.72f, 1.06f};
    // A bump over u from 0 to 1: 0 at both ends, 1 in the middle and about 0.67 at a quarter (1 -
    // 0.5^1.6). Without the abs, the left half would raise a negative number to a fractional power
    // and give NaN.
    fields._itemAnimationCurve = [](float u) { return 1.0f - std::pow(std::abs(2.0f * u - 1.0f), 1.6f); };
    strip.Add<Game::TheFloorIsLava_LevelSelection>(std::move(fields));
}

}  // namespace content::lava
