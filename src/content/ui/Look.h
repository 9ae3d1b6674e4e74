#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

/// The game's one palette: a bright sky, cream cards with a navy rim, saturated buttons.
namespace palette {
inline const engine::Color kInk = engine::Color::FromHex(0x1B2C5C);
inline const engine::Color kCream = engine::Color::FromHex(0xFFF8E7);
inline const engine::Color kCreamShade = engine::Color::FromHex(0xF1E3C4);
inline const engine::Color kWhite = engine::Color::FromHex(0xFFFFFF);
inline const engine::Color kYellow = engine::Color::FromHex(0xFFC93C);
inline const engine::Color kGreen = engine::Color::FromHex(0x4CD964);
inline const engine::Color kOrange = engine::Color::FromHex(0xFF9F1C);
inline const engine::Color kBlue = engine::Color::FromHex(0x3D9BFF);
inline const engine::Color kRed = engine::Color::FromHex(0xFF5A5F);
inline const engine::Color kPurple = engine::Color::FromHex(0xA66CFF);
inline const engine::Color kGrey = engine::Color::FromHex(0x9AA3B8);
inline const engine::Color kSkyTop = engine::Color::FromHex(0x2A6FE0);
inline const engine::Color kSkyBottom = engine::Color::FromHex(0x6FD3FF);
}  // namespace palette

[[nodiscard]] engine::RectTransform& Rect(engine::GameObject& object);

/// A UI object of `size` at `at` from the centre of its parent (or of `anchor`).
engine::GameObject& Node(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 at = {0, 0}, engine::Vector2 anchor = {0.5f, 0.5f});
engine::GameObject& Stretched(const std::string& name, engine::Transform& parent);

/// Big bold outlined type that shrinks to fit its box rather than clip.
engine::Text& Label(engine::Transform& parent, const std::string& text, float size, engine::Vector2 box,
                    engine::Vector2 at = {0, 0}, engine::Color color = palette::kWhite,
                    engine::Color outline = palette::kInk, float outlineWidth = 4.0f, bool wrap = true);

/// A rounded card lifted off the screen: soft shadow, navy rim, a lighter top band.
engine::GameObject& Panel(const std::string& name, engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                          engine::Color color = palette::kCream, int radius = 28);

/// A rounded layer that fills its parent less `inset` (left, bottom, right, top).
engine::Image& Layer(engine::Transform& parent, const std::string& name, engine::Vector4 inset, engine::Color color,
                     int radius);

/// A plain rounded shape.
engine::Image& Rounded(engine::Transform& parent, engine::Vector2 size, engine::Vector2 at, engine::Color color,
                       int radius, const std::string& name = "Shape");

/// A chunky button: shadow, darker lip, face, shine, an optional icon and caption; it squashes when
/// pressed and clicks as the finger goes down. Its object is named `name` for taps.
engine::Button& ChunkyButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                             engine::Vector2 at, engine::Color color, const std::string& caption, char32_t icon = 0,
                             engine::Vector2 anchor = {0.5f, 0.5f});

/// An icon from the icon font, white with a navy outline, tinted by `color`.
engine::Image& IconImage(engine::Transform& parent, char32_t icon, float size, engine::Vector2 at,
                         engine::Color color = palette::kWhite);

/// A colour a step darker or lighter.
[[nodiscard]] engine::Color Shade(engine::Color color, float factor);

}  // namespace content::ui
