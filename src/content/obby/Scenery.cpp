#include "content/obby/Scenery.h"

#include <algorithm>
#include <cmath>

#include "content/levels/LevelData.h"
#include "content/world/Layers.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content::obby {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFloorDepth = 45.0f;  // metres under the lowest pad

PieceData Prop(const char* decor, const Vector3& at, const Vector3& size, float yaw) {
    PieceData piece;
    piece.kind = PieceKind::Decor;
    piece.at = at;
    piece.size = size;
    piece.rotation = {0, yaw, 0};
    piece.decor = decor;
    return piece;
}

/// Each theme's floor and the props on its islands.
struct Dressing {
    engine::Color floor;
    engine::Color floorGlow{0, 0, 0, 1};
    std::vector<const char*> props;
};

Dressing DressingOf(const Theme& theme) {
    if (theme.name == "graveyard")
        return {engine::Color::FromHex(0x1d2336), {0.04f, 0.02f, 0.1f, 1}, {"pine", "sign", "arch"}};
    if (theme.name == "volcano") return {engine::Color::FromHex(0xff5a1f), {0.9f, 0.25f, 0.02f, 1}, {"pine", "flag"}};
    if (theme.name == "winter") return {engine::Color::FromHex(0xe8f2ff), {0, 0, 0, 1}, {"pine", "pine", "flag"}};
    return {engine::Color::FromHex(0x3fa7d6), {0, 0, 0, 1}, {"tree", "tree", "flag", "arch"}};
}

/// An arch over the way onto the last pad, flags either side: the end is in sight from afar.
void FinishGate(StageData& scenery, const std::vector<Vector3>& path) {
    if (path.size() < 2) return;
    Vector3 along = path.back() - path[path.size() - 2];
    along.y = 0;
    if (engine::SqrMagnitude(along) < 1e-4f) return;
    along = engine::Normalize(along);
    const Vector3 side = engine::Cross(Vector3(0, 1, 0), along);
    const float yaw = std::atan2(along.x, along.z) * engine::kRad2Deg;
    const Vector3 gate = path.back() - along * 2.5f + Vector3(0, 0.5f, 0);
    scenery.pieces.push_back(Prop("arch", gate, {6.4f, 4.2f, 1.0f}, yaw));
    for (float sign : {-1.0f, 1.0f})
        scenery.pieces.push_back(Prop("flag", gate + side * (sign * 4.2f), {1.0f, 5.0f, 1.0f}, yaw));
}

/// Islands in rings on both sides of the course, a little below and above it, thinning out with
/// distance; every few pads, so the count follows the course's length.
StageData Islands(const Dressing& look, const std::vector<Vector3>& path) {
    StageData islands;
    islands.name = "scenery";
    engine::Random& random = engine::GetRandom();
    for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
        Vector3 along = path[i + 1] - path[i];
        along.y = 0;
        if (engine::SqrMagnitude(along) < 1e-4f) along = {0, 0, 1};
        const Vector3 side = engine::Normalize(engine::Cross(Vector3(0, 1, 0), along));
        for (float sign : {-1.0f, 1.0f}) {
            const float out = random.Range(22.0f, 48.0f);
            const Vector3 at = path[i] + side * (sign * out) + Vector3(0, random.Range(-14.0f, 4.0f), 0);
            const float w = random.Range(7.0f, 14.0f);
            islands.pieces.push_back(Prop("island", at, {w, random.Range(5.0f, 9.0f), w * random.Range(0.7f, 1.2f)},
                                          random.Range(0.0f, 90.0f)));
            const int props = random.Range(1, 4);
            for (int k = 0; k < props; ++k) {
                const char* prop =
                    look.props[static_cast<std::size_t>(random.Range(0, static_cast<int>(look.props.size())))];
                const Vector3 spot = at + Vector3(random.Range(-0.3f, 0.3f) * w, 0.4f, random.Range(-0.3f, 0.3f) * w);
                islands.pieces.push_back(
                    Prop(prop, spot, {2.5f, random.Range(3.0f, 5.5f), 2.5f}, random.Range(0.0f, 360.0f)));
            }
        }
    }
    FinishGate(islands, path);
    return islands;
}

void Floor(const Dressing& look, const std::vector<Vector3>& path) {
    Vector3 low{1e9f}, high{-1e9f};
    for (const Vector3& p : path) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vector3 centre = (low + high) * 0.5f;
    const float span = std::max(high.x - low.x, high.z - low.z) + 600.0f;
    GameObject& floor = GameObject::Create("Floor");
    floor.SetLayer(layers::kDecoration);
    floor.transform().SetPosition({centre.x, low.y - kFloorDepth, centre.z});
    floor.Add<engine::MeshFilter>({._mesh = engine::meshes::Box({span, 1.0f, span})});
    floor.Add<engine::MeshRenderer>(
        {._material = engine::Material::Make({.color = look.floor, .emissive = look.floorGlow, .topPattern = 0.3f}),
         ._castShadows = false});
}

void Weather(const Theme& theme, const std::vector<Vector3>& path) {
    engine::ParticleSystemFields fields;
    if (theme.name == "winter") {
        fields = engine::particles::Snow();
    } else if (theme.name == "volcano") {
        fields = engine::particles::Embers();
    } else {
        return;
    }
    // One emitter every few pads: the weather is near wherever the player is.
    for (std::size_t i = 0; i < path.size(); i += 4) {
        GameObject& emitter = GameObject::Create("Weather");
        emitter.SetLayer(layers::kDecoration);
        emitter.transform().SetPosition(path[i] + Vector3(0, theme.name == "winter" ? 14.0f : -6.0f, 0));
        emitter.Add<engine::ParticleSystem>(fields);
    }
}

}  // namespace

void BuildScenery(const Theme& theme, const std::vector<Vector3>& path) {
    const Dressing look = DressingOf(theme);
    Floor(look, path);
    StageBuilder builder(engine::GetAssets(), theme);
    builder.Build(Islands(look, path), {0, 0, 0}, 0.0f);
    Weather(theme, path);
}

}  // namespace content::obby
