/*
 * Builds the game's interface pieces from code, in three levels. `Node` and `Stretched` create an
 * object and place its rectangle; `Label`, `Rounded`, `Layer` and `IconImage` put one text or
 * image on such an object; `Panel` and `ChunkyButton` stack those into a finished widget. Parts
 * are added back to front, so the order of the calls is the order of the layers. The decorative
 * images let taps through, and a transparent image on the widget's own object catches them.
 */
#include "content/ui/Look.h"

#include <algorithm>

#include "content/ui/Icons.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/UiSprites.h"
#include "game/settings/BGMHelper.h"

namespace content::ui {

// The cast is unchecked: pass only objects whose transform is a `RectTransform`, such as those
// from `CreateUI`.
engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& Node(const std::string& name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                         engine::Vector2 anchor) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform& rect = Rect(object);
    // With both anchors on one point, the size delta is the size itself and `at` is the distance
    // from that point. Anchor {0.5, 1} with `at` {0, -40} is 40 below the middle of the parent's
    // top edge.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

engine::GameObject& Stretched(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    Rect(object).StretchByParent();
    return object;
}

engine::Color Shade(engine::Color color, float factor) {
    // Below 1 the factor scales towards black, from 1 up it moves towards white: 0.5 becomes 0.36
    // at 0.72 and 0.65 at 1.3. White is reached at 2, so keep factors between 0 and 2. Alpha is
    // untouched.
    const auto mix = [factor](float c) { return factor < 1.0f ? c * factor : c + (1.0f - c) * (factor - 1.0f); };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

engine::Text& Label(engine::Transform& parent, const std::string& text, float size, engine::Vector2 box,
                    engine::Vector2 at, engine::Color color, engine::Color outline, float outlineWidth, bool wrap) {
    // The text shrinks from `size` to fit its box, down to 18. A label asked for below 18 uses its
    // own size as the minimum, so the minimum never exceeds the maximum.
    return Node("Text", parent, box, at)
        .Add<engine::Text>({._text = text,
                            ._fontSize = size,
                            ._color = color,
                            ._wrap = wrap,
                            ._autoSize = true,
                            ._minSize = std::min(18.0f, size),
                            ._maxSize = size,
                            ._outlineColor = outline,
                            ._outlineWidth = outlineWidth});
}

engine::Image& Rounded(engine::Transform& parent, engine::Vector2 size, engine::Vector2 at, engine::Color color,
                       int radius, const std::string& name) {
    // Sliced drawing keeps the corners at their radius while the middle stretches to any size.
    return Node(name, parent, size, at)
        .Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(radius),
                             ._color = color,
                             ._raycastTarget = false,
                             ._type = engine::ImageType::Sliced});
}

namespace {

void Shadow(engine::Transform& parent, engine::Vector2 size, engine::Vector2 at, int radius, float alpha) {
    constexpr int kSoft = 16;
    // Grows by the soft edge on both sides and drops by 8: a 210 by 88 button gets a shadow of 242
    // by 120.
    Node("Shadow", parent, size + engine::Vector2(2.0f * kSoft), at + engine::Vector2(0, -8))
        .Add<engine::Image>({._sprite = engine::UiSprites::Shadow(radius, kSoft),
                             ._color = {0.02f, 0.06f, 0.2f, alpha},
                             ._raycastTarget = false,
                             ._type = engine::ImageType::Sliced});
}

}  // namespace

engine::Image& Layer(engine::Transform& parent, const std::string& name, engine::Vector4 inset, engine::Color color,
                     int radius) {
    engine::GameObject& object = Stretched(name, parent);
    // The inset runs left, bottom, right, top. The upper offsets are measured outwards from the
    // parent's corner, hence the minus signs.
    Rect(object).SetOffsetMin({inset.x, inset.y});
    Rect(object).SetOffsetMax({-inset.z, -inset.w});
    return object.Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(radius),
                                      ._color = color,
                                      ._raycastTarget = false,
                                      ._type = engine::ImageType::Sliced});
}

engine::GameObject& Panel(const std::string& name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                          engine::Color color, int radius) {
    engine::GameObject& panel = Node(name, parent, size, at);
    // Catches taps, so nothing behind the card reacts.
    panel.Add<engine::Image>({._color = {0, 0, 0, 0}});
    // Layers stretch with the card, so that a card resized later keeps its look.
    constexpr int kSoft = 16;
    engine::GameObject& shadow = Stretched("Shadow", panel.transform());
    // Reaches 16 past the card on each side, then moves down by 10: 26 below the card but only 6
    // above it.
    Rect(shadow).SetOffsetMin({-kSoft, -kSoft - 10.0f});
    Rect(shadow).SetOffsetMax({kSoft, kSoft - 10.0f});
    shadow.Add<engine::Image>({._sprite = engine::UiSprites::Shadow(radius, kSoft),
                               ._color = {0.02f, 0.06f, 0.2f, 0.45f},
                               ._raycastTarget = false,
                               ._type = engine::ImageType::Sliced});
    Layer(panel.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, radius);
    // Shows as a darker strip 9 units high under the face, whose bottom inset is 14 against 5
    // here. The radii shrink with the insets so that the corners nest.
    Layer(panel.transform(), "Body", {5, 5, 5, 5}, Shade(color, 0.88f), radius - 4);
    Layer(panel.transform(), "Face", {5, 14, 5, 5}, color, radius - 5);
    return panel;
}

engine::Image& IconImage(engine::Transform& parent, char32_t codepoint, float size, engine::Vector2 at,
                         engine::Color color) {
    // The box is square but a baked glyph need not be, so the aspect is preserved to avoid
    // stretching it.
    return Node("Icon", parent, {size, size}, at)
        .Add<engine::Image>(
            {._sprite = IconSprite(codepoint), ._color = color, ._raycastTarget = false, ._preserveAspect = true});
}

engine::Button& ChunkyButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                             engine::Vector2 at, engine::Color color, const std::string& caption, char32_t codepoint,
                             engine::Vector2 anchor) {
    engine::GameObject& button = Node(name, parent, size, at, anchor);
    button.Add<engine::Image>({._color = {0, 0, 0, 0}});  // the hit area
    // Taken from the shorter side, so that the corners suit wide and tall buttons alike: 210 by 88
    // gives 26.
    const int radius = static_cast<int>(std::min(size.x, size.y) * 0.3f);
    engine::Transform& t = button.transform();
    Shadow(t, size, {0, -2}, radius, 0.4f);
    Rounded(t, size, {0, 0}, palette::kInk, radius, "Rim");
    Rounded(t, size - engine::Vector2(8), {0, 0}, Shade(color, 0.72f), radius - 3, "Lip");
    // For a height of 88 the lip spans -40 to 40 and the face -32 to 40: the tops meet and 8 units
    // of lip show below, as the button's thickness.
    Rounded(t, size - engine::Vector2(8, 16), {0, 4}, color, radius - 4, "Face");
    Rounded(t, {size.x - 28, std::max(8.0f, size.y * 0.2f)}, {0, size.y * 0.26f}, Shade(color, 1.35f).WithAlpha(0.7f),
            std::max(4, radius / 3), "Shine");
    const bool both = codepoint != 0 && !caption.empty();
    // At a height of 88 an icon is 48.4 beside a caption and about 54.6 alone. On low buttons the
    // limit of height less 26 takes over: a height of 40 gives 14.
    const float iconSize = std::min(size.y - 26, both ? size.y * 0.55f : size.y * 0.62f);
    // Beside a caption the icon starts 18 from the left edge; alone it is centred. The 4 upwards
    // matches the raised face.
    if (codepoint != 0) IconImage(t, codepoint, iconSize, {both ? -size.x / 2 + iconSize / 2 + 18 : 0, 4});
    if (!caption.empty()) {
        // The width given up to the icon. With an icon of 48.4 on a 210 wide button it is 62.4, so
        // the caption gets a box 117.6 wide, centred 33.2 to the right of the middle.
        const float left = both ? iconSize + 14 : 0;
        // A caption shrinks to fit on one line rather than break a word.
        Label(t, caption, std::min(40.0f, size.y * 0.42f), {size.x - left - 30, size.y - 24}, {left / 2 + 2, 4},
              palette::kWhite, palette::kInk, 4.0f, false);
    }
    button.Add<engine::PressScale>();
    button.Add<Game::UIButtonSfx>();
    // Goes on the object with the transparent hit image. Callers add their click handlers to it
    // and reach the whole widget through its `gameObject()`.
    return button.Add<engine::Button>();
}

}  // namespace content::ui
