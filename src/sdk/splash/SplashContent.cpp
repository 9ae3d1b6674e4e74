#include "sdk/splash/SplashContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/splash/FadeView.h"
#include "sdk/splash/SplashScene.h"

namespace Quoril {
namespace {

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
    Panel("IconStudio", studio.transform(), {320, 320}, {0, 40}, {0.25f, 0.55f, 0.35f, 1}, &iconStudio);

    engine::GameObject& loading = FullScreen("GameLoading", root, {0.16f, 0.38f, 0.62f, 1});
    engine::Image* iconGame = nullptr;
    Panel("IconGame", loading.transform(), {200, 200}, {0, 120}, {0.25f, 0.55f, 0.35f, 1}, &iconGame);
    Panel("LoadingBack", loading.transform(), {640, 28}, {0, -180}, {0.08f, 0.16f, 0.28f, 1});
    engine::Image* fill = nullptr;
    Panel("LoadingFill", loading.transform(), {632, 20}, {0, -180}, {0.98f, 0.80f, 0.25f, 1}, &fill);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);

    engine::GameObject& fadeObject = FullScreen("Fade", root, {0, 0, 0, 0});
    FadeView& fade = fadeObject.Add<FadeView>({.fadeImage = fadeObject.Get<engine::Image>()});

    engine::GameObject::Create("Splash").Add<SplashScene>({.viewStudioLoading = &studio,
                                                           .viewGameLoading = &loading,
                                                           .imgLoadingFill = fill,
                                                           .fadeView = &fade,
                                                           .iconStudio = iconStudio,
                                                           .iconGame = iconGame,
                                                           .iconM7R = {},
                                                           .iconFernStalk = {}});
}

}  // namespace Quoril
