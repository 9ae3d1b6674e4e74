/*
 * Runs the skin shop as a selectable grid with a preview beside it. A tap on a cell goes through
 * the shared context to ScrollTo, which selects the index, refreshes the cells and raises
 * eventSelected; the preview listens to that and shows the matching button. Unlocking or equipping
 * changes the saved skin data first, then redraws both preview and grid from it. Cells are
 * recycled, so they keep no index of their own.
 */
#include "game/shop/ShopSkin.h"

#include "game/ads/AdsHelper.h"
#include "game/shop/CharacterSkinUnlockView.h"
#include "game/skins/CharacterSkinData.h"
#include "game/skins/DataCharacterSkin.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {
namespace {

void ShowButtonOf(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void ShopSkin::Start() {
    _context.onCellSelected = [self = engine::Ref<ShopSkin>(this)](int index) {
        if (self) self->ScrollTo(index, kScrollSeconds, engine::Ease::InOutSine);
    };
    _items.clear();
    for (CharacterSkinConfig* skin : FactoryCharacter::Skins()) _items.emplace_back(skin);
    // The list is filled before the grid learns its size, since UpdateCell looks items up by
    // index.
    if (_grid) _grid->SetItemCount(static_cast<int>(_items.size()));
    // Selects the first skin and so raises the first event. With no skins, index 0 fails the range
    // check and nothing is raised.
    UpdateSelection(0);
}

void ShopSkin::UpdateSelection(int index) {
    // Selecting the same index again stops here, so a repeated tap neither refreshes nor raises
    // the event.
    if (index == _context.selectedIndex || index < 0 || index >= static_cast<int>(_items.size())) return;
    // Stored before the refresh, because the cells compare their index with it to show the focus.
    _context.selectedIndex = index;
    ForceRefresh();
    eventSelected.Raise(_items[static_cast<std::size_t>(index)].config.Get());
}

void ShopSkin::ScrollTo(int index, float duration, engine::Ease ease) {
    UpdateSelection(index);
    if (_grid) _grid->ScrollTo(index, duration, ease, 0.5f);
}

void ShopSkin::JumpTo(int index) {
    UpdateSelection(index);
    if (_grid) _grid->JumpTo(index, 0.5f);
}

void ShopSkin::ForceRefresh() {
    if (_grid) _grid->Refresh();
}

engine::GameObject& ShopSkin::BuildCell(engine::Transform& parent) {
    engine::GameObject& cell = engine::Instantiate(*_prefab, &parent, false);
    // Tap wiring happens once, when the cell is built; what it shows is set separately by
    // UpdateCell.
    if (auto* component = cell.Get<ShopSkinCell>()) component->Initialize(*this);
    return cell;
}

void ShopSkin::UpdateCell(engine::GameObject& cell, int index) {
    auto* component = cell.Get<ShopSkinCell>();
    if (component == nullptr || index < 0 || index >= static_cast<int>(_items.size())) return;
    component->UpdateContent(_items[static_cast<std::size_t>(index)], index, _context);
}

void ShopSkinCell::Initialize(ShopSkin& shop) {
    auto* button = gameObject().Get<engine::Button>();
    if (button == nullptr) return;
    engine::Ref<ShopSkin> owner = &shop;
    engine::Ref<engine::GameObject> self = &gameObject();
    button->onClick.Add(gameObject(), [owner, self] {
        if (!owner || !self || !owner->context().onCellSelected) return;
        // The index is asked for at the moment of the tap: a cell built for item 0 may be showing
        // item 7 after scrolling.
        if (engine::VirtualGrid* grid = owner->grid()) owner->context().onCellSelected(grid->IndexOf(*self));
    });
}

void ShopSkinCell::UpdateContent(const ShopSkinCellData& item, int index, const ShopSkinContext& context) {
    const CharacterSkinConfig* skin = item.config.Get();
    if (skin == nullptr) return;
    gameObject().SetName(skin->name());  // a recycled cell goes by the skin it shows
    const bool current = skin->IsCurrent();
    ShowButtonOf(_objEquipped.Get(), current);
    ShowButtonOf(_objEquippedBG.Get(), current);
    ShowButtonOf(_objNormalBG.Get(), !current);
    ShowButtonOf(_objLocked.Get(), !skin->data().isUnlocked());
    // Focus follows the selection, not the worn skin, so the two marks can sit on different cells.
    ShowButtonOf(_objFocus.Get(), index == context.selectedIndex);
    if (_imgIcon) _imgIcon->SetSprite(skin->thumbnail());
}

void ShopSkinPreview::Awake() {
    // Subscribed in Awake because ShopSkin::Start raises the first selection, which a later
    // subscription would miss.
    if (_shopSkin) _shopSkin->eventSelected.Add(this, &ShopSkinPreview::Setup);
}

void ShopSkinPreview::Start() {
    if (_objUnlock)
        if (auto* button = _objUnlock->Get<engine::Button>())
            button->onClick.Add(this, &ShopSkinPreview::BtnUnlock_OnClick);
    if (_objEquip)
        if (auto* button = _objEquip->Get<engine::Button>())
            button->onClick.Add(this, &ShopSkinPreview::BtnEquip_OnClick);
}

void ShopSkinPreview::Setup(CharacterSkinConfig* config) {
    // Stored even when null, so the button handlers then return without acting.
    _config = config;
    if (config == nullptr) return;
    if (_imgIcon) _imgIcon->SetSprite(config->thumbnail());
    const bool unlocked = config->data().isUnlocked();
    const bool current = config->IsCurrent();
    // Locked shows unlock, unlocked but not worn shows equip, and worn shows the equipped mark.
    ShowButtonOf(_objUnlock.Get(), !unlocked);
    ShowButtonOf(_objEquipped.Get(), current);
    ShowButtonOf(_objEquip.Get(), unlocked && !current);
}

void ShopSkinPreview::BtnUnlock_OnClick() {
    if (!_config) return;
    // The name is fixed before the ad, so selecting another skin meanwhile does not redirect the
    // reward.
    const std::string skin = _config->name();
    engine::Ref<ShopSkinPreview> self = this;
    AdsHelper::ShowRewarded(
        [skin, self](bool earned) {
            if (!earned) return;
            CharacterSkinUnlockView::UnlockAndWear(skin);  // kept even if the shop has closed
            if (!self) return;
            // Redraws whatever is selected now, which may no longer be the skin just unlocked.
            self->Setup(self->_config.Get());
            if (self->_shopSkin) self->_shopSkin->ForceRefresh();
        },
        AdsPlacement::Shop_Skin_Unlock);
}

void ShopSkinPreview::BtnEquip_OnClick() {
    if (!_config) return;
    // Must come before the two redraws, since both ask IsCurrent again.
    DataCharacterSkin::SetCurrent(_config->name());  // written with the block's next save
    Setup(_config.Get());
    if (_shopSkin) _shopSkin->ForceRefresh();
}

}  // namespace Game
