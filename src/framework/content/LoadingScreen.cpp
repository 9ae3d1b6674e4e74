/*
 * Builds the loading screen in code and registers it with the assets. The root object carries the
 * canvas, the group whose alpha is faded and the `SceneLoader`, whose events drive the rest:
 * progress moves the bar and the percentage, while the fade events tween the alpha and switch tap
 * blocking. The loader has to be added before the parts that subscribe to it. Handlers keep engine
 * references and test them before use, because the parts they change may be gone when an event
 * arrives.
 */
#include "framework/content/LoadingScreen.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/LFactory.h"
#include "framework/scene/SceneLoader.h"

namespace LFramework {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kLoadingScreenOrder = 1000;  // above every view and popup
const Color kSky = Color::FromHex(0x3A7BE0);
const Color kSkyDeep = Color::FromHex(0x2A55B8);
const Color kTrack = Color::FromHex(0x1B2C5C);
const Color kFill = Color::FromHex(0xFFC93C);
const Color kFillShade = Color::FromHex(0xE89A1C);
const Color kFillShine = Color::FromHex(0xFFE58A);

// The cast is unchecked, so pass only UI objects, whose transform is a `RectTransform`.
RectTransform& Rect(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

GameObject& Panel(const char* name, GameObject& parent, Vector2 size, Vector2 position, const Color& color) {
    GameObject& o = GameObject::CreateUI(name, &parent.transform());
    Rect(o).SetSizeDelta(size);
    Rect(o).SetAnchoredPosition(position);
    // Decoration takes no taps; the stretched fade image does that for the whole screen.
    o.Add<engine::Image>({._color = color, ._raycastTarget = false});
    return o;
}

GameObject& Stretched(const char* name, GameObject& parent, const Color& color) {
    GameObject& o = GameObject::CreateUI(name, &parent.transform());
    Rect(o).StretchByParent();
    o.Add<engine::Image>({._color = color});  // catches taps, so nothing behind reacts mid-load
    return o;
}

/// Sky bands top to bottom, so the fade reads as a place rather than a flat colour.
void BuildBackdrop(GameObject& root) {
    GameObject& fade = Stretched("Fade", root, kSky);
    constexpr int kBands = 12;
    for (int band = 0; band < kBands; ++band) {
        GameObject& stripe = GameObject::CreateUI("Band", &fade.transform());
        const float step = 1.0f / kBands;
        // Bands are counted from the top: band 0 covers 11/12 to 1 of the height, and band 11
        // covers 0 to 1/12.
        const float top = 1.0f - step * static_cast<float>(band);
        // Anchors are fractions of the parent and the size delta is zero, so the bands fill a
        // screen of any size without gaps.
        Rect(stripe).SetAnchors({0.0f, top - step}, {1.0f, top});
        Rect(stripe).SetSizeDelta({0.0f, 0.0f});
        // Dividing by `kBands - 1` lets the blend reach both ends: band 0 is pure `kSkyDeep`, and
        // band 11 has t = 1 and is pure `kSky`.
        const float t = static_cast<float>(band) / (kBands - 1);
        stripe.Add<engine::Image>({._color = Color::Lerp(kSkyDeep, kSky, t), ._raycastTarget = false});
    }
}

/// A track with a drop shadow and a rim; a fill with a darker lower half and a shine on top, so
/// the bar stands out of the screen.
engine::Image& BuildBar(GameObject& root) {
    const Vector2 size{720.0f, 56.0f};
    const Vector2 at{0.0f, -150.0f};
    // The backing panels are larger than the 720 by 56 track: the rim shows 6 units on each side,
    // while the shadow adds 8 and sits 10 lower.
    Panel("BarShadow", root, size + Vector2(16.0f, 16.0f), at + Vector2(0.0f, -10.0f), Color{0, 0, 0, 0.3f});
    Panel("BarRim", root, size + Vector2(12.0f, 12.0f), at, Color::FromHex(0xFFFFFF));
    GameObject& track = Panel("BarTrack", root, size, at, kTrack);
    // Makes one strip of the fill between two fractions of the track's height. The inset comes off
    // after the fractions: the shade gets 0.4 * 56 - 8 = 14.4 units, the shine 0.23 * 56 - 8 =
    // 4.88. A strip spanning less than 8/56 of the height would have nothing left.
    const auto fillLayer = [&](const char* name, float bottom, float top, const Color& color) -> engine::Image& {
        GameObject& o = GameObject::CreateUI(name, &track.transform());
        Rect(o).SetAnchors({0.0f, bottom}, {1.0f, top});
        Rect(o).SetSizeDelta({-8.0f, -8.0f});  // inset inside the track
        return o.Add<engine::Image>({._color = color,
                                     ._raycastTarget = false,
                                     ._type = engine::ImageType::Filled,
                                     ._fillMethod = engine::FillMethod::Horizontal,
                                     ._fillAmount = 0.0f});
    };
    engine::Image& fill = fillLayer("BarFill", 0.0f, 1.0f, kFill);
    engine::Image& shade = fillLayer("BarShade", 0.0f, 0.4f, kFillShade);
    engine::Image& shine = fillLayer("BarShine", 0.62f, 0.85f, kFillShine);
    // The handler outlives this function, so it copies these references instead of capturing the
    // locals.
    engine::Ref<engine::Image> refs[] = {&fill, &shade, &shine};
    root.Get<SceneLoader>()->onLoadProgress.Add(root, [refs](float p) {
        // The three strips have the same width, so one fill amount keeps their right edges in
        // line.
        for (const auto& image : refs)
            if (image) image->SetFillAmount(p);
    });
    return fill;
}

void BuildTexts(GameObject& root) {
    GameObject& title = GameObject::CreateUI("Title", &root.transform());
    Rect(title).SetSizeDelta({900.0f, 160.0f});
    Rect(title).SetAnchoredPosition({0.0f, 60.0f});
    title.Add<engine::Text>({._text = "Loading...",
                             ._fontSize = 96.0f,
                             ._color = Color::FromHex(0xFFFFFF),
                             ._outlineColor = kTrack,
                             ._outlineWidth = 8.0f});

    GameObject& percent = GameObject::CreateUI("Percent", &root.transform());
    Rect(percent).SetSizeDelta({300.0f, 70.0f});
    Rect(percent).SetAnchoredPosition({0.0f, -230.0f});
    auto& text = percent.Add<engine::Text>(
        {._text = "0%", ._fontSize = 48.0f, ._color = kFill, ._outlineColor = kTrack, ._outlineWidth = 5.0f});
    engine::Ref<engine::Text> ref = &text;
    root.Get<SceneLoader>()->onLoadProgress.Add(root, [ref](float p) {
        // Rounds to the nearest percent, so 0.996 shows as 100% where a plain cast would give 99%.
        // The cap keeps progress above 1 from showing more than 100%.
        const int shown = static_cast<int>(std::lround(std::min(p, 1.0f) * 100.0f));
        if (ref) ref->SetText(fmt::format("{}%", shown));
    });
}

/// The fades move the whole screen's alpha; the object is switched off once it is clear.
void WireFades(GameObject& root, engine::CanvasGroup& group) {
    SceneLoader& loader = *root.Get<SceneLoader>();
    engine::Ref<engine::CanvasGroup> g = &group;
    engine::Ref<GameObject> self = &root;
    // Shared by both directions. The getter reports the current alpha, so a fade that begins while
    // the screen is half clear goes on from there.
    auto fade = [g](float to, float seconds) {
        if (!g) return;
        // The group is tested again in the getter and setter, because it can be destroyed while
        // the tween is running.
        engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                           [g](float a) {
                               if (g) g->SetAlpha(a);
                           },
                           to, seconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUpdate(true)
            .SetTarget(*g);
    };
    // Both durations are copied here, so changing them on the loader later does not alter these
    // fades.
    const float in = loader.fadeInDuration();
    const float out = loader.fadeOutDuration();
    loader.onFadeInStart.Add(root, [fade, g, in] {
        // Taps are blocked from the start of the fade, while the old scene is still visible
        // through it.
        if (g) g->SetBlocksRaycasts(true);
        fade(1.0f, in);
    });
    loader.onFadeOutStart.Add(root, [fade, g, out] {
        if (g) g->SetBlocksRaycasts(false);  // the new scene is playable while the screen clears
        fade(0.0f, out);
    });
    // Waits for the end event, since switching the object off earlier would cut the fade short.
    loader.onFadeOutEnd.Add(root, [self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace

void BuildLoadingScreen(GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = kLoadingScreenOrder});
    // Starts transparent and lets taps through until the first fade-in.
    auto& group = root.Add<engine::CanvasGroup>({._alpha = 0.0f, ._blocksRaycasts = false});
    // `BuildTexts`, `BuildBar` and `WireFades` fetch this loader from the root and use it without
    // a null check, so it must be added before they run.
    root.Add<SceneLoader>({._fadeInDuration = 0.35f, ._fadeOutDuration = 0.35f, ._loadMinDuration = 1.2f});
    BuildBackdrop(root);
    BuildTexts(root);
    BuildBar(root);
    WireFades(root, group);
}

void RegisterFrameworkContent(engine::Assets& assets) {
    assets.RegisterTemplate(kLoadingScreenPath, &BuildLoadingScreen, true);
    // The factory is made in a callback that finds the screen by the path registered above. The
    // callback holds `assets` by reference, so it must not run after `assets` is gone.
    assets.Register(LFactory::path(), [&assets] {
        auto* screen = assets.Load<engine::Template>(kLoadingScreenPath);
        return std::make_unique<LFactory>(LFactory::Fields{._sceneLoaderPrefab = screen});
    });
}

}  // namespace LFramework
