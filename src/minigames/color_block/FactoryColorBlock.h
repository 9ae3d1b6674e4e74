#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/CanvasRenderer.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace engine {
struct Material;
}

namespace Game {

struct ColorBlock_ColorConfigFields {
    engine::Color _color{1, 1, 1, 1};             // the HUD swatch
    std::string _name;                            // the colour's name on the HUD
    std::shared_ptr<engine::Material> _material;  // what the tiles of this colour wear
    engine::Sprite _symbol{};                     // the shape that tells it apart without its hue
};

/// One colour of the floor. Entries are told apart by identity, never by value: two entries
/// with the same paint are still two colours.
/// (It holds its fields rather than deriving from them: an object already has a `_name`.)
class ColorBlock_ColorConfig final : public engine::Object {
public:
    using Fields = ColorBlock_ColorConfigFields;
    explicit ColorBlock_ColorConfig(Fields fields) : _fields(std::move(fields)) {}

    [[nodiscard]] const engine::Color& color() const noexcept { return _fields._color; }
    [[nodiscard]] const std::string& name() const override { return _fields._name; }
    [[nodiscard]] const std::shared_ptr<engine::Material>& material() const noexcept { return _fields._material; }
    [[nodiscard]] const engine::Sprite& symbol() const noexcept { return _fields._symbol; }

private:
    Fields _fields;
};

struct FactoryColorBlockFields {
    std::vector<std::unique_ptr<ColorBlock_ColorConfig>> _colorConfigs;
};

/// The colour game's palette, authored by content.
class FactoryColorBlock final : public LFramework::ScriptableObjectSingleton<FactoryColorBlock>,
                                private FactoryColorBlockFields {
public:
    using Fields = FactoryColorBlockFields;
    explicit FactoryColorBlock(Fields fields);

    /// Every configured colour in authored order; empty while no palette is registered.
    [[nodiscard]] static const std::vector<ColorBlock_ColorConfig*>& colorConfigs();

private:
    std::vector<ColorBlock_ColorConfig*> _view;
};

}  // namespace Game
