/*
 * Furnishes an arena's scene: sky and ambient light, a sun, music, collider-free scenery and the
 * lava look. Most functions create objects in the scene or change its render settings at once and
 * keep nothing here. The music takes two steps, joined by one asset key: the loop has to be
 * registered before it is started. The lava material alone is remembered between calls, and only
 * while somebody uses it.
 */
#include "content/color_block/ArenaEnvironment.h"

#include "content/obby/CourseMusic.h"
#include "content/world/Layers.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioConfig.h"
#include "game/settings/BGMHelper.h"

namespace content::arena {

using namespace engine;

void Sky(const Theme& theme) {
    RenderSettings& sky = ApplySky(theme);
    // Replaces the ambient sky colour after the theme is applied, 40% of the way from horizon to
    // zenith: a channel of 1.0 and 0.5 gives 0.8.
    sky.ambientSky = Color::Lerp(theme.skyHorizon, theme.skyZenith, 0.4f);
}

// Each call creates another "Sun" object, so call it once per scene; Sky alone changes the
// settings without adding a sun.
void Environment(const Theme& theme, const Vector3& sunEuler) {
    Sky(theme);
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Euler(sunEuler));
    sun.Add<Light>({._intensity = theme.sunIntensity});
}

void RegisterArenaMusic(Assets& assets) {
    // The courses' synth with a mood of its own: A minor over A, F, G, E, 16 bars at 132 (29 s).
    obby::RegisterMusicLoop(assets, kMusicArena, {132, {45, 41, 43, 40}, {0, 3, 5, 7, 10}, 57, 0.7f, 0.1f, true, 23});
}

void Music() {
    GameObject::Create("Music").Add<Game::BGMStarter>({._bgm = GetAssets().Load<LFramework::AudioConfig>(kMusicArena)});
}

// Position and rotation are local to the parent. The returned piece can be given further
// components by the caller.
GameObject& Scenery(const char* name, Transform* parent, const Vector3& at, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, const Vector3& euler) {
    GameObject& piece = GameObject::Create(name, parent);
    piece.SetLayer(layers::kDecoration);
    piece.transform().SetLocalPosition(at);
    piece.transform().SetLocalRotation(Euler(euler));
    piece.Add<MeshFilter>({._mesh = std::move(mesh)});
    piece.Add<MeshRenderer>({._material = std::move(material)});
    return piece;
}

namespace {

/// Molten rock: bright veins over dark crust, wrapping so the scroll has no seam.
std::shared_ptr<Texture> LavaTexture() {
    constexpr int kSize = 128;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    const Color crust = Color::FromHex(0x7A1A08), glow = Color::FromHex(0xFFB22E), hot = Color::FromHex(0xFFF1A6);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // One full turn spans the 128 pixels, so the pixel after the last would equal the
            // first.
            const float u = 6.2831853f * static_cast<float>(x) / kSize, v = 6.2831853f * static_cast<float>(y) / kSize;
            // Sums of whole waves in both axes tile exactly.
            const float n = std::sin(u * 2 + std::sin(v * 3) * 1.3f) + std::sin(v * 2 + std::cos(u * 3) * 1.1f) +
                            0.5f * std::sin((u + v) * 4 + std::sin(u * 5));
            // Veins run where the wave sum crosses zero: n = 0 gives 1, 0.5 gives 0.4, and beyond
            // about 0.83 it is plain crust.
            const float vein = std::clamp(1.0f - std::abs(n) * 1.2f, 0.0f, 1.0f);
            Color c = Color::Lerp(crust, glow, vein * vein);
            // The high power keeps the hottest colour to the core of a vein: 0.9 still gives 0.53,
            // but 0.4 gives only 0.004.
            c = Color::Lerp(c, hot, std::pow(vein, 6.0f));
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = 255;
        }
    }
    return std::make_shared<Texture>(kSize, kSize, std::move(rgba));
}

}  // namespace

std::shared_ptr<Material> LavaMaterial() {
    // A weak pointer shares the material without keeping it alive. Once the last holder lets go,
    // the next call builds it and its texture anew. Until then all holders have the same object,
    // so changing it changes every floor that uses it.
    static std::weak_ptr<Material> shared;
    if (auto material = shared.lock()) return material;
    // Unlit: it glows by its own light, and the sun's shading would only dull it.
    auto material = Material::Make({.color = Color::FromHex(0xFFFFFF),
                                    .texture = LavaTexture(),
                                    .uvScale = {0.1f, 0.1f},  // one picture every ten metres
                                    .uvScroll = {0.012f, 0.007f},
                                    .unlit = true});
    shared = material;
    return material;
}

}  // namespace content::arena
