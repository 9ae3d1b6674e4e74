/*
 * Builds the skin shop, its grid cell, the next-skin progress view and the checkpoint message.
 * BuildShop makes the card, has BuildGrid fill the left side, and gives the ShopSkin that comes
 * back to the preview on the right, so the grid must be built first. The grid creates its cells on
 * demand through callbacks into ShopSkin, which holds the template that BuildShopCell fills.
 * Widgets for different states are built together, often in the same place, and passed to a Game
 * component.
 */
#include <memory>

#include "content/ui/Icons.h"
#include "content/ui/ViewFrame.h"
#include "content/ui/Views.h"
#include "engine/core/Template.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/VirtualGrid.h"
#include "game/settings/BGMHelper.h"
#include "game/shop/CharacterSkinUnlockView.h"
#include "game/shop/ShopSkin.h"

namespace content::ui {
namespace {

using engine::GameObject;

// Shared by the cell template and the grid's _cellSize, so that the cells drawn match the slots
// they are laid out in.
constexpr float kCell = 150.0f;
constexpr const char* kCellKey = keys::kShopCell;

}  // namespace

// Builds one skin cell as a stack, back to front: focus ring, navy rim, the two backgrounds,
// portrait, lock shade, worn mark. The order matters, since the lock shade has to dim the portrait
// and the worn mark has to stay above both. No state is chosen here; ShopSkinCell receives the
// objects for each state.
void BuildShopCell(GameObject& root) {
    Rect(root).SetSizeDelta({kCell, kCell});
    // Fully transparent, yet it keeps the default raycast setting that the decorative images turn
    // off, so the whole square can take a tap.
    root.Add<engine::Image>({._color = {0, 0, 0, 0}});
    engine::Transform& t = root.transform();
    GameObject& focus = Stretched("Focus", t);
    // Growing the plate by 7 on each side makes it 164 wide behind the 150 rim, which leaves a
    // yellow ring. Two neighbouring rings would take 14 of the grid's 20 spacing, so they do not
    // touch.
    Rect(focus).SetOffsetMin({-7, -7});
    Rect(focus).SetOffsetMax({7, 7});
    focus.Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(30),
                              ._color = palette::kYellow,
                              ._raycastTarget = false,
                              ._type = engine::ImageType::Sliced});
    Layer(t, "Rim", {0, 0, 0, 0}, palette::kInk, 26);
    GameObject& normal = Stretched("NormalBG", t);
    Layer(normal.transform(), "Face", {5, 5, 5, 5}, palette::kWhite, 22);
    // Fills the same rectangle as NormalBG and is drawn over it.
    GameObject& equippedBG = Stretched("EquippedBG", t);
    Layer(equippedBG.transform(), "Face", {5, 5, 5, 5}, Shade(palette::kGreen, 1.4f), 22);
    engine::Image& iconImage =
        Node("Portrait", t, {118, 118}, {0, 4}).Add<engine::Image>({._raycastTarget = false, ._preserveAspect = true});
    GameObject& locked = Stretched("Locked", t);
    Layer(locked.transform(), "Shade", {5, 5, 5, 5}, {0.1f, 0.12f, 0.25f, 0.45f}, 22);
    IconImage(locked.transform(), icon::kLock, 56, {0, 0});
    // The worn mark hangs over the corner no further than the neighbours' gap allows.
    GameObject& equipped = Node("Equipped", t, {52, 52}, {-16, -16}, {1, 1});
    // Its centre is 16 in from the corner and its radius is 26, so it reaches 10 past the cell's
    // edges, half of the 20 spacing.
    equipped.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(64), ._color = palette::kGreen, ._raycastTarget = false});
    IconImage(equipped.transform(), icon::kCheck, 40, {0, 0});
    root.Add<engine::PressScale>();
    root.Add<Game::UIButtonSfx>();
    root.Add<engine::Button>();
    root.Add<Game::ShopSkinCell>({._objEquippedBG = &equippedBG,
                                  ._objEquipped = &equipped,
                                  ._objNormalBG = &normal,
                                  ._objLocked = &locked,
                                  ._objFocus = &focus,
                                  ._imgIcon = &iconImage});
}

namespace {

/// The scrolling grid of skins on the left of the shop's card.
Game::ShopSkin& BuildGrid(engine::Transform& card) {
    GameObject& area = Node("Skins", card, {540, 360}, {-160, -34});
    Layer(area.transform(), "Well", {0, 0, 0, 0}, palette::kCreamShade, 24);
    GameObject& viewport = Stretched("Viewport", area.transform());
    // An inset of 6 on each side leaves a viewport of 528 by 348 inside the well; the mask clips
    // scrolled cells to it.
    Rect(viewport).SetOffsetMin({6, 6});
    Rect(viewport).SetOffsetMax({-6, -6});
    viewport.Add<engine::Image>({._color = {0, 0, 0, 0}});
    viewport.Add<engine::RectMask2D>();
    GameObject& contentRoot = engine::GameObject::CreateUI("Content", &viewport.transform());
    // Anchored along the viewport's top edge with the pivot at the top, the content takes the full
    // width, and any height it is given extends downwards. It starts with zero height.
    Rect(contentRoot).SetAnchors({0, 1}, {1, 1});
    Rect(contentRoot).SetPivot({0.5f, 1.0f});
    Rect(contentRoot).SetSizeDelta({0, 0});
    auto& scroll = area.Add<engine::ScrollRect>({._content = &Rect(contentRoot), ._viewport = &Rect(viewport)});
    // Finds the template that RegisterViews binds to BuildShopCell under the same key.
    engine::Template* cell = engine::GetAssets().Load<engine::Template>(kCellKey);
    // The grid asks the shop for its cells, and the shop is made with the grid: a shared slot
    // closes the loop.
    auto owner = std::make_shared<engine::Ref<Game::ShopSkin>>();
    // Both callbacks hold a copy of the shared pointer, so the slot outlives this function.
    // _buildCell dereferences the slot unchecked, so no cell may be requested before the shop is
    // stored in it below; _updateCell does nothing while it is empty. Three cells and two gaps
    // take 3 * 150 + 2 * 20 = 490 of the viewport's 528.
    auto& grid = area.Add<engine::VirtualGrid>(
        {._scroll = &scroll,
         ._cellSize = {kCell, kCell},
         ._spacing = {20, 20},
         ._columns = 3,
         ._padding = 22,
         ._buildCell = [owner](engine::Transform& parent) -> GameObject& { return (*owner)->BuildCell(parent); },
         ._updateCell =
             [owner](GameObject& object, int index) {
                 if (*owner) (*owner)->UpdateCell(object, index);
             }});
    Game::ShopSkin& shop = area.Add<Game::ShopSkin>({._grid = &grid, ._prefab = cell});
    *owner = &shop;
    return shop;
}

}  // namespace

void BuildShop(GameObject& root) {
    // Between the home screen's top bar and the banner, so that at 4:3, where the card is nearly as
    // wide as the screen, it neither half hides the shop and settings buttons nor sits under the banner.
    const ViewCard frame = MakeViewCard(root, {900, 480}, true);
    Rect(*frame.card).SetAnchoredPosition({0, -18});
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Skins", palette::kGreen, 300);
    CornerClose(card, *frame.view);
    Game::ShopSkin& shop = BuildGrid(card);

    // The grid spans x = -430 to 110 and this panel 145 to 435, inside a card that runs from -450
    // to 450. Both sit 34 below centre to leave room for the ribbon.
    GameObject& side = Node("Preview", card, {290, 360}, {290, -34});
    engine::Transform& s = side.transform();
    Layer(s, "Well", {0, 0, 0, 0}, Shade(palette::kBlue, 1.5f), 24);
    GameObject& glow = Node("Glow", s, {210, 210}, {0, 52});
    glow.Add<engine::Image>({._sprite = engine::UiSprites::Circle(256),
                             ._color = palette::kWhite.WithAlpha(0.8f),
                             ._raycastTarget = false});
    engine::Image& portrait =
        Node("Portrait", s, {186, 186}, {0, 52}).Add<engine::Image>({._raycastTarget = false, ._preserveAspect = true});
    // Unlock, Equip and the Worn mark share one rectangle, so they are alternatives:
    // ShopSkinPreview gets all three, and nothing here hides any of them.
    engine::Button& unlock =
        ChunkyButton("Unlock", s, {250, 96}, {0, 64}, palette::kOrange, "Unlock", icon::kVideo, {0.5f, 0.0f});
    engine::Button& equip =
        ChunkyButton("Equip", s, {250, 96}, {0, 64}, palette::kGreen, "Equip", icon::kCheck, {0.5f, 0.0f});
    GameObject& equipped = Node("Equipped", s, {250, 96}, {0, 64}, {0.5f, 0.0f});
    IconImage(equipped.transform(), icon::kCheck, 56, {-80, 0}, palette::kGreen);
    Label(equipped.transform(), "Worn", 40, {150, 70}, {30, 0}, palette::kGreen, palette::kInk, 4.0f);
    side.Add<Game::ShopSkinPreview>({._imgIcon = &portrait,
                                     ._objUnlock = &unlock.gameObject(),
                                     ._objEquip = &equip.gameObject(),
                                     ._objEquipped = &equipped,
                                     ._shopSkin = &shop});
}

// Builds the view that shows progress towards the next skin, with two alternative unlock buttons
// and a way out. A tap beside the card does not close it.
void BuildSkinUnlock(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {600, 560}, false);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Next skin", palette::kPurple, 380);  // earned a share at a time, not yet won
    GameObject& well = Node("Well", card, {260, 260}, {0, 60});
    well.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(256), ._color = palette::kCreamShade, ._raycastTarget = false});
    engine::Image& back =
        Node("SkinBackground", card, {220, 220}, {0, 60})
            .Add<engine::Image>(
                {._color = {0.1f, 0.12f, 0.25f, 0.35f}, ._raycastTarget = false, ._preserveAspect = true});
    // Same size, place and aspect setting as the dim image beneath, so one sprite used in both
    // lines up exactly. The fill amount decides how much of the height is drawn: 0.25 shows a
    // quarter, and the starting 0 shows nothing, in step with the "0%" label.
    engine::Image& fill = Node("SkinProgress", card, {220, 220}, {0, 60})
                              .Add<engine::Image>({._raycastTarget = false,
                                                   ._type = engine::ImageType::Filled,
                                                   ._fillMethod = engine::FillMethod::Vertical,
                                                   ._fillAmount = 0.0f,
                                                   ._fillReversed = false,
                                                   ._preserveAspect = true});
    engine::Text& percent = Label(card, "0%", 56, {240, 70}, {0, -110}, palette::kYellow);
    engine::Button& now = ChunkyButton("UnlockNow", card, {300, 96}, {-120, 70}, palette::kOrange, "Unlock now",
                                       icon::kVideo, {0.5f, 0.0f});
    // Occupies the same spot as UnlockNow and is drawn over it, so the two are not meant to show
    // together.
    engine::Button& unlock =
        ChunkyButton("Unlock", card, {300, 96}, {-120, 70}, palette::kGreen, "Unlock", icon::kVideo, {0.5f, 0.0f});
    engine::Button& close = ChunkyButton("Close", card, {200, 96}, {170, 70}, palette::kGrey, "Later", 0, {0.5f, 0.0f});
    root.Add<Game::CharacterSkinUnlockView>({._imgSkinBackground = &back,
                                             ._imgSkinProgress = &fill,
                                             ._txtProgress = &percent,
                                             ._btnUnlockNow = &now,
                                             ._btnUnlock = &unlock,
                                             ._btnClose = &close});
}

// Needs no Game component: the button is wired straight to the view's Close, and a tap on the
// dimmer closes it too.
void BuildAttention(GameObject& root) {
    const ViewCard frame = MakeViewCard(root, {600, 400}, true);
    engine::Transform& card = frame.card->transform();
    Ribbon(card, "Great run!", palette::kOrange, 380);
    IconImage(card, icon::kFire, 110, {0, 50}, palette::kOrange);
    Label(card, "Checkpoint saved. Keep going!", 34, {540, 56}, {0, -50}, palette::kInk, palette::kWhite, 0.0f);
    engine::Button& next =
        ChunkyButton("Continue", card, {300, 96}, {0, 70}, palette::kGreen, "Continue", icon::kPlay, {0.5f, 0.0f});
    ClosesView(next, *frame.view);
}

}  // namespace content::ui
