/*
 * Builds the home screen's tiles from the mini-game catalogue and opens a game when its tile is
 * tapped. Start first closes the visit to the game still set as current, then filters the
 * catalogue by the remote list and lets each new tile fill itself from its config. A tap sets the
 * current game again before loading its scene, and the next Start reads that value to log the
 * exit.
 */
#include "home/MiniGameSelection.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/SceneLoader.h"
#include "game/ads/AdsHelper.h"
#include "game/data/FactoryMiniGame.h"
#include "game/hud/UINotificationText.h"
#include "game/hud/UtilsNumber.h"
#include "game/log/LogHelper.h"
#include "home/MiniGameSelectionItemProgress.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {
namespace {

bool Blank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal takes no end for b and would
    // read past a shorter one. The casts are needed since tolower is undefined for negative char
    // values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Split on ',' with nothing trimmed and empty entries kept: "a, b" names "a" and " b".
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        entries.push_back(list.substr(start, comma - start));
    // What follows the last comma: a list without commas gives one entry, and "a," gives "a" and
    // an empty one.
    entries.push_back(list.substr(start));
    return entries;
}

}  // namespace

void MiniGameSelection::Start() {
    // The exit is logged before the current game is cleared, as the log call needs its config.
    if (MiniGameConfig* current = MiniGameStatic::current()) LogHelper::ExitMiniGame(*current);
    MiniGameStatic::SetCurrent(nullptr);
    if (!_itemPrefab || !_itemRoot) return;
    for (MiniGameConfig* config : GetConfigs()) {
        engine::GameObject& tile = engine::Instantiate(*_itemPrefab, _itemRoot.Get(), false);
        if (auto* item = tile.Get<MiniGameSelectionItem>()) item->Construct(*config);
    }
}

std::vector<MiniGameConfig*> MiniGameSelection::GetConfigs() {
    return Filter(FactoryMiniGame::Configs(), Quoril::RemoteConfig::CONFIG()->miniGameEnable);
}

std::vector<MiniGameConfig*> MiniGameSelection::Filter(const std::vector<MiniGameConfig*>& configs,
                                                       const std::optional<std::string>& list) {
    if (Blank(list)) return configs;
    std::vector<std::string> entries = Entries(*list);
    std::vector<MiniGameConfig*> kept;
    // Walking the catalogue rather than the list fixes the tile order: with types named A and B,
    // the list "b,a" still gives A, then B.
    for (MiniGameConfig* config : configs) {
        const std::string_view name = ToString(config->Type());
        const auto match = std::find_if(entries.begin(), entries.end(),
                                        [&](const std::string& e) { return SameIgnoringCase(e, name); });
        if (match == entries.end()) continue;
        kept.push_back(config);
        entries.erase(match);  // an entry opens one tile only
    }
    // A list that names nothing known would leave the home screen empty.
    return kept.empty() ? configs : kept;
}

bool MiniGameSelectionItem::IsComingSoon(const MiniGameConfig& config) {
    return config.IsComingSoon() || engine::Application::Current().scenes().BuildIndexOf(config.SceneName()) < 0;
}

void MiniGameSelectionItem::Construct(MiniGameConfig& config) {
    _config = &config;
    gameObject().SetName("Tile_" + std::string(ToString(config.Type())));  // what a tap names it by
    if (_txtTitle) _txtTitle->SetText(config.Title());
    if (_imgThumbnail) _imgThumbnail->SetSprite(config.Thumbnail());
    if (_objMostPlayed) _objMostPlayed->SetActive(config.IsMostPlayed());
    auto& random = engine::GetRandom();
    // Drawn anew whenever a tile is constructed. The two ranges do not overlap, so a most played
    // game shows a higher count than the others.
    const int online = config.IsMostPlayed() ? random.Range(1000, 5000) : random.Range(100, 900);
    if (_txtOnline) _txtOnline->SetText(UtilsNumber::Format(static_cast<float>(online)) + " Online");
    const bool soon = IsComingSoon(config);
    if (_objComingSoon) _objComingSoon->SetActive(soon);
    if (_objStatus) _objStatus->SetActive(!soon);
    ConstructProgress();
}

void MiniGameSelectionItem::ConstructProgress() {
    auto* badge = gameObject().Get<MiniGameSelectionItemProgress>();
    // The badge is optional, and without a config there is no type to read a save for.
    if (!badge || !_config) return;
    if (const auto reading = MiniGameSelectionItemProgress::Read(_config->Type()))
        badge->Construct(reading->progress, reading->decimalPlace);
    else
        badge->Hide();
}

void MiniGameSelectionItem::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (!_config) return;
    // The tap goes by what the tile shows, which Construct has set, and does not work out the
    // coming soon state again.
    if (_objComingSoon && _objComingSoon->activeInHierarchy()) {
        UINotificationText::Push(kComingSoonMessage);
        return;
    }
    MiniGameStatic::SetCurrent(_config.Get());
    AdsHelper::ShowInterstitial("Home_" + _config->SceneName());
    LogHelper::EnterMiniGame(*_config);
    LFramework::SceneLoaderHelper::Load(_config->SceneName());
}

}  // namespace Game
