/*
 * Builds the splash's object tree under one canvas and wires it to its controller. The studio
 * view, the loading view and the fade screen become siblings in that order, and the SplashScene
 * component is added once they all exist, because its fields refer to them. After that come the
 * popups and the ad overlay, which outlive the scene.
 */
#include "sdk/splash/SplashContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/ViewMaxUseAdmobNativeAds.h"
#include "sdk/popups/Popups.h"
#include "sdk/splash/FadeView.h"
#include "sdk/splash/SplashScene.h"
#include "sdk/splash/StudioLogos.h"

namespace Quoril {
namespace {

// `image`, when given, receives the address of the added Image, so that the caller can hand it to
// the controller or set its fill. Callers that leave it out get a plain coloured box.
engine::GameObject& Panel(const char* name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 position,
                          engine::Color color, engine::Image** image = nullptr) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *object.Get<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& added = object.Add<engine::Image>({._color = color});
    if (image) *image = &added;
    return object;
}

// The Image is not handed out here; a caller that needs it fetches it from the returned object, as
// the fade screen does.
engine::GameObject& FullScreen(const char* name, engine::Transform& parent, engine::Color color) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    object.Get<engine::RectTransform>()->StretchByParent();
    object.Add<engine::Image>({._color = color});
    return object;
}

}  // namespace

void BuildSplashScene() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("SplashCanvas");
    canvas.Add<engine::Canvas>({});
    engine::Transform& root = canvas.transform();

    engine::GameObject& studio = FullScreen("StudioLoading", root, {0.96f, 0.95f, 0.90f, 1});
    engine::Image* iconStudio = nullptr;
    // The icons start as plain white boxes without a sprite. SplashScene::ShowLogo later sets the
    // logo and replaces this size with the logo's own, 320 by 340 for both studios.
    Panel("IconStudio", studio.transform(), {320, 320}, {0, 20}, {1, 1, 1, 1}, &iconStudio);

    engine::GameObject& loading = FullScreen("GameLoading", root, {0.93f, 0.94f, 0.88f, 1});
    engine::Image* iconGame = nullptr;
    Panel("IconGame", loading.transform(), {200, 200}, {0, 90}, {1, 1, 1, 1}, &iconGame);
    Panel("LoadingBack", loading.transform(), {640, 28}, {0, -180}, {0.78f, 0.8f, 0.74f, 1});
    engine::Image* fill = nullptr;
    // The fill is 8 units smaller than its back both ways and shares its centre, which leaves a
    // border of 4 units all round.
    Panel("LoadingFill", loading.transform(), {632, 20}, {0, -180}, {0.24f, 0.56f, 0.32f, 1}, &fill);
    engine::GameObject& caption = engine::GameObject::CreateUI("LoadingText", &loading.transform());
    caption.Get<engine::RectTransform>()->SetSizeDelta({400, 40});
    caption.Get<engine::RectTransform>()->SetAnchoredPosition({0, -140});
    caption.Add<engine::Text>(
        {._text = "Loading...", ._fontSize = 28, ._color = {0.2f, 0.25f, 0.22f, 1}, ._outlineWidth = 0.0f});
    // The bar grows through its fill amount, not its width, so it has to be of the Filled type. It
    // starts empty, and SplashScene::Update raises the amount towards 1.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);

    // Alpha 0 keeps the views visible until FadeView raises it.
    engine::GameObject& fadeObject = FullScreen("Fade", root, {0, 0, 0, 0});
    FadeView& fade = fadeObject.Add<FadeView>({.fadeImage = fadeObject.Get<engine::Image>()});

    engine::GameObject::Create("Splash").Add<SplashScene>({.viewStudioLoading = &studio,
                                                           .viewPrivacy = {},  // no consent step on this road
                                                           .viewGameLoading = &loading,
                                                           .imgLoadingFill = fill,
                                                           .fadeView = &fade,
                                                           .iconStudio = iconStudio,
                                                           .iconGame = iconGame,
                                                           .iconM7R = M7RLogo(),
                                                           .iconFernStalk = FernStalkLogo()});

    // The SDK's own popups and the ad-break overlay live from the splash on, kept across scene loads.
    if (!PopupNoInternet::INSTANCE()) BuildPopupNoInternet();
    // As with its neighbours, the check for a live instance keeps a second build of the splash
    // from adding a duplicate.
    if (!PopupRating::INSTANCE()) BuildPopupRating();
    if (!AdsLoading::INSTANCE()) BuildAdsLoading();
    // The native ad's frame stands hidden in this scene only; nothing shows native ads.
    BuildViewMaxUseAdmobNativeAds();
}

}  // namespace Quoril
