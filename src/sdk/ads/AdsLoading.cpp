#include "sdk/ads/AdsLoading.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/remote/RemoteConfig.h"

namespace Quoril {
namespace {

struct OverlaySlot {
    AdsLoading* instance = nullptr;
};

constexpr int kOverlaySortOrder = 900;  // over the game, under the ad itself

engine::GameObject& Variant(const char* name, engine::Transform& parent, bool full) {
    engine::GameObject& root = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *root.Get<engine::RectTransform>();
    if (full) {
        rect.StretchByParent();
    } else {
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({520, 200});
    }
    root.Add<engine::Image>(
        {._color = full ? engine::Color{0.06f, 0.08f, 0.12f, 0.88f} : engine::Color{0.12f, 0.16f, 0.24f, 0.96f}});
    engine::GameObject& label = engine::GameObject::CreateUI("Label", &root.transform());
    auto& labelRect = *label.Get<engine::RectTransform>();
    labelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    labelRect.SetSizeDelta({480, 90});
    labelRect.SetAnchoredPosition({0, 20});
    label.Add<engine::Text>({._text = "Ad break", ._fontSize = full ? 56.0f : 44.0f});
    engine::GameObject& hint = engine::GameObject::CreateUI("Hint", &root.transform());
    auto& hintRect = *hint.Get<engine::RectTransform>();
    hintRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hintRect.SetSizeDelta({480, 50});
    hintRect.SetAnchoredPosition({0, -45});
    hint.Add<engine::Text>({._text = "An ad is coming up", ._fontSize = 26.0f, ._color = {0.85f, 0.88f, 0.95f, 1}});
    root.SetActive(false);
    return root;
}

}  // namespace

AdsLoading* AdsLoading::INSTANCE() { return engine::AppStore<OverlaySlot>().instance; }

void AdsLoading::Awake() {
    OverlaySlot& slot = engine::AppStore<OverlaySlot>();
    if (slot.instance && slot.instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    slot.instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void AdsLoading::OnDestroy() {
    OverlaySlot& slot = engine::AppStore<OverlaySlot>();
    if (slot.instance == this) slot.instance = nullptr;
}

void AdsLoading::Show(std::function<void()> actionComplete) {
    const auto& remote = RemoteConfig::CONFIG();
    const bool small = remote && remote->IsAdsBreakSmallRect();
    if (auto* rect = smallRect.Get()) rect->SetActive(small);
    if (auto* rect = fullRect.Get()) rect->SetActive(!small);
    _delayRoutine.Cancel();
    _delayRoutine = HideLater(std::move(actionComplete));
}

engine::Task<> AdsLoading::HideLater(std::function<void()> actionComplete) {
    co_await engine::Delay(displayDuration);
    if (auto* rect = smallRect.Get()) rect->SetActive(false);
    if (auto* rect = fullRect.Get()) rect->SetActive(false);
    if (actionComplete) actionComplete();
}

AdsLoading& BuildAdsLoading() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("AdsLoading");
    canvas.Add<engine::Canvas>({._sortOrder = kOverlaySortOrder});
    engine::GameObject& full = Variant("FullRect", canvas.transform(), true);
    engine::GameObject& small = Variant("SmallRect", canvas.transform(), false);
    return canvas.Add<AdsLoading>({.fullRect = &full, .smallRect = &small});
}

}  // namespace Quoril
