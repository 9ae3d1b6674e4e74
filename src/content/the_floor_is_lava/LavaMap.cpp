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

}  // namespace

void BuildMap(GameObject& root, const LavaMapEntry& entry) {
    const Theme& theme = LavaTheme(entry.theme);
    root.Add<LavaMapSky>(theme);
    StageBuilder builder(engine::GetAssets(), theme);
    builder.Build(entry.stage, {0, 0, 0}, 0.0f, &root.transform());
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
