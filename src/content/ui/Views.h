/*
 * Declares the keys under which the shared views are registered and the functions that build them.
 * Callers load by key after RegisterViews has run; the builders are declared here because they are
 * defined in several source files but registered in one place.
 */
#pragma once

#include "engine/assets/Assets.h"

namespace content::ui {

/// Where the game's shared views and templates are registered.
namespace keys {
inline constexpr const char* kToast = "ui/Toast";
inline constexpr const char* kGameInit = "ui/GameInit";
inline constexpr const char* kAdsBreak = "ui/AdsBreakPopup";
inline constexpr const char* kRating = "ui/RatingView";
inline constexpr const char* kSettings = "ui/SettingsView";
inline constexpr const char* kResultWin = "ui/ResultWin";
inline constexpr const char* kResultLose = "ui/ResultLose";
inline constexpr const char* kResultRevive = "ui/ResultRevive";
inline constexpr const char* kSkinUnlock = "ui/CharacterSkinUnlockView";
inline constexpr const char* kAttention = "ui/AttentionView";
inline constexpr const char* kShop = "ui/ShopSkinView";
// Loaded by the shop's grid code as the prefab for its cells, not opened as a view.
inline constexpr const char* kShopCell = "ui/ShopSkinCell";
}  // namespace keys

/// Registers every view and template above.
void RegisterViews(engine::Assets& assets);

// Each builds one view into a template's root.
void BuildToast(engine::GameObject& root);
// Adds a single component and no visuals.
void BuildGameInit(engine::GameObject& root);
void BuildAdsBreak(engine::GameObject& root);
void BuildRating(engine::GameObject& root);
void BuildSettings(engine::GameObject& root);
void BuildResultWin(engine::GameObject& root);
void BuildResultLose(engine::GameObject& root);
void BuildResultRevive(engine::GameObject& root);
void BuildSkinUnlock(engine::GameObject& root);
void BuildAttention(engine::GameObject& root);
void BuildShop(engine::GameObject& root);
// Fills one grid cell, so unlike the popup builders it makes no canvas, dimmer or card.
void BuildShopCell(engine::GameObject& root);

}  // namespace content::ui
