/*
 * Registers the race's assets and builds its scene and levels. InstallRace registers a template
 * for each course and gives their keys to the race's factory; BuildRaceScene sets up the player,
 * the managers and the level constructor. BuildLevel turns one course into objects: the frames
 * from RaceLevelData::Pads place its stages, checkpoints and runners' waypoints, so all three line
 * up. The effects are registered before any level is built, because each pad loads them.
 */
#include <fmt/format.h>

#include "content/parkour_race/CheckpointEffects.h"
#include "content/parkour_race/RaceContent.h"
#include "content/parkour_race/RaceLevels.h"
#include "content/parkour_race/RaceViews.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Look.h"
#include "content/ui/Views.h"
#include "content/world/Layers.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "minigames/parkour_race/FactoryParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Level.h"
#include "minigames/parkour_race/ParkourRace_Master.h"
#include "minigames/parkour_race/ParkourRace_Racers.h"

namespace content::race {

using namespace engine;

namespace {

// Metres along each side of a square pad; the collider, the mesh and the trigger all take their
// size from it.
constexpr float kPadSize = 8.0f;

/// The city roofs at dusk have no course theme of their own elsewhere.
const Theme& RaceTheme(const std::string& name) {
    static const Theme kRooftop{.name = "rooftop",
                                // Terracotta roofs and sunny ledges: the town glows at dusk.
                                .ground = Color::FromHex(0xc9866b),
                                .path = Color::FromHex(0xffd166),
                                .accent = Color::FromHex(0x5bc0eb),
                                .trim = Color::FromHex(0xedf2f4),
                                .foliage = Color::FromHex(0x7bc67b),
                                .glass = Color{0.75f, 0.9f, 1.0f, 0.45f},
                                .skyZenith = Color::FromHex(0x3a2f6b),
                                .skyHorizon = Color::FromHex(0xff9a76),
                                .fog = Color::FromHex(0xd98b7a),
                                .fogStart = 45.0f,
                                .fogEnd = 230.0f,
                                .sunIntensity = 0.95f};
    // Any name but "rooftop" is looked up among the shared themes. Both branches return a
    // reference, which is why kRooftop is static.
    return name == kRooftop.name ? kRooftop : FindTheme(name);
}

void Sky(GameObject& root, const Theme& theme) {
    // ApplySky returns the live settings, so the fog is changed after it. The race sees further
    // than the theme asks: rooftop's 45 to 230 becomes 65 to 290.
    auto& sky = ApplySky(theme);
    sky.fogStart = theme.fogStart + 20.0f;
    sky.fogEnd = theme.fogEnd + 60.0f;
    GameObject& sun = GameObject::Create("Sun", &root.transform());
    sun.transform().SetRotation(Euler({50, -30, 0}));
    sun.Add<Light>({._intensity = theme.sunIntensity});
}

/// Far below the course, so a fall still looks like somewhere; nothing stands on it.
void Ground(GameObject& root, const Theme& theme, const std::vector<PadFrame>& pads) {
    // Starts from the first pad, so `pads` must not be empty; Pads() always gives at least the
    // finish.
    Vector3 low = pads.front().at, high = pads.front().at;
    for (const PadFrame& pad : pads) {
        low = glm::min(low, pad.at);
        high = glm::max(high, pad.at);
    }
    const Vector3 centre = (low + high) * 0.5f;
    GameObject& ground = GameObject::Create("Ground", &root.transform());
    ground.SetLayer(layers::kDecoration);
    // Height comes from the lowest pad and not from the middle, so a course that climbs or drops a
    // lot still clears the ground by about 34.
    ground.transform().SetLocalPosition({centre.x, low.y - 34.0f, centre.z});
    // The extra 260 leaves 130 beyond the outermost pads on each side: a course 100 wide gets
    // ground 360 wide.
    ground.Add<MeshFilter>({._mesh = meshes::Box({high.x - low.x + 260, 1, high.z - low.z + 260})});
    ground.Add<MeshRenderer>(
        {._material = Material::Make({.color = ui::Shade(theme.ground, 0.85f), .topPattern = 1.0f}),
         ._castShadows = false});
}

GameObject& Pad(GameObject& root, const PadFrame& pad, int index, int last, StageBuilder& builder) {
    GameObject& object = GameObject::Create(fmt::format("Checkpoint{}", index), &root.transform());
    // A frame marks the pad's top, while the box is centred on its object, so the object sits half
    // the 1 metre thickness lower.
    object.transform().SetLocalPositionAndRotation(pad.at - Vector3(0, 0.5f, 0), Euler({0, pad.yaw, 0}));
    object.Add<BoxCollider>({._size = {kPadSize, 1.0f, kPadSize}});
    object.Add<MeshFilter>({._mesh = builder.BlockMesh({kPadSize, 1.0f, kPadSize})});
    // The start is plain, the pads on the way wear the accent, the finish is gold.
    auto look = index == last ? Material::Make({.color = Color::FromHex(0xffd23f), .topPattern = 1.0f})
                              : builder.SlotMaterial(index == 0 ? "trim" : "accent");
    object.Add<MeshRenderer>({._material = look});
    // The trigger is 3 high around y = 2, so it spans 0.5 to 3.5 above the object's centre and
    // begins right at the pad's top. It stops 0.2 short of each edge, so touching the pad's side
    // from outside doesn't reach it.
    GameObject& trigger = GameObject::Create("Trigger", &object.transform());
    trigger.Add<BoxCollider>(
        {._isTrigger = true, ._center = {0, 2.0f, 0}, ._size = {kPadSize - 0.4f, 3.0f, kPadSize - 0.4f}});
    Assets& assets = GetAssets();
    object.Add<Game::ParkourRace_Checkpoint>({._vfx = CheckpointBurst(assets), ._sfx = CheckpointChime(assets)});
    return object;
}

// The object takes the stage's yaw as well as its place, so the area's width and depth turn with
// the stage. The second component of `size` is depth, not height.
Game::AIWaypoint& Waypoint(GameObject& root, const PadFrame& frame, const WaypointData& data) {
    GameObject& object = GameObject::Create("Waypoint", &root.transform());
    object.transform().SetLocalPositionAndRotation(ToWorld(frame, data.at), Euler({0, frame.yaw, 0}));
    return object.Add<Game::AIWaypoint>({._x = data.size.x, ._z = data.size.y});
}

/// Pad, the stage's waypoints in their order, the next pad: the runners' way along the course.
void Waypoints(GameObject& root, const RaceLevelData& level, const std::vector<PadFrame>& pads) {
    std::vector<Game::AIWaypoint*> padPoints;
    WaypointData onPad;
    onPad.size = {5.0f, 5.0f};
    // Every pad's waypoint is made before any linking, since stage i ends at pad i + 1.
    for (const PadFrame& pad : pads) padPoints.push_back(&Waypoint(root, pad, onPad));
    for (std::size_t i = 0; i < level.stages.size(); ++i) {
        const StageData& stage = level.stages[i];
        std::vector<Game::AIWaypoint*> points;
        for (const WaypointData& data : stage.waypoints) points.push_back(&Waypoint(root, pads[i], data));
        Game::AIWaypoint* exit = padPoints[i + 1];
        // A stage without waypoints links its two pads directly. Otherwise the pad leads to the
        // first one alone, and branches start from there.
        padPoints[i]->SetNext({points.empty() ? exit : points.front()});
        for (std::size_t k = 0; k < points.size(); ++k) {
            std::vector<Ref<Game::AIWaypoint>> next;
            // These indices count within this stage and may point forward, so linking waits until
            // all its points exist. If point 0 lists 1 and 2, and those list nothing, runners go
            // from the pad to 0, then to 1 or 2, then to the next pad.
            for (int n : stage.waypoints[k].next) next.emplace_back(points[static_cast<std::size_t>(n)]);
            if (next.empty()) next.emplace_back(exit);
            points[k]->SetNext(std::move(next));
        }
    }
}

void BuildLevel(GameObject& root, const RaceLevelData& level) {
    const Theme& theme = RaceTheme(level.theme);
    StageBuilder builder(GetAssets(), theme);
    const std::vector<PadFrame> pads = level.Pads();
    Sky(root, theme);
    Ground(root, theme, pads);
    for (std::size_t i = 0; i < level.stages.size(); ++i)
        builder.Build(level.stages[i], pads[i].at, pads[i].yaw, &root.transform());
    // Scenery is already in world axes, so it is built at the origin without a turn.
    builder.Build(level.scenery, Vector3(0.0f), 0.0f, &root.transform());
    // Checkpoints in course order in the hierarchy: the level numbers them so.
    const int last = static_cast<int>(pads.size()) - 1;
    for (int i = 0; i <= last; ++i) Pad(root, pads[static_cast<std::size_t>(i)], i, last, builder);
    Waypoints(root, level, pads);
    // Added last, once the checkpoints and waypoints are in place under the root.
    root.Add<Game::ParkourRace_Level>();
}

}  // namespace

// Counts from 1 in the key, with two digits: index 0 gives "ParkourRace/Level01".
std::string LevelKey(int index) { return fmt::format("ParkourRace/Level{:02}", index + 1); }

// Loads the player and runner templates by key, so both must be registered before the scene is
// built. With forty waypoints, the short idle range costs a runner 0.8 to 3.2 seconds in all,
// against 20 at half a second each.
void BuildRaceScene() {
    Instantiate(*GetAssets().Load<Template>(kPlayerTemplate));
    GameObject& race = GameObject::Create("ParkourRace");
    race.Add<Game::ParkourRace_Master>(
        {._viewGUI = {kGuiView}, ._viewResultWin = {ui::keys::kResultWin}, ._viewResultLose = {ui::keys::kResultLose}});
    race.Add<Game::ParkourRace_Player>();
    // A level has some forty waypoints: a runner that stood the default half second at each would
    // come in a quarter of a minute behind, not a few seconds.
    race.Add<Game::ParkourRace_AIManager>(
        {._aiPrefab = GetAssets().Load<Template>(kRunnerTemplate), ._idleDurationRange = {0.02f, 0.08f}});
    GameObject& level = GameObject::Create("Level", &race.transform());
    level.Add<Game::AIWaypointManager>();
    level.Add<Game::ParkourRace_LevelConstructor>();
}

void InstallRace(Application& application) {
    Assets& assets = application.assets();
    RegisterCheckpointEffects(assets);
    assets.RegisterTemplate(kGuiView, &BuildGui, true);
    assets.RegisterTemplate(kProgressItem, &BuildProgressItem, true);
    std::vector<AssetReference> levels;
    // The first call to RaceLevels reads every course, so a broken file throws here, at install,
    // and not when its level is opened.
    for (std::size_t i = 0; i < RaceLevels().size(); ++i) {
        const std::string key = LevelKey(static_cast<int>(i));
        // The index is captured by value because the builder can run after this loop has ended. It
        // reaches the course through RaceLevels() again, whose list lives as long as the program.
        assets.RegisterTemplate(key, [i](GameObject& root) { BuildLevel(root, RaceLevels()[i]); });
        levels.push_back({key});
    }
    // Holds its own copy of the key list, as the local one is gone once this function returns. The
    // keys stay in course order.
    assets.Register(Game::FactoryParkourRace::path(), [levels] {
        return std::make_unique<Game::FactoryParkourRace>(Game::FactoryParkourRace::Fields{levels});
    });
    application.scenes().AddToBuild(kSceneName, &BuildRaceScene);
}

}  // namespace content::race
