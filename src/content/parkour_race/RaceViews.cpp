/*
 * Builds the race HUD and the marker that stands for one racer. BuildGui creates the label, the
 * strip and the countdown first, then passes their addresses to the components on the root, so a
 * part must exist before the component that points at it. BuildProgressItem lays out a marker
 * against its parent's left end, ready to be moved along the strip.
 */
#include "content/parkour_race/RaceViews.h"

#include "content/parkour_race/RaceContent.h"
#include "content/ui/Hud.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "engine/assets/Assets.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprites.h"
#include "framework/view/View.h"
#include "minigames/parkour_race/ParkourRace_GUI.h"

namespace content::race {

using engine::GameObject;
using namespace content::ui;

namespace {

constexpr float kStripWidth = 560.0f;

/// A pill track between a start flag and the finish's chequered one.
engine::RectTransform& Strip(engine::Transform& parent) {
    GameObject& strip = Node("Progress", parent, {kStripWidth, 20}, {0, -70}, {0.5f, 1.0f});
    engine::Transform& t = strip.transform();
    // The rim reaches 6 past the track on each side, so its corner radius is 10 + 6 = 16 and the
    // outline keeps an even width.
    Layer(t, "Rim", {-6, -6, -6, -6}, palette::kInk, 16);
    Layer(t, "Track", {0, 0, 0, 0}, palette::kCream, 10);
    IconImage(t, icon::kPlay, 44, {-kStripWidth * 0.5f - 40, 0}, palette::kGreen);
    IconImage(t, icon::kStar, 48, {kStripWidth * 0.5f + 42, 0}, palette::kYellow);
    return Rect(strip);
}

}  // namespace

void BuildGui(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = 10});
    root.Add<LFramework::View>();
    engine::Transform& t = root.transform();
    engine::Text& level = Label(t, "Level 1", 44, {320, 60}, {0, -140}, palette::kWhite);
    // With the label anchored to the top centre like the strip, its -140 counts down from the top
    // edge, 70 below the strip's -70.
    Rect(level.gameObject()).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    engine::RectTransform& strip = Strip(t);
    auto& progress = root.Add<Game::ParkourRace_GUI_Progress>(
        {._root = &strip, ._itemPrefab = engine::GetAssets().Load<engine::Template>(kProgressItem)});
    Game::Announcement_Coundown& countdown = BuildCountdown(t);
    root.Add<Game::ParkourRace_GUI>(
        {._txtLevel = &level, ._announcementCountdown = &countdown, ._progress = &progress});
}

void BuildProgressItem(GameObject& root) {
    engine::RectTransform& rect = Rect(root);
    // Anchored at the parent's left end, an x of 0 is the start of the strip and 560 its far end.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetSizeDelta({68, 68});
    engine::Transform& t = root.transform();
    // Drawn back to front: 68 against 58 leaves a dark ring 5 wide, and 58 against 54 a white one
    // of 2.
    Node("Rim", t, {68, 68})
        .Add<engine::Image>(
            {._sprite = engine::UiSprites::Circle(128), ._color = palette::kInk, ._raycastTarget = false});
    Node("Back", t, {58, 58})
        .Add<engine::Image>(
            {._sprite = engine::UiSprites::Circle(128), ._color = palette::kWhite, ._raycastTarget = false});
    engine::Image& face = Node("Face", t, {54, 54}).Add<engine::Image>({._raycastTarget = false});
    root.Add<Game::ParkourRace_GUI_Progress_Item>({._imgAvatar = &face});
}

}  // namespace content::race
