/*
 * Builds a hidden native-ad card with a close button and registers its component for lookup
 * through INSTANCE. The component sits on the canvas while only the Root child is switched off, so
 * hiding the card leaves the component's own object active.
 */
#include "sdk/ads/ViewMaxUseAdmobNativeAds.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/CardParts.h"
#include "sdk/ui/Drawing.h"

namespace Quoril {
namespace {

struct NativeViewSlot {
    ViewMaxUseAdmobNativeAds* instance = nullptr;
};

constexpr int kViewSortOrder = 850;  // over the popups, under the ad break
const engine::Color kMediaSpace{0.86f, 0.87f, 0.84f, 1};

/// A cross in a round badge.
engine::Sprite CloseMark() {
    Drawing mark(64, 64);
    mark.Circle({32, 32}, 30, kInk);
    mark.Polygon({{20, 16}, {48, 44}, {44, 48}, {16, 20}}, kCard);
    // The second bar is the first mirrored about x = 32, each x becoming 64 - x: (20, 16) turns
    // into (44, 16).
    mark.Polygon({{44, 16}, {48, 20}, {20, 48}, {16, 44}}, kCard);
    return mark.ToSprite();
}

}  // namespace

ViewMaxUseAdmobNativeAds* ViewMaxUseAdmobNativeAds::INSTANCE() { return engine::AppStore<NativeViewSlot>().instance; }

void ViewMaxUseAdmobNativeAds::Awake() { engine::AppStore<NativeViewSlot>().instance = this; }

void ViewMaxUseAdmobNativeAds::OnDestroy() {
    NativeViewSlot& slot = engine::AppStore<NativeViewSlot>();
    // Leaves the slot alone if another view has registered since.
    if (slot.instance == this) slot.instance = nullptr;
}

ViewMaxUseAdmobNativeAds& BuildViewMaxUseAdmobNativeAds() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("ViewMaxUseAdmobNativeAds");
    canvas.Add<engine::Canvas>({._sortOrder = kViewSortOrder});
    engine::GameObject& root = engine::GameObject::CreateUI("Root", &canvas.transform());
    root.Get<engine::RectTransform>()->StretchByParent();
    root.Add<engine::Image>({._color = {0.04f, 0.05f, 0.08f, 0.6f}});
    const engine::Vector2 size{560, 480};
    engine::GameObject& card = UiNode("Card", root.transform(), size, {0, 0});
    card.Add<engine::Image>({._color = kCard});
    UiNode("Media", card.transform(), {520, 300}, {0, 40}).Add<engine::Image>({._color = kMediaSpace});
    // Placed from the card size, here at (-220, 206), so the label keeps its distance from the
    // corner if the card is resized.
    UiNode("Label", card.transform(), {80, 36}, {-size.x / 2 + 60, size.y / 2 - 34})
        .Add<engine::Text>({._text = "Ad", ._fontSize = 24, ._color = kInk, ._outlineWidth = 0.0f});
    engine::GameObject& close = UiNode("Close", card.transform(), {64, 64}, {size.x / 2 - 20, size.y / 2 - 20});
    close.Add<engine::Image>({._sprite = CloseMark()});
    close.Add<engine::PressScale>();
    engine::Button& button = close.Add<engine::Button>();
    // Hidden once all the children are in place; showing the view means activating Root.
    root.SetActive(false);
    // The component receives a pointer to the button, which belongs to the Close object under the
    // same canvas.
    return canvas.Add<ViewMaxUseAdmobNativeAds>({.btnClose = &button});
}

}  // namespace Quoril
