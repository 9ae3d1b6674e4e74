/*
 * Puts five buttons on a canvas and ties three of them to the SDK's ad and rating calls.
 * BuildTestScene first makes the ad overlay and the rating popup if they are absent, then the
 * buttons, and last the component that receives them. Awake adds the click handlers and shows a
 * banner. The live component is registered in the application store, where INSTANCE finds it until
 * OnDestroy.
 */
#include "sdk/demo/TestScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"

namespace Quoril {
namespace {

struct DemoSlot {
    TestScene* instance = nullptr;
};

// BuildTestScene spaces y by 100 and each button is 76 high, which leaves a gap of 24 between
// neighbours.
engine::Button& DemoButton(engine::Transform& parent, const char* name, const char* label, float y) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *object.Get<engine::RectTransform>();
    rect.SetSizeDelta({420, 76});
    rect.SetAnchoredPosition({0, y});
    object.Add<engine::Image>({._color = {0.2f, 0.36f, 0.58f, 1}});
    engine::GameObject& text = engine::GameObject::CreateUI("Label", &object.transform());
    text.Get<engine::RectTransform>()->StretchByParent();
    text.Add<engine::Text>({._text = label, ._fontSize = 28, ._outlineWidth = 0.0f});
    object.Add<engine::PressScale>();
    return object.Add<engine::Button>();
}

}  // namespace

TestScene* TestScene::INSTANCE() { return engine::AppStore<DemoSlot>().instance; }

void TestScene::Awake() {
    engine::AppStore<DemoSlot>().instance = this;
    // Set before the banner below is asked for, so that this request already falls under test
    // mode.
    RemoteConfig::SetTestMode();
    if (auto* b = btnTestShowInterstitial.Get())
        b->onClick.Add(*this, [] { QuorilAdsSdk::ShowInterstitial(nullptr, std::string("Test Interstitial"), {}); });
    if (auto* b = btnTestShowRewarded.Get())
        b->onClick.Add(*this, [] { QuorilAdsSdk::ShowRewarded([](bool) {}, std::string("Test Rewarded"), {}); });
    // The collapsible banner buttons are placed but do nothing.
    if (auto* b = btnShowRate.Get()) b->onClick.Add(*this, [] { PopupRating::ShowRate(); });
    QuorilAdsSdk::ShowBanner();
}

void TestScene::OnDestroy() {
    DemoSlot& slot = engine::AppStore<DemoSlot>();
    // Clears the slot only while it names this object; if a newer scene has registered itself, its
    // entry stays.
    if (slot.instance == this) slot.instance = nullptr;
}

void BuildTestScene() {
    // Each is built only when no instance is registered, so it is not doubled when one already
    // exists.
    if (!AdsLoading::INSTANCE()) BuildAdsLoading();
    if (!PopupRating::INSTANCE()) BuildPopupRating();
    engine::GameObject& canvas = engine::GameObject::CreateUI("TestScene");
    canvas.Add<engine::Canvas>({});
    engine::Transform& root = canvas.transform();
    TestSceneFields fields{
        .btnTestShowInterstitial = &DemoButton(root, "ShowInterstitial", "Show interstitial", 200),
        .btnTestShowRewarded = &DemoButton(root, "ShowRewarded", "Show rewarded", 100),
        .btnTestShowCollap = &DemoButton(root, "ShowCollapsible", "Show collapsible", 0),
        .btnTestHideCollap = &DemoButton(root, "HideCollapsible", "Hide collapsible", -100),
        .btnShowRate = &DemoButton(root, "ShowRate", "Rate us", -200),
    };
    canvas.Add<TestScene>(std::move(fields));
}

}  // namespace Quoril
