/*
 * Shows registered debug pages as a column of tabs on a sheet that is built when the menu is first
 * toggled. A tab leads to `ShowPage`, which fills the item area with buttons; a link button swaps
 * that area for one text, which `Update` then refreshes from the link's function. The item area,
 * the live text and its source are shared by these steps, so `ClearItems` resets them before the
 * area is filled again.
 */
#include "content/ui/DebugMenu.h"

#include <fmt/format.h>

#include "content/ui/Look.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/debug/DebugPage.h"

namespace content::ui {
namespace {

// Above the 10 and 40 that the HUD canvases use, so the menu lies over them.
constexpr int kDebugSortOrder = 950;

std::string SwitchCaption(const Game::DebugItem& item) {
    // An item with no getter reads as OFF.
    return fmt::format("{}: {}", item.label, item.get && item.get() ? "ON" : "OFF");
}

}  // namespace

void DebugMenu::Update() {
    // The component is on the menu's root, not on the sheet, so the key still works while the
    // sheet is inactive.
    if (engine::AppStore<engine::Input>().GetKeyDown(engine::Key::F1)) Toggle();
    // Both are set together by a link and cleared by `ClearItems`. Whether the sheet is shown is
    // not tested, so a live function must be fit to call while it is hidden.
    if (_live && _liveSource) {
        std::string lines;
        for (const std::string& line : _liveSource()) lines += line + "\n";
        _live->SetText(lines);
    }
}

void DebugMenu::Toggle() {
    // `Build` leaves the sheet inactive, so the first toggle flips it to shown.
    if (!_sheet) Build();
    _sheet->SetActive(!_sheet->activeSelf());
}

void DebugMenu::Build() {
    engine::GameObject& sheet = Stretched("DebugSheet", transform());
    sheet.Add<engine::Image>({._color = {0.03f, 0.05f, 0.12f, 0.9f}});
    _sheet = &sheet;
    float y = -60;
    // Runs once per sheet: a page registered after the first toggle gets no tab.
    for (const auto& page : Game::DebugPages::all()) {
        engine::Button& tab = ChunkyButton("Debug_" + page->title(), sheet.transform(), {220, 72}, {140, y},
                                           palette::kBlue, page->title(), 0, {0, 1});
        // The tab does not keep its page alive; once the page is gone, a click does nothing.
        std::weak_ptr<Game::DebugPage> weak = page;
        tab.onClick.Add(tab, [this, weak] {
            if (auto p = weak.lock()) ShowPage(p);
        });
        // A tab is 72 high, which leaves a gap of 16.
        y -= 88;
    }
    engine::GameObject& items = Stretched("DebugItems", sheet.transform());
    // The tabs end at 140 + 110 = 250, so the items start 30 to the right of them.
    Rect(items).SetOffsetMin({280, 20});
    Rect(items).SetOffsetMax({-20, -20});
    _items = &items.transform();
    ChunkyButton("Close", sheet.transform(), {84, 84}, {-60, -60}, palette::kRed, "X", 0, {1, 1})
        .onClick.Add(sheet, [this] { Toggle(); });
    sheet.SetActive(false);
}

void DebugMenu::ClearItems() {
    // Dropped along with the text it feeds, so `Update` stops writing to an object about to go.
    _liveSource = nullptr;
    _live = nullptr;
    if (!_items) return;
    // Backwards, so the indices still to visit stay right even if a child leaves the list at once.
    for (int i = _items->childCount() - 1; i >= 0; --i) engine::Destroy(_items->GetChild(i).gameObject());
}

void DebugMenu::ShowPage(std::shared_ptr<Game::DebugPage> page) {
    ClearItems();
    int index = 0;
    for (const Game::DebugItem& item : page->items()) {
        // Two columns of seven keep a long page clear of the banner.
        const engine::Vector2 at{230.0f + static_cast<float>(index / 7) * 440.0f,
                                 -50.0f - static_cast<float>(index % 7) * 74.0f};
        // Index 9, for example, lands in column 1, row 2: x = 230 + 440 = 670, y = -50 - 148 =
        // -198.
        ++index;
        const bool isSwitch = item.kind == Game::DebugItem::Kind::Switch;
        engine::Button& button =
            ChunkyButton(item.label, *_items, {420, 64}, at, isSwitch ? palette::kGreen : palette::kOrange,
                         isSwitch ? SwitchCaption(item) : item.label, 0, {0, 1});
        engine::Ref<engine::Text> caption = button.gameObject().GetInChildren<engine::Text>();
        const Game::DebugItem* held = &item;  // pages keep their items for the launch
        button.onClick.Add(button, [this, held, caption] {
            switch (held->kind) {
                case Game::DebugItem::Kind::Switch:
                    if (held->set && held->get) held->set(!held->get());
                    // Read back through the getter, so the caption shows the value that holds
                    // after the setter ran.
                    if (caption) caption->SetText(SwitchCaption(*held));
                    break;
                case Game::DebugItem::Kind::Button:
                    if (held->press) held->press();
                    break;
                case Game::DebugItem::Kind::Link: {
                    // Must come before the two assignments below, since it clears both fields. It
                    // also destroys the clicked button itself, along with the others.
                    ClearItems();
                    _liveSource = held->live;
                    engine::GameObject& text = Stretched("DebugLive", *_items);
                    _live = &text.Add<engine::Text>({._text = "",
                                                     ._fontSize = 30,
                                                     ._color = palette::kWhite,
                                                     ._alignment = engine::TextAlign::TopLeft});
                    break;
                }
            }
        });
    }
}

void InstallDebugMenu() {
    Game::DebugPages::Register(std::make_shared<Game::DebugPageAds>());
    Game::DebugPages::Register(std::make_shared<Game::DebugPageTools>());
    engine::GameObject& menu = engine::GameObject::CreateUI("DebugMenu");
    menu.Add<engine::Canvas>({._sortOrder = kDebugSortOrder});
    engine::DontDestroyOnLoad(menu);
    menu.Add<DebugMenu>();
}

}  // namespace content::ui
