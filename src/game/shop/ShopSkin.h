/*
 * Declares the skin shop's grid, its cells and the preview of the selected skin. ShopSkin owns the
 * item list and the shared context; cells receive both when they are filled and report taps back
 * through the context's callback. The preview is linked the other way, by subscribing to the
 * shop's eventSelected. Widget references sit in Fields structs that each component inherits
 * privately.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualGrid.h"
#include "game/skins/CharacterSkinConfig.h"

namespace Game {

class CharacterSkinConfig;

/// What the shop's cells share: the selection and the tap that changes it.
struct ShopSkinContext {
    // -1 means nothing is selected yet. Starting at 0 would make the first UpdateSelection(0) look
    // like a repeat and be ignored.
    int selectedIndex = -1;
    // Set in ShopSkin::Start; a cell checks that it is filled before calling it.
    std::function<void(int)> onCellSelected;
};

struct ShopSkinCellData {
    // Lets ShopSkin::Start build each entry in place from the config pointer.
    explicit ShopSkinCellData(CharacterSkinConfig* c) : config(c) {}
    engine::Ref<CharacterSkinConfig> config;
};

struct ShopSkinFields {
    engine::Ref<engine::VirtualGrid> _grid;  // builds its cells through BuildCell and UpdateCell
    engine::Ref<engine::Template> _prefab;   // one ShopSkinCell
};

/// The skin shop's grid: one cell per skin, the selected one focused.
class ShopSkin final : public engine::Component, private ShopSkinFields {
public:
    using Fields = ShopSkinFields;
    // Used for the scroll that follows a tap; other callers of ScrollTo pass their own duration.
    static constexpr float kScrollSeconds = 0.3f;

    ShopSkin() = default;
    explicit ShopSkin(Fields fields) : ShopSkinFields(std::move(fields)) {}

    void Start() override;
    // Ignores the current index and any index outside the item list.
    void UpdateSelection(int index);
    void ScrollTo(int index, float duration, engine::Ease ease);
    // Selects like ScrollTo, but moves the grid without a duration or ease.
    void JumpTo(int index);
    void ForceRefresh();

    /// The grid's two hooks.
    engine::GameObject& BuildCell(engine::Transform& parent);
    // Called again whenever a cell is to show an item, so it must set the whole look and not rely
    // on what was there before.
    void UpdateCell(engine::GameObject& cell, int index);

    // Returned as a mutable reference; cells reach the tap callback through it.
    [[nodiscard]] ShopSkinContext& context() noexcept { return _context; }
    [[nodiscard]] engine::VirtualGrid* grid() const { return _grid.Get(); }
    [[nodiscard]] const std::vector<ShopSkinCellData>& items() const noexcept { return _items; }
    // Raised only when the selection moves to a different valid index, after the grid has been
    // refreshed.
    engine::Event<CharacterSkinConfig*> eventSelected;

private:
    ShopSkinContext _context;
    // In step with the grid: item i is the content of grid index i, and the count is handed over
    // in Start.
    std::vector<ShopSkinCellData> _items;
};

struct ShopSkinCellFields {
    engine::Ref<engine::GameObject> _objEquippedBG;
    engine::Ref<engine::GameObject> _objEquipped;
    engine::Ref<engine::GameObject> _objNormalBG;
    engine::Ref<engine::GameObject> _objLocked;
    engine::Ref<engine::GameObject> _objFocus;
    engine::Ref<engine::Image> _imgIcon;
};

/// One skin in the shop's grid.
class ShopSkinCell final : public engine::Component, private ShopSkinCellFields {
public:
    using Fields = ShopSkinCellFields;
    ShopSkinCell() = default;
    explicit ShopSkinCell(Fields fields) : ShopSkinCellFields(std::move(fields)) {}

    // Meant for once per built cell, since each call adds another click handler.
    void Initialize(ShopSkin& shop);
    // Returns early when the item's config is gone, leaving the cell as it was.
    void UpdateContent(const ShopSkinCellData& item, int index, const ShopSkinContext& context);
};

struct ShopSkinPreviewFields {
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::GameObject> _objUnlock;  // carries a button
    engine::Ref<engine::GameObject> _objEquip;   // carries a button
    engine::Ref<engine::GameObject> _objEquipped;
    engine::Ref<ShopSkin> _shopSkin;
};

/// The selected skin, large, with its unlock or equip button.
class ShopSkinPreview final : public engine::Component, private ShopSkinPreviewFields {
public:
    using Fields = ShopSkinPreviewFields;
    ShopSkinPreview() = default;
    explicit ShopSkinPreview(Fields fields) : ShopSkinPreviewFields(std::move(fields)) {}

    void Awake() override;
    void Start() override;
    // Serves both as the handler of eventSelected and as the redraw after an unlock or equip.
    void Setup(CharacterSkinConfig* config);
    void BtnUnlock_OnClick();
    void BtnEquip_OnClick();

private:
    // The skin the two buttons act on; empty until the first selection arrives.
    engine::Ref<CharacterSkinConfig> _config;
};

}  // namespace Game
