/*
 * Collects the tiles below it at start, then repaints them each round and picks among them for the
 * opponents. Each operation shuffles `_platforms` in place and reads it from the front, so a
 * tile's index means nothing between calls. `_colorConfig` is set by the round's shuffle and
 * decides what counts as right or wrong afterwards.
 */
#include "engine/core/GameObject.h"
#include "framework/extensions/ExtensionsArray.h"
#include "minigames/color_block/ColorBlock_Platform.h"
#include "minigames/color_block/FactoryColorBlock.h"

namespace Game {

using LFramework::ExtensionsArray;

void ColorBlock_PlatformManager::Start() {
    // The generator may sit under the registry and start after it: build its tiles first.
    for (auto* generator : gameObject().GetAllInChildren<ColorBlock_PlatformGenerator>()) generator->Generate();
    _platforms.clear();
    for (auto* platform : gameObject().GetAllInChildren<ColorBlock_Platform>()) _platforms.emplace_back(platform);
    ShufflePlatformColor();
}

void ColorBlock_PlatformManager::ShufflePlatformColor() {
    ExtensionsArray::Shuffle(_platforms);
    const auto& colors = FactoryColorBlock::colorConfigs();
    const int n = static_cast<int>(_platforms.size());
    const int c = static_cast<int>(colors.size());
    if (c == 0) return;
    const int per = n / c;
    for (int k = 0; k < n; ++k) {
        // With 100 tiles and 7 colours `per` is 14: tiles 0 to 13 take colour 0, and tiles 98 and
        // 99 would reach index 7 but are clamped to 6. With fewer tiles than colours `per` is 0,
        // so every tile takes the first colour and nothing divides by zero.
        const int index = per == 0 ? 0 : std::clamp(k / per, 0, c - 1);
        if (_platforms[static_cast<std::size_t>(k)])
            _platforms[static_cast<std::size_t>(k)]->Construct(colors[static_cast<std::size_t>(index)]);
    }
}

void ColorBlock_PlatformManager::ShufflePlatformColor(ColorBlock_ColorConfig* config, int count) {
    _colorConfig = config;
    ExtensionsArray::Shuffle(_platforms);
    std::vector<ColorBlock_ColorConfig*> others;
    for (auto* entry : FactoryColorBlock::colorConfigs())
        if (entry != config) others.push_back(entry);
    for (int k = 0; k < static_cast<int>(_platforms.size()); ++k) {
        ColorBlock_Platform* platform = _platforms[static_cast<std::size_t>(k)].Get();
        if (platform == nullptr) continue;
        // After the shuffle the first `count` places are a random choice. A count above the number
        // of tiles, or a palette without another colour, paints the whole floor in `config`.
        if (k < count || others.empty()) {
            platform->Construct(config);
        } else {
            platform->Construct(ExtensionsArray::GetRandom(others));
        }
    }
}

// Shuffling before taking the first match gives each matching tile the same chance. Without a
// match it falls back to a random entry, and an empty registry gives null.
ColorBlock_Platform* ColorBlock_PlatformManager::FirstWhere(bool right) {
    if (_platforms.empty()) return nullptr;
    ExtensionsArray::Shuffle(_platforms);
    for (auto& platform : _platforms)
        if (platform && (platform->colorConfig() == _colorConfig.Get()) == right) return platform.Get();
    return ExtensionsArray::GetRandom(_platforms).Get();
}

ColorBlock_Platform* ColorBlock_PlatformManager::GetRandomPlatformRight() { return FirstWhere(true); }
ColorBlock_Platform* ColorBlock_PlatformManager::GetRandomPlatformWrong() { return FirstWhere(false); }

}  // namespace Game
