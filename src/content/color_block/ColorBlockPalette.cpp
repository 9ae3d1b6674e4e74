#include <memory>

#include "content/color_block/ColorBlockContent.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "minigames/color_block/FactoryColorBlock.h"
#include "sdk/ui/Drawing.h"

namespace content::color_block {
namespace {

using engine::Color;
using engine::Vector2;
using Quoril::Drawing;

constexpr float kTileWidth = 1.9f;  // metres; the tile's collider is the full 2 m pitch

enum class Shape { Circle, Square, Triangle, Diamond, Star, Cross };

/// Six hues that stay apart for the common kinds of colour blindness, each with its own shape and
/// a spread of lightness, so that no player needs the hue alone.
struct Entry {
    const char* name;
    unsigned rgb;
    Shape shape;
};
constexpr Entry kEntries[] = {
    {"Orange", 0xF29B0B, Shape::Circle},  {"Sky", 0x5BC2F2, Shape::Square}, {"Green", 0x0E9E76, Shape::Triangle},
    {"Yellow", 0xF4E24B, Shape::Diamond}, {"Blue", 0x1764C7, Shape::Star},  {"Pink", 0xE48AC0, Shape::Cross},
};

std::vector<Vector2> Star(Vector2 c, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5708f + 3.14159265f * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return points;
}

void DrawShape(Drawing& d, Shape shape, Vector2 c, float r, Color color) {
    switch (shape) {
        case Shape::Circle:
            d.Circle(c, r, color);
            break;
        case Shape::Square:
            d.RoundedRect(c - Vector2(r * 0.85f), c + Vector2(r * 0.85f), r * 0.2f, color);
            break;
        case Shape::Triangle:
            d.Polygon({c + Vector2(0, -r), c + Vector2(r, r * 0.8f), c + Vector2(-r, r * 0.8f)}, color);
            break;
        case Shape::Diamond:
            d.Polygon({c + Vector2(0, -r), c + Vector2(r, 0), c + Vector2(0, r), c + Vector2(-r, 0)}, color);
            break;
        case Shape::Star:
            d.Polygon(Star(c, r * 1.1f, r * 0.48f), color);
            break;
        case Shape::Cross:
            d.RoundedRect(c - Vector2(r, r * 0.32f), c + Vector2(r, r * 0.32f), r * 0.15f, color);
            d.RoundedRect(c - Vector2(r * 0.32f, r), c + Vector2(r * 0.32f, r), r * 0.15f, color);
            break;
    }
}

/// The shape in white with a navy rim, on nothing: the HUD lays it on the swatch.
Drawing Symbol(Shape shape, int size) {
    Drawing d(size, size);
    const Vector2 c(size * 0.5f, size * 0.5f);
    DrawShape(d, shape, c, size * 0.36f, Color::FromHex(0x1B2C5C));
    DrawShape(d, shape, c, size * 0.28f, Color::FromHex(0xFFFFFF));
    return d;
}

/// A tile's face: its colour with a lighter rim and the shape in the middle, big enough to read
/// from across the floor.
std::shared_ptr<engine::Texture> TileFace(const Entry& entry) {
    constexpr int kSize = 128;
    Drawing d(kSize, kSize);
    const Color base = Color::FromHex(entry.rgb);
    d.RoundedRect({0, 0}, {kSize, kSize}, 0, Color::Lerp(base, Color::FromHex(0xFFFFFF), 0.35f));
    d.RoundedRect({8, 8}, {kSize - 8.0f, kSize - 8.0f}, 14, base);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f);
    DrawShape(d, entry.shape, c, kSize * 0.3f, Color::FromHex(0x1B2C5C).WithAlpha(0.8f));
    DrawShape(d, entry.shape, c, kSize * 0.23f, Color::FromHex(0xFFFFFF).WithAlpha(0.9f));
    // Box faces take their uv from the local position, so the tile's centre reads uv (0, 0): roll
    // the picture by half, that the shape sits there and the rim at the tile's edges.
    const auto& flat = d.pixels();
    std::vector<std::uint8_t> rolled(flat.size());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int k = 0; k < 4; ++k)
                rolled[static_cast<std::size_t>((y * kSize + x) * 4 + k)] = flat[static_cast<std::size_t>(
                    (((y + kSize / 2) % kSize) * kSize + (x + kSize / 2) % kSize) * 4 + k)];
    return std::make_shared<engine::Texture>(kSize, kSize, std::move(rolled));
}

}  // namespace

void RegisterPalette(engine::Assets& assets) {
    assets.Register(Game::FactoryColorBlock::path(), [] {
        Game::FactoryColorBlock::Fields fields;
        for (const Entry& entry : kEntries) {
            fields._colorConfigs.push_back(
                std::make_unique<Game::ColorBlock_ColorConfig>(Game::ColorBlock_ColorConfig::Fields{
                    ._color = Color::FromHex(entry.rgb),
                    ._name = entry.name,
                    ._material = engine::Material::Make(
                        {.texture = TileFace(entry), .uvScale = {1.0f / kTileWidth, 1.0f / kTileWidth}}),
                    ._symbol = Symbol(entry.shape, 96).ToSprite()}));
        }
        return std::make_unique<Game::FactoryColorBlock>(std::move(fields));
    });
}

}  // namespace content::color_block
