#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/core/MonoCached.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class ColorBlock_ColorConfig;
class Event_ColorBlock_PlatformHide;
class Event_ColorBlock_PlatformRestore;

/// One floor tile: wears its colour, vanishes when the round's colour is another, and comes
/// back for the next round.
class ColorBlock_Platform final : public LFramework::MonoCached {
public:
    [[nodiscard]] ColorBlock_ColorConfig* colorConfig() const noexcept { return _colorConfig.Get(); }

    void Construct(ColorBlock_ColorConfig* colorConfig);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnHide(Event_ColorBlock_PlatformHide* event);
    void OnRestore(Event_ColorBlock_PlatformRestore* event);

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<ColorBlock_ColorConfig> _colorConfig;
};

struct ColorBlock_PlatformGeneratorFields {
    engine::Ref<engine::Template> _prefab;  // one tile, carrying a ColorBlock_Platform
    int _row = 10;                          // tiles along local x
    int _col = 10;                          // tiles along local z
    float _size = 2.0f;                     // metres from one tile's centre to the next
};

/// Lays out the grid of tiles under itself. Its corner, not its centre tile, sits at
/// -size * count / 2, so a 10 x 10 grid of pitch 2 spans -10 ... 8 on both axes.
class ColorBlock_PlatformGenerator final : public engine::Component, private ColorBlock_PlatformGeneratorFields {
public:
    using Fields = ColorBlock_PlatformGeneratorFields;
    explicit ColorBlock_PlatformGenerator(Fields fields = {}) : ColorBlock_PlatformGeneratorFields(std::move(fields)) {}

    void Start() override;
    /// Builds the grid; the start does it, and the registry asks for it first when it starts
    /// before the generator.
    void Generate();

private:
    bool _generated = false;
};

struct ColorBlock_PlatformManagerFields {
    engine::Ref<engine::Template> _prefab;  // not read
};

/// The tile registry: paints the colours and picks tiles for the opponents. It lives and dies
/// with its scene.
class ColorBlock_PlatformManager final : public LFramework::MonoSingleton<ColorBlock_PlatformManager>,
                                         private ColorBlock_PlatformManagerFields {
public:
    using Fields = ColorBlock_PlatformManagerFields;
    explicit ColorBlock_PlatformManager(Fields fields = {}) : ColorBlock_PlatformManagerFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<ColorBlock_Platform>>& platforms() const noexcept { return _platforms; }
    [[nodiscard]] ColorBlock_ColorConfig* colorConfig() const noexcept { return _colorConfig.Get(); }

    void Start() override;

    /// The first split: every colour on count / colours tiles at random places; the tiles left
    /// over take the last colour.
    void ShufflePlatformColor();
    /// The round's colouring: `count` random tiles in `config`, each other one in a random other
    /// colour.
    void ShufflePlatformColor(ColorBlock_ColorConfig* config, int count);
    /// A random tile of the round's colour (any tile when none has it); hidden tiles count.
    [[nodiscard]] ColorBlock_Platform* GetRandomPlatformRight();
    /// A random tile of another colour (any tile when every one has the round's).
    [[nodiscard]] ColorBlock_Platform* GetRandomPlatformWrong();

protected:
    [[nodiscard]] bool _dontDestroyOnLoad() const override { return false; }

private:
    ColorBlock_Platform* FirstWhere(bool right);

    std::vector<engine::Ref<ColorBlock_Platform>> _platforms;
    engine::Ref<ColorBlock_ColorConfig> _colorConfig;
};

}  // namespace Game
