/*
 * Builds the home screen and the tile template it is filled with. RegisterHome stores the template
 * under kTileKey, and BuildHomeScene loads it from there, so registering comes first. The scene
 * lays the backdrop, the scrolling grid and the top bar on one canvas, then gives a separate
 * object the components that run the screen. The grid starts out empty: its content transform goes
 * to the selection component together with the tile template.
 */
#include "content/home/HomeScene.h"

#include "content/home/Pictures.h"
#include "content/home/TileGridLayout.h"
#include "content/ui/Hud.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/ui/Sounds.h"
#include "content/ui/Views.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSprites.h"
#include "framework/ui/UISafeArea.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/hud/UIProgressBar.h"
#include "game/settings/BGMHelper.h"
#include "home/Home.h"
#include "home/MiniGameSelection.h"
#include "home/MiniGameSelectionItemProgress.h"

namespace content::home {
namespace {

using engine::GameObject;
using namespace content::ui;

// Two rows of tiles and their gaps fit whole between the top bar and the banner at any width, so
// that no title is cut off by the list's edge at rest.
constexpr engine::Vector2 kTileSize{276, 200};
constexpr engine::Vector2 kTileSpacing{28, 20};
constexpr float kTilePadding = 12.0f;
// The frame is 146 high, so at 18 it spans -55 to 91 in a tile that reaches from -100 to 100,
// which leaves the foot for the title at -72. Frame, thumbnail and the coming-soon veil share this
// value and must move together.
constexpr float kPictureY = 18.0f;          // the picture's centre, above the tile's
// That leaves 14 between the banner and the list.
constexpr float kBannerClearance = 104.0f;  // the banner is 90 high at the bottom centre

/// A tile: its picture in a navy frame, its title, and the badges over it.
void TileBadges(engine::Transform& t, Game::MiniGameSelectionItem::Fields& fields) {
    // Hangs from the tile's top left corner, 130 wide and centred at 66, so it ends at x = 131.
    // The DONE mark in the other corner starts at 138, so a tile can show both.
    GameObject& hot = Node("MostPlayed", t, {130, 48}, {66, -20}, {0, 1});
    Layer(hot.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, 22);
    Layer(hot.transform(), "Face", {4, 4, 4, 4}, palette::kOrange, 18);
    IconImage(hot.transform(), icon::kFire, 34, {-40, 1});
    Label(hot.transform(), "HOT", 28, {70, 40}, {14, 1});
    fields._objMostPlayed = &hot;

    GameObject& status = Node("Status", t, {160, 38}, {-18, 112}, {1, 0});
    // With the pivot on its right edge, x = -18 puts the pill's end 18 inside the tile. From a
    // centred pivot, half of its 160 width would reach past the tile's side.
    Rect(status).SetPivot({1, 0.5f});
    Layer(status.transform(), "Back", {0, 0, 0, 0}, palette::kInk.WithAlpha(0.75f), 20);
    Node("Dot", status.transform(), {16, 16}, {-62, 0})
        .Add<engine::Image>(
            {._sprite = engine::UiSprites::Circle(32), ._color = palette::kGreen, ._raycastTarget = false});
    fields._txtOnline =
        &Label(status.transform(), "0 Online", 24, {130, 34}, {10, 0}, palette::kWhite, palette::kInk, 0.0f);
    fields._objStatus = &status;

    // A light veil and a strip across the picture's foot, so the picture still tempts.
    GameObject& soon = Node("ComingSoon", t, {250, 136}, {0, kPictureY});
    Layer(soon.transform(), "Veil", {0, 0, 0, 0}, {0.06f, 0.08f, 0.2f, 0.22f}, 14);
    // Anchored to the veil's lower edge; a y of 23, half the strip's height, sets it flush with
    // the picture's foot.
    GameObject& strip = Node("Strip", soon.transform(), {250, 46}, {0, 23}, {0.5f, 0.0f});
    Layer(strip.transform(), "Back", {0, 0, 0, 0}, palette::kInk.WithAlpha(0.85f), 14);
    IconImage(strip.transform(), icon::kLock, 34, {-90, 1}, palette::kYellow);
    Label(strip.transform(), "Coming soon", 28, {180, 40}, {18, 1}, palette::kYellow);
    fields._objComingSoon = &soon;
}

/// How far the save has come: a slim bar along the picture's foot, or a gold mark once it is done.
Game::MiniGameSelectionItemProgress::Fields ProgressBadge(engine::Transform& t) {
    Game::MiniGameSelectionItemProgress::Fields fields;
    // Both states are built for every tile, and the component gets a pointer to each.
    fields._objProgressIncomplete = &BuildProgressBar(t, 236, {0, -130}, 34).gameObject();
    GameObject& done = Node("Complete", t, {132, 44}, {-72, -24}, {1, 1});
    Layer(done.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, 22);
    Layer(done.transform(), "Face", {4, 4, 4, 4}, palette::kYellow, 18);
    IconImage(done.transform(), icon::kCheck, 34, {-40, 1}, palette::kGreen);
    Label(done.transform(), "DONE", 26, {72, 36}, {16, 1});
    fields._objProgressComplete = &done;
    return fields;
}

}  // namespace

// Puts the tile together from back to front and collects pointers to the changing parts in
// `fields` on the way. The item component takes them last, once the badges, the progress and the
// button are in place.
void BuildTile(GameObject& root) {
    Rect(root).SetSizeDelta(kTileSize);
    // Invisible, but it covers the whole tile and leaves raycasts on, unlike the thumbnail, so
    // presses between the drawn parts count too.
    root.Add<engine::Image>({._color = {0, 0, 0, 0}});
    engine::Transform& t = root.transform();
    Layer(t, "Shadow", {-6, -14, -6, 2}, {0.02f, 0.06f, 0.2f, 0.35f}, 30);
    Layer(t, "Rim", {0, 0, 0, 0}, palette::kInk, 28);
    Layer(t, "Body", {5, 5, 5, 5}, palette::kCreamShade, 24);
    // The inset of 12 against the body's 5 leaves a strip of the darker cream showing, which makes
    // the tile look thick.
    Layer(t, "Face", {5, 12, 5, 5}, palette::kWhite, 24);
    Game::MiniGameSelectionItem::Fields fields;
    Rounded(t, {260, 146}, {0, kPictureY}, palette::kInk, 18, "Frame");
    fields._imgThumbnail =
        &Node("Thumbnail", t, {250, 136}, {0, kPictureY}).Add<engine::Image>({._raycastTarget = false});
    fields._txtTitle = &Label(t, "", 30, {250, 38}, {0, -72}, palette::kInk, palette::kWhite, 0.0f);
    TileBadges(t, fields);
    root.Add<Game::MiniGameSelectionItemProgress>(ProgressBadge(t));
    root.Add<engine::PressScale>({._pressedScale = 0.94f});
    root.Add<Game::UIButtonSfx>();
    root.Add<engine::Button>();
    // `fields` is moved from here, so nothing may read it afterwards.
    root.Add<Game::MiniGameSelectionItem>(std::move(fields));
}

namespace {

// Title and buttons hang from a full-size bar with the safe area component, so they keep clear of
// notches and rounded corners together.
void TopBar(engine::Transform& canvas) {
    GameObject& bar = Stretched("TopBar", canvas);
    bar.Add<LFramework::UISafeArea>();
    engine::Transform& t = bar.transform();
    engine::Text& title = Label(t, "HOPYARD", 86, {440, 116}, {0, -72}, palette::kYellow, palette::kInk, 9.0f);
    // Label places text from its parent's centre. Anchoring it to the top edge makes the y of -72
    // count from there, whatever the screen's height.
    Rect(title.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    engine::Text& tagline =
        Label(t, "pick a game and hop in!", 28, {420, 40}, {0, -138}, palette::kWhite, palette::kInk, 4.0f);
    Rect(tagline.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
    // The button is 196 wide and centred 128 from the left, so its edge is 30 in. The settings
    // button, 104 wide at -82, keeps the same 30 on the right.
    engine::Button& shop =
        ChunkyButton("Shop", t, {196, 104}, {128, -74}, palette::kGreen, "Shop", icon::kShop, {0, 1});
    shop.gameObject().Add<LFramework::UIButtonOpenView>(LFramework::UIButtonOpenView::Fields{._view = {keys::kShop}});
    engine::Button& settings =
        ChunkyButton("Settings", t, {104, 104}, {-82, -74}, palette::kBlue, "", icon::kSettings, {1, 1});
    settings.gameObject().Add<LFramework::UIButtonOpenView>(
        LFramework::UIButtonOpenView::Fields{._view = {keys::kSettings}});
}

// Makes the scrolling area and returns the transform of its content, which becomes the parent of
// the tiles.
engine::Transform& TileGrid(engine::Transform& canvas) {
    GameObject& area = Stretched("Tiles", canvas);
    Rect(area).SetOffsetMin({24, kBannerClearance});
    // Two rows need 12 + 200 + 20 + 200 + 12 = 444. With 168 kept free above and 104 below, they
    // fit whole on a canvas at least 716 high. The tagline ends 158 below the top, so it stays
    // clear of the list.
    Rect(area).SetOffsetMax({-24, -168});
    area.Add<engine::Image>({._color = {0, 0, 0, 0}});  // drags start anywhere in the area
    area.Add<engine::RectMask2D>();
    GameObject& contentRoot = GameObject::CreateUI("Content", &area.transform());
    // Stretched across the area's width and held by its top edge, so extra rows extend it
    // downwards and the first row stays in place.
    Rect(contentRoot).SetAnchors({0, 1}, {1, 1});
    Rect(contentRoot).SetPivot({0.5f, 1});
    Rect(contentRoot).SetSizeDelta({0, 0});
    contentRoot.Add<TileGridLayout>({._cellSize = kTileSize, ._spacing = kTileSpacing, ._padding = kTilePadding});
    area.Add<engine::ScrollRect>({._content = &Rect(contentRoot), ._viewport = &Rect(area)});
    return contentRoot.transform();
}

}  // namespace

// Must run before BuildHomeScene, which loads the template by this key.
void RegisterHome(engine::Assets& assets) { assets.RegisterTemplate(kTileKey, &BuildTile, true); }

void BuildHomeScene() {
    GameObject& canvas = GameObject::CreateUI("HomeCanvas");
    canvas.Add<engine::Canvas>({});
    engine::Transform& root = canvas.transform();
    Stretched("Backdrop", root).Add<engine::Image>({._sprite = HomeBackdrop(), ._raycastTarget = false});
    // Built after the backdrop and before the top bar, as later siblings are drawn over earlier
    // ones.
    engine::Transform& tiles = TileGrid(root);
    TopBar(root);

    GameObject& home = GameObject::Create("Home");
    // The list starts first: it ends the game just left, so that the home interstitial that
    // Home may ask for is the home screen's and not that game's.
    home.Add<Game::MiniGameSelection>(
        {._itemRoot = &tiles, ._itemPrefab = engine::GetAssets().Load<engine::Template>(kTileKey)});
    home.Add<Game::Home>();
    home.Add<Game::BGMStarter>({._bgm = engine::GetAssets().Load<LFramework::AudioConfig>(kMusicHome)});
    home.Add<Game::AdsPlayerBanner>({._isShow = true});
}

}  // namespace content::home
