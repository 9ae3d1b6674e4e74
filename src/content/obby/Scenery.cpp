#include "content/obby/Scenery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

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

constexpr float kFloorDepth = 45.0f;   // metres under the lowest pad
constexpr float kFinishAhead = 24.0f;  // the finish island's centre past the last pad's
constexpr float kFinishDrop = -4.5f;   // and its top below the pad's centre
constexpr float kClearOfWay = 12.0f;   // metres between the way and an island, beyond its own size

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

/// An arch over the way onto the last pad, flags either side: the end is in sight from afar. Its
/// lintel stands over the follow camera's highest orbit, so the camera passes under it.
void FinishGate(StageData& scenery, const std::vector<Vector3>& path) {
    if (path.size() < 2) return;
    Vector3 along = path.back() - path[path.size() - 2];
    along.y = 0;
    if (engine::SqrMagnitude(along) < 1e-4f) return;
    along = engine::Normalize(along);
    const Vector3 side = engine::Cross(Vector3(0, 1, 0), along);
    const float yaw = std::atan2(along.x, along.z) * engine::kRad2Deg;
    const Vector3 gate = path.back() - along * 2.5f + Vector3(0, 0.5f, 0);
    scenery.pieces.push_back(Prop("arch", gate, {6.4f, 6.2f, 1.0f}, yaw));
    for (float sign : {-1.0f, 1.0f})
        scenery.pieces.push_back(Prop("flag", gate + side * (sign * 4.2f), {1.0f, 7.0f, 1.0f}, yaw));
}

/// The last leg's heading on the ground, and the way to its right.
std::pair<Vector3, Vector3> LastHeading(const std::vector<Vector3>& path) {
    Vector3 along = path.size() < 2 ? Vector3(0, 0, 1) : path.back() - path[path.size() - 2];
    along.y = 0;
    along = engine::SqrMagnitude(along) < 1e-4f ? Vector3(0, 0, 1) : engine::Normalize(along);
    return {along, engine::Cross(Vector3(0, 1, 0), along)};
}

/// Past the last pad the view goes on: islands keep flanking the way, and the finish island with
/// its trees lies ahead. Its own random sequence, so the course's islands stay as they were.
void Beyond(const Dressing& look, const std::vector<Vector3>& path, StageData& scenery) {
    if (path.empty()) return;
    const auto [along, side] = LastHeading(path);
    engine::Random random(static_cast<std::uint64_t>(path.size()) * 7919u);
    for (int k = 1; k <= 3; ++k) {
        const Vector3 at = path.back() + along * (22.0f * static_cast<float>(k) + 12.0f);
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 spot =
                at + side * (sign * random.Range(20.0f, 40.0f)) + Vector3(0, random.Range(-10.0f, 5.0f), 0);
            const float w = random.Range(8.0f, 14.0f);
            scenery.pieces.push_back(Prop("island", spot, {w, random.Range(5.0f, 9.0f), w}, random.Range(0.0f, 90.0f)));
            const char* prop = look.props[static_cast<std::size_t>(k) % look.props.size()];
            scenery.pieces.push_back(
                Prop(prop, spot + Vector3(0, 0.4f, 0), {2.5f, 4.5f, 2.5f}, random.Range(0.0f, 360.0f)));
        }
    }
    const Vector3 finish = path.back() + along * kFinishAhead + Vector3(0, kFinishDrop, 0);
    scenery.pieces.push_back(Prop("island", finish, {20.0f, 12.0f, 16.0f}, 0.0f));
    for (float sign : {-1.0f, 1.0f}) {
        for (float ahead : {-4.5f, 4.5f}) {
            const char* prop = look.props[static_cast<std::size_t>(ahead > 0 ? 0 : 1) % look.props.size()];
            scenery.pieces.push_back(Prop(std::string_view(prop) == "arch" ? "tree" : prop,
                                          finish + side * (sign * 7.5f) + along * ahead + Vector3(0, 0.4f, 0),
                                          {2.5f, 5.0f, 2.5f}, 20.0f * sign));
        }
    }
}

/// A chequered line across the last pad under the gate, in the colours every race's finish wears.
void FinishLine(const std::vector<Vector3>& path, engine::Transform& root) {
    const auto [along, side] = LastHeading(path);
    const float yaw = std::atan2(along.x, along.z) * engine::kRad2Deg;
    auto ink = engine::Material::Make({.color = engine::Color::FromHex(0x1d2336)});
    auto white = engine::Material::Make({.color = engine::Color::FromHex(0xf7f7f2)});
    auto tile = engine::meshes::Box({1.0f, 0.04f, 1.0f});
    const Vector3 centre = path.back() - along * 2.5f + Vector3(0, 0.52f, 0);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 8; ++col) {
            GameObject& square = GameObject::Create("FinishLine", &root);
            square.SetLayer(layers::kDecoration);
            const Vector3 at =
                centre + side * (static_cast<float>(col) - 3.5f) + along * (static_cast<float>(row) - 0.5f);
            square.transform().SetPositionAndRotation(at, engine::Euler(0, yaw, 0));
            square.Add<engine::MeshFilter>({._mesh = tile});
            square.Add<engine::MeshRenderer>({._material = (row + col) % 2 ? ink : white, ._castShadows = false});
        }
    }
}

/// On the finish island: a winners' podium with a gold cup on its top step, and balloons.
void Podium(const Theme& theme, const std::vector<Vector3>& path, engine::Transform& root) {
    const auto [along, side] = LastHeading(path);
    const float yaw = std::atan2(along.x, along.z) * engine::kRad2Deg;
    const Vector3 top = path.back() + along * kFinishAhead + Vector3(0, kFinishDrop + 0.4f, 0);
    const auto place = [&](const char* name, const Vector3& at, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> look, const Vector3& euler = {}) -> GameObject& {
        GameObject& part = GameObject::Create(name, &root);
        part.SetLayer(layers::kDecoration);
        part.transform().SetPositionAndRotation(at, engine::Euler(0, yaw, 0) * engine::Euler(euler));
        part.Add<engine::MeshFilter>({._mesh = std::move(mesh)});
        part.Add<engine::MeshRenderer>({._material = std::move(look)});
        return part;
    };
    auto gold =
        engine::Material::Make({.color = engine::Color::FromHex(0xffd23f), .emissive = {0.25f, 0.17f, 0.0f, 1.0f}});
    auto silver = engine::Material::Make({.color = engine::Color::FromHex(0xd9e2ec), .topPattern = 1.0f});
    auto bronze = engine::Material::Make({.color = engine::Color::FromHex(0xe0915a), .topPattern = 1.0f});
    auto first = engine::Material::Make({.color = theme.accent, .topPattern = 1.0f});
    const float step = 3.2f;
    place("Podium", top + Vector3(0, 1.4f, 0), engine::meshes::BevelledBox({step, 2.8f, step}, 0.08f), first);
    place("Podium", top - side * step + Vector3(0, 0.9f, 0), engine::meshes::BevelledBox({step, 1.8f, step}, 0.08f),
          silver);
    place("Podium", top + side * step + Vector3(0, 0.55f, 0), engine::meshes::BevelledBox({step, 1.1f, step}, 0.08f),
          bronze);
    // The cup: a foot, a stem, a bowl and two handles, big enough to read from the last pad.
    const Vector3 cup = top + Vector3(0, 2.8f, 0);
    constexpr float k = 1.5f;
    place("Cup", cup + Vector3(0, 0.2f * k, 0), engine::meshes::BevelledBox({1.4f * k, 0.4f * k, 1.4f * k}, 0.06f),
          gold);
    place("Cup", cup + Vector3(0, 0.9f * k, 0), engine::meshes::Cylinder(0.22f * k, 1.0f * k, 12), gold);
    place("Cup", cup + Vector3(0, 2.2f * k, 0), engine::meshes::Cone(1.1f * k, 1.8f * k, 20), gold, {180, 0, 0});
    place("Cup", cup + Vector3(0, 3.12f * k, 0), engine::meshes::Cylinder(1.1f * k, 0.12f * k, 20), gold);
    for (float sign : {-1.0f, 1.0f})
        place("Cup", cup + side * (sign * 1.15f * k) + Vector3(0, 2.5f * k, 0),
              engine::meshes::BevelledBox({0.22f * k, 0.9f * k, 0.22f * k}, 0.05f), gold, {0, 0, sign * 20.0f});
    // Balloons on strings at the island's corners, in the colours of a party.
    const engine::Color colours[] = {engine::Color::FromHex(0xff4d6d), engine::Color::FromHex(0xffd23f),
                                     engine::Color::FromHex(0x3fa9ff), engine::Color::FromHex(0x5fd35f)};
    auto string = engine::Material::Make({.color = engine::Color::FromHex(0xf7f7f2)});
    int n = 0;
    for (float sign : {-1.0f, 1.0f}) {
        for (float ahead : {-6.0f, 0.0f, 6.0f}) {
            const Vector3 foot = top + side * (sign * 9.0f) + along * ahead;
            const float rise = 5.0f + static_cast<float>(n % 3);
            place("String", foot + Vector3(0, rise * 0.5f, 0), engine::meshes::Cylinder(0.03f, rise, 4), string);
            const engine::Color c = colours[n % 4];
            place("Balloon", foot + Vector3(0, rise + 0.7f, 0), engine::meshes::Sphere(0.75f, 14, 10),
                  engine::Material::Make({.color = c, .emissive = {c.r * 0.15f, c.g * 0.15f, c.b * 0.15f, 1.0f}}));
            ++n;
        }
    }
}

/// Metres across the ground from `at` to the nearest stretch of the way between pads.
float DistanceToWay(const Vector3& at, const std::vector<Vector3>& path) {
    float nearest = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vector2 a{path[i].x, path[i].z}, b{path[i + 1].x, path[i + 1].z}, p{at.x, at.z};
        const engine::Vector2 ab = b - a;
        const float length = glm::dot(ab, ab);
        const float t = length > 0.0f ? engine::Clamp01(glm::dot(p - a, ab) / length) : 0.0f;
        nearest = std::min(nearest, glm::length(p - (a + ab * t)));
    }
    return nearest;
}

/// Islands in rings on both sides of the course, a little below and above it, thinning out with
/// distance; every few pads, so the count follows the course's length. One that would lie across
/// the way (beside one stretch, it can stand on the next after a turn) is left out.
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
            // Drawn whether it stays or not, so that the islands after it come out as before.
            const bool clear = DistanceToWay(at, path) > kClearOfWay + w * 0.6f;
            PieceData island = Prop("island", at, {w, random.Range(5.0f, 9.0f), w * random.Range(0.7f, 1.2f)},
                                    random.Range(0.0f, 90.0f));
            if (clear) islands.pieces.push_back(island);
            const int props = random.Range(1, 4);
            for (int k = 0; k < props; ++k) {
                const char* prop =
                    look.props[static_cast<std::size_t>(random.Range(0, static_cast<int>(look.props.size())))];
                const Vector3 spot = at + Vector3(random.Range(-0.3f, 0.3f) * w, 0.4f, random.Range(-0.3f, 0.3f) * w);
                PieceData piece = Prop(prop, spot, {2.5f, random.Range(3.0f, 5.5f), 2.5f}, random.Range(0.0f, 360.0f));
                if (clear) islands.pieces.push_back(piece);
            }
        }
    }
    FinishGate(islands, path);
    Beyond(look, path, islands);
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
    // Fog all but hides the floor, but not the shadows of the path far above it, which would float
    // in the sky as flat dark shapes: it takes none.
    floor.Add<engine::MeshRenderer>(
        {._material = engine::Material::Make(
             {.color = look.floor, .emissive = look.floorGlow, .topPattern = 0.3f, .receiveShadows = false}),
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
    GameObject& scenery = builder.Build(Islands(look, path), {0, 0, 0}, 0.0f);
    if (!path.empty()) {
        FinishLine(path, scenery.transform());
        Podium(theme, path, scenery.transform());
    }
    Weather(theme, path);
}

}  // namespace content::obby
