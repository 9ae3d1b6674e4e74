#include <cmath>

#include "content/color_block/ArenaEnvironment.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"

namespace content::lava {
namespace {

using engine::GameObject;

/// Puts the map's own sky over the scene when the map comes in.
class LavaMapSky final : public engine::Component {
public:
    explicit LavaMapSky(const Theme& theme) : _theme(&theme) {}
    void Awake() override { arena::Sky(*_theme); }

private:
    const Theme* _theme;
};

engine::Transform& Marker(const char* name, engine::Transform& parent, const engine::Vector3& at,
                          const engine::Quaternion& rotation = engine::kIdentity) {
    GameObject& marker = GameObject::Create(name, &parent);
    marker.transform().SetLocalPositionAndRotation(at, rotation);
    return marker.transform();
}

/// The runners' graph: every waypoint leads up, so they climb towards the top and stay there.
std::vector<engine::Ref<Game::AIWaypoint>> Waypoints(const StageData& stage, engine::Transform& parent) {
    GameObject& root = GameObject::Create("Waypoints", &parent);
    std::vector<engine::Ref<Game::AIWaypoint>> waypoints;
    for (const WaypointData& data : stage.waypoints) {
        GameObject& object = GameObject::Create("Waypoint", &root.transform());
        object.transform().SetLocalPosition(data.at);
        auto& waypoint = object.Add<Game::AIWaypoint>({._x = data.size.x, ._z = data.size.y});
        waypoints.emplace_back(&waypoint);
    }
    for (std::size_t i = 0; i < stage.waypoints.size(); ++i) {
        std::vector<engine::Ref<Game::AIWaypoint>> next;
        for (int n : stage.waypoints[i].next) next.push_back(waypoints[static_cast<std::size_t>(n)]);
        waypoints[i]->SetNext(std::move(next));
    }
    return waypoints;
}

PieceData Prop(const char* decor, const engine::Vector3& at, const engine::Vector3& size, float yaw = 0.0f,
               const char* color = "") {
    PieceData piece;
    piece.kind = PieceKind::Decor;
    piece.decor = decor;
    piece.at = at;
    piece.size = size;
    piece.rotation = {0, yaw, 0};
    piece.color = color;
    return piece;
}

/// A point `distance` out from the middle at `degrees` round from +z, at height `y`.
engine::Vector3 Round(float degrees, float distance, float y) {
    const float a = degrees * engine::kDeg2Rad;
    return {std::sin(a) * distance, y, std::cos(a) * distance};
}

/// What stands round each map beyond its lava, so that the five read as five places from afar:
/// a skyline, a curtain wall, a hull and rigging, a wood, a park. Scenery only; nothing collides.
StageData Surroundings(std::string_view theme) {
    StageData around;
    around.name = "surroundings";
    auto& p = around.pieces;
    if (theme == "city") {
        // Towers of three heights and four facades, their roofs above the lava's top.
        const char* facades[] = {"ground", "trim", "accent", "ground"};
        for (int i = 0; i < 16; ++i) {
            const float top = 12.0f + static_cast<float>((i * 7) % 3) * 5.0f;
            p.push_back(Prop("building", Round(11.25f + 22.5f * static_cast<float>(i), 42.0f, top), {9, 30, 9},
                             22.5f * static_cast<float>(i), facades[i % 4]));
        }
    } else if (theme == "castle") {
        // A curtain wall round the bailey with a keep at each corner and between them.
        for (int i = 0; i < 8; ++i)
            p.push_back(Prop("tower", Round(45.0f * static_cast<float>(i), i % 2 == 0 ? 36.0f : 48.0f, -1.0f),
                             {6, i % 2 == 0 ? 15.0f : 18.0f, 6}, 45.0f * static_cast<float>(i)));
        for (int i = 0; i < 8; ++i)
            p.push_back(Prop("arch", Round(22.5f + 45.0f * static_cast<float>(i), 39.0f, -1.0f), {10, 9, 1},
                             22.5f + 45.0f * static_cast<float>(i) + 90.0f));
    } else if (theme == "ship") {
        // The rigging of the ship the deck belongs to, and a fleet on the sea around.
        for (float z : {-22.0f, 0.0f, 22.0f}) p.push_back(Prop("mast", {-34, -1, z}, {10, 24, 1}, 90.0f));
        for (float z : {-22.0f, 0.0f, 22.0f}) p.push_back(Prop("mast", {34, -1, z}, {10, 24, 1}, 90.0f));
        for (int i = 0; i < 5; ++i)
            p.push_back(Prop("mast", Round(30.0f + 72.0f * static_cast<float>(i), 70.0f, -2.0f), {8, 16, 1},
                             72.0f * static_cast<float>(i)));
    } else if (theme == "forest") {
        // A wood of pines with broad trees among them, taller the farther out.
        for (int i = 0; i < 20; ++i) {
            const float far = i % 2 == 0 ? 36.0f : 44.0f;
            p.push_back(Prop("pine", Round(18.0f * static_cast<float>(i), far, -1.0f), {1, far * 0.45f, 1}));
        }
        for (int i = 0; i < 8; ++i)
            p.push_back(Prop("tree", Round(22.5f + 45.0f * static_cast<float>(i), 40.0f, -1.0f), {1, 18, 1}));
    } else {  // the playground's park: swings, flags round the fence, trees
        for (int i = 0; i < 6; ++i)
            p.push_back(Prop("arch", Round(30.0f + 60.0f * static_cast<float>(i), 38.0f, -1.0f), {6, 7, 1},
                             30.0f + 60.0f * static_cast<float>(i) + 90.0f));
        for (int i = 0; i < 12; ++i)
            p.push_back(Prop("flag", Round(15.0f + 30.0f * static_cast<float>(i), 34.0f, -1.0f), {1, 10, 1}));
        for (int i = 0; i < 6; ++i)
            p.push_back(Prop("tree", Round(60.0f * static_cast<float>(i), 44.0f, -1.0f), {1, 16, 1}));
    }
    return around;
}

}  // namespace

void BuildMap(GameObject& root, const LavaMapEntry& entry) {
    const Theme& theme = LavaTheme(entry.theme);
    root.Add<LavaMapSky>(theme);
    StageBuilder builder(engine::GetAssets(), theme);
    builder.Build(entry.stage, {0, 0, 0}, 0.0f, &root.transform());
    builder.Build(Surroundings(entry.theme), {0, 0, 0}, 0.0f, &root.transform());
    engine::Transform& spawn = Marker("SpawnPoint", root.transform(), entry.spawn, engine::Euler(0, entry.spawnYaw, 0));
    engine::Transform& highest = Marker("HighestPoint", root.transform(), entry.highest);
    engine::Transform& camera = Marker("CameraPoint", root.transform(), entry.camera, engine::Euler(entry.cameraEuler));
    auto& points = root.Add<Game::TheFloorIsLava_LevelPoints>(
        {._spawnPoint = &spawn, ._highestPoint = &highest, ._cameraPoint = &camera});
    root.Add<Game::AIWaypointManager>({._waypoints = Waypoints(entry.stage, root.transform())});
    root.Add<Game::TheFloorIsLava_Level>({._points = &points,
                                          ._lavaDelay = entry.lavaDelay,
                                          ._lavaDuration = entry.lavaDuration,
                                          ._lavaHeight = entry.lavaHeight,
                                          ._bounds = entry.bounds});
}

}  // namespace content::lava
