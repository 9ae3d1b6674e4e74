/*
 * Builds and drives the notice shown just before an ad. BuildAdsLoading makes a canvas with two
 * hidden variants, a full-screen card and a small strip, and hands both to an AdsLoading
 * component. Show picks one by the remote configuration and starts a timed task, which hides them
 * and then runs the caller's completion. One live instance is kept in an application-wide slot,
 * claimed in Awake and released in OnDestroy.
 */
#include "sdk/ads/AdsLoading.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "sdk/remote/RemoteConfig.h"
#include "sdk/ui/Drawing.h"

namespace Quoril {
namespace {

// A plain pointer that does not own the overlay, so OnDestroy has to clear it.
struct OverlaySlot {
    AdsLoading* instance = nullptr;
};

constexpr int kOverlaySortOrder = 900;  // over the game, under the ad itself
constexpr const char* kTitle = "Ad break";
constexpr const char* kLine = "A short ad starts in a moment";

// The game's look: cream cards with a navy rim, an orange ribbon, big outlined type.
const engine::Color kInk = engine::Color::FromHex(0x1B2C5C);
const engine::Color kInkLight = engine::Color::FromHex(0x546185);
const engine::Color kCream = engine::Color::FromHex(0xFFF8E7);
const engine::Color kCreamShade = engine::Color::FromHex(0xE0D8C6);
const engine::Color kOrange = engine::Color::FromHex(0xFF9F1C);
const engine::Color kOrangeLip = engine::Color::FromHex(0xBF7715);
const engine::Color kWhite{1, 1, 1, 1};

engine::GameObject& Node(const char* name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                         engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    auto& rect = *object.Get<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the node's real size and the position
    // is an offset from that point of the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

/// A rounded shape that takes no taps.
void Rounded(const char* name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at, engine::Color color,
             int radius) {
    // Sliced keeps the corners at their radius however far the shape is stretched.
    Node(name, parent, size, at)
        .Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(radius),
                             ._color = color,
                             ._raycastTarget = false,
                             ._type = engine::ImageType::Sliced});
}

void Shadow(engine::Transform& parent, engine::Vector2 size, int radius) {
    constexpr int kSoft = 16;
    // The soft edge is added on both sides: a 600 by 320 card gets a 632 by 352 shadow, moved down
    // by 10.
    Node("Shadow", parent, size + engine::Vector2(2.0f * kSoft), {0, -10})
        .Add<engine::Image>({._sprite = engine::UiSprites::Shadow(radius, kSoft),
                             ._color = {0.02f, 0.06f, 0.2f, 0.45f},
                             ._raycastTarget = false,
                             ._type = engine::ImageType::Sliced});
}

void Words(engine::Transform& parent, const char* text, float size, engine::Vector2 box, engine::Vector2 at,
           engine::Color color, float outline) {
    // The given size is the upper limit; text too long for its box shrinks, but not below 18.
    Node("Text", parent, box, at)
        .Add<engine::Text>({._text = text,
                            ._fontSize = size,
                            ._color = color,
                            ._autoSize = true,
                            ._minSize = 18.0f,
                            ._maxSize = size,
                            ._outlineColor = kInk,
                            ._outlineWidth = outline});
}

/// A little screen with a play mark: an ad is on its way.
engine::Sprite AdBadge() {
    Drawing badge(128, 128);
    badge.RoundedRect({6, 14}, {122, 100}, 20, kInk);
    // Inset by 9 on every side of the shape before it, which leaves a navy rim. Later shapes cover
    // earlier ones, so the order of these calls matters.
    badge.RoundedRect({15, 23}, {113, 91}, 13, kOrange);
    badge.RoundedRect({48, 98}, {80, 116}, 5, kInk);
    badge.Polygon({{50, 34}, {50, 80}, {88, 57}}, kInk);
    badge.Polygon({{56, 44}, {56, 70}, {77, 57}}, kWhite);
    return badge.ToSprite();
}

void Badge(engine::Transform& parent, const engine::Sprite& sprite, float size, engine::Vector2 at) {
    Node("Icon", parent, {size, size}, at)
        .Add<engine::Image>({._sprite = sprite, ._raycastTarget = false, ._preserveAspect = true});
}

/// The whole screen dimmed under a card: nothing behind it can be touched until the ad.
engine::GameObject& FullVariant(engine::Transform& parent, const engine::Sprite& badge) {
    engine::GameObject& root = engine::GameObject::CreateUI("FullRect", &parent);
    root.Get<engine::RectTransform>()->StretchByParent();
    // Unlike the shapes made by Rounded, this one does not turn _raycastTarget off; it is what
    // keeps taps from the game behind.
    root.Add<engine::Image>({._color = kInk.WithAlpha(0.72f)});
    const engine::Vector2 size{600, 320};
    engine::GameObject& card = Node("Card", root.transform(), size, {0, -20});
    engine::Transform& t = card.transform();
    // Siblings are drawn in the order they are created, so the shadow comes first and the face
    // after the rim and body.
    Shadow(t, size, 28);
    Rounded("Rim", t, size, {0, 0}, kInk, 28);
    Rounded("Body", t, size - engine::Vector2(10), {0, 0}, kCreamShade, 24);
    // Body and face share their top edge at 155 above the centre, but the face ends at -146 and
    // the body at -155, so 9 units of shade show as a lip along the bottom.
    Rounded("Face", t, size - engine::Vector2(10, 19), {0, 4.5f}, kCream, 23);
    // Anchored to the middle of the card's top edge, so half of the ribbon stands above the card.
    engine::GameObject& ribbon = Node("Ribbon", t, {380, 92}, {0, 0}, {0.5f, 1.0f});
    engine::Transform& r = ribbon.transform();
    Rounded("RibbonRim", r, {380, 92}, {0, -4}, kInk, 30);
    Rounded("RibbonLip", r, {370, 82}, {0, -4}, kOrangeLip, 26);
    // The same trick as on the card: face and lip both end at 37 on top, while below the lip
    // reaches -45 and the face -35.
    Rounded("RibbonFace", r, {370, 72}, {0, 1}, kOrange, 24);
    Words(r, kTitle, 50, {340, 76}, {0, 0}, kWhite, 4.0f);
    Badge(t, badge, 120, {0, 10});
    Words(t, kLine, 34, {540, 56}, {0, -100}, kInk, 0.0f);
    // Built hidden; Show switches it on.
    root.SetActive(false);
    return root;
}

/// A strip at the foot of the screen, below the stick and between it and the buttons; the game
/// plays on around it and taps go through it.
engine::GameObject& SmallVariant(engine::Transform& parent, const engine::Sprite& badge) {
    const engine::Vector2 size{440, 96};
    // Anchored to the bottom centre: 96 high and centred at 64, the strip covers heights 16 to
    // 112.
    engine::GameObject& root = Node("SmallRect", parent, size, {0, 64}, {0.5f, 0.0f});
    engine::Transform& t = root.transform();
    Shadow(t, size, 36);
    Rounded("Rim", t, size, {0, 0}, kInk, 36);
    Rounded("Face", t, size - engine::Vector2(10), {0, 0}, kInkLight, 32);
    // The centre lies at -220 + 56 = -164, so the badge spans -200 to -128. The words, 320 wide
    // around 40, begin at -120 and leave a gap of 8; a wider badge or text box would make them
    // overlap.
    Badge(t, badge, 72, {-size.x / 2 + 56, 2});
    Words(t, kTitle, 38, {320, 44}, {40, 16}, kOrange, 4.0f);
    Words(t, kLine, 24, {320, 34}, {40, -22}, kCream, 0.0f);
    root.SetActive(false);
    return root;
}

}  // namespace

// Null until an overlay has claimed the slot, and again after that one is destroyed.
AdsLoading* AdsLoading::INSTANCE() { return engine::AppStore<OverlaySlot>().instance; }

void AdsLoading::Awake() {
    OverlaySlot& slot = engine::AppStore<OverlaySlot>();
    // The first overlay keeps the slot; a later copy destroys its own object and leaves the slot
    // untouched.
    if (slot.instance && slot.instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    slot.instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void AdsLoading::OnDestroy() {
    OverlaySlot& slot = engine::AppStore<OverlaySlot>();
    // The test matters for a rejected copy: its destruction must not clear the slot that the first
    // overlay still holds.
    if (slot.instance == this) slot.instance = nullptr;
}

AdsLoading::Shown AdsLoading::shown() const {
    // Asks for activity in the hierarchy, so a variant switched on under an inactive canvas counts
    // as not shown.
    if (const auto* rect = fullRect.Get(); rect && rect->activeInHierarchy()) return Shown::Full;
    if (const auto* rect = smallRect.Get(); rect && rect->activeInHierarchy()) return Shown::Small;
    return Shown::None;
}

void AdsLoading::Show(std::function<void()> actionComplete) {
    const auto& remote = RemoteConfig::CONFIG();
    // With no remote configuration the full card is used.
    const bool small = remote && remote->IsAdsBreakSmallRect();
    // Both are set on each call, so a changed configuration cannot leave the other variant on
    // screen.
    if (auto* rect = smallRect.Get()) rect->SetActive(small);
    if (auto* rect = fullRect.Get()) rect->SetActive(!small);
    // An earlier timer still running would hide this notice before its time.
    _delayRoutine.Cancel();
    _delayRoutine = HideLater(std::move(actionComplete));
}

engine::Task<> AdsLoading::HideLater(std::function<void()> actionComplete) {
    co_await engine::Delay(displayDuration);
    // Hides both, so the task need not know which one Show picked.
    if (auto* rect = smallRect.Get()) rect->SetActive(false);
    if (auto* rect = fullRect.Get()) rect->SetActive(false);
    // Called after the hiding, so whatever it opens does not start with the notice still up.
    if (actionComplete) actionComplete();
}

AdsLoading& BuildAdsLoading() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("AdsLoading");
    canvas.Add<engine::Canvas>({._sortOrder = kOverlaySortOrder});
    // Drawn once and shared by the two variants.
    const engine::Sprite badge = AdBadge();
    engine::GameObject& full = FullVariant(canvas.transform(), badge);
    engine::GameObject& small = SmallVariant(canvas.transform(), badge);
    // Added last, because the component takes the finished variants as its fields.
    return canvas.Add<AdsLoading>({.fullRect = &full, .smallRect = &small});
}

}  // namespace Quoril
