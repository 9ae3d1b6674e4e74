/*
 * Builds the tower climb from data files and registers its scene, views and factory. Plan reads
 * the JSON once, and the shell, floors, checkpoints, level bounds and route are computed from that
 * one plan, so they line up. Floor i starts at checkpoint i: it is lifted by i rises and turned by
 * i turns about the axis. BuildTowerScene makes the sky and the tower first, then the player, and
 * last the Master, which takes the start point and the bounds worked out before it.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/levels/LevelReader.h"
#include "content/parkour_race/CheckpointEffects.h"
#include "content/player/PlayerContent.h"
#include "content/tower_of_hell/TowerCamera.h"
#include "content/tower_of_hell/TowerContent.h"
#include "content/tower_of_hell/TowerViews.h"
#include "content/ui/Look.h"
#include "content/world/Layers.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/character/Character.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Floor_Manager.h"
#include "minigames/tower_of_hell/TowerOfHell_Master.h"

namespace content::tower {

using namespace engine;

namespace {

/// The tower's plan, from assets/levels/tower_of_hell/tower.json and one file per floor.
struct TowerPlan {
    // The values given here are only placeholders: Plan reads these four numbers with at(), which
    // throws if a key is absent.
    float floorRise = 4.0f;    // metres from one checkpoint to the next
    float floorTurn = 120.0f;  // degrees about the axis from one checkpoint to the next
    float routeRadius = 9.0f;  // where the checkpoints and stones stand
    // Distance from the axis to the wall's inner face; Shell puts the 1 m thick segments half a
    // metre further out.
    float wallRadius = 13.5f;
    std::vector<StageData> floors;
    std::vector<Color> colors;  // one per checkpoint, bottom first

    // One more than the floors, because the last floor ends on a checkpoint of its own. Looks,
    // Checkpoints and the factory count by this.
    [[nodiscard]] int checkpointCount() const { return static_cast<int>(floors.size()) + 1; }
    [[nodiscard]] float height() const { return floorRise * static_cast<float>(floors.size()); }
    /// The centre of checkpoint `i`'s top.
    [[nodiscard]] Vector3 Checkpoint(int i) const {
        // The angle runs from +z towards +x, the same way a yaw turns, so pads and floors turned
        // by Euler agree with it. With the default numbers checkpoint 0 is at (0, 0, 9) and
        // checkpoint 1 at about (7.79, 4, -4.5).
        const float a = kDeg2Rad * (floorTurn * static_cast<float>(i));
        return {routeRadius * std::sin(a), floorRise * static_cast<float>(i), routeRadius * std::cos(a)};
    }
};

const TowerPlan& Plan() {
    // The files are read on the first call, which needs a current Application; later calls return
    // the same plan, so edits to the files show only after a restart. If reading throws, nothing
    // is stored and the next call tries again.
    static const TowerPlan plan = [] {
        const auto dir = Application::Current().assetDir() / "levels" / "tower_of_hell";
        const auto json = nlohmann::json::parse(ReadDataFile(dir / "tower.json"));
        TowerPlan p;
        p.floorRise = json.at("floorRise").get<float>();
        p.floorTurn = json.at("floorTurn").get<float>();
        p.routeRadius = json.at("routeRadius").get<float>();
        p.wallRadius = json.at("wallRadius").get<float>();
        // The order of the names is the order of the climb, bottom first.
        for (const auto& name : json.at("floors")) {
            const std::string file = name.get<std::string>() + ".json";
            p.floors.push_back(LevelReader::ParseStage(file, ReadDataFile(dir / file)));
        }
        // The first character, the # of "#ff8000", is dropped and the rest read as a hex number,
        // here 0xff8000.
        for (const auto& hex : json.at("colors"))
            p.colors.push_back(Color::FromHex(std::stoul(hex.get<std::string>().substr(1), nullptr, 16)));
        // Looks indexes the colours by checkpoint without a check of its own, so a short list has
        // to stop here. Extra colours are ignored.
        if (static_cast<int>(p.colors.size()) < p.checkpointCount())
            throw std::runtime_error("tower.json: colors must give one per checkpoint");
        return p;
    }();
    return plan;
}

// The point is the centre of the box, not its foot. One size feeds both the collider and the mesh,
// so what is seen is also what is touched.
GameObject& Solid(const std::string& name, const Vector3& at, const Vector3& size, float yaw,
                  const std::shared_ptr<Material>& look, StageBuilder& builder, bool castShadows = true) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPositionAndRotation(at, Euler({0, yaw, 0}));
    object.Add<BoxCollider>({._size = size});
    object.Add<MeshFilter>({._mesh = builder.BlockMesh(size)});
    object.Add<MeshRenderer>({._material = look, ._castShadows = castShadows});
    return object;
}

void Sky(const Theme& theme) {
    auto& sky = ApplySky(theme);
    // Set after ApplySky, so that these distances replace the ones it took from the theme.
    sky.fogStart = 60.0f;
    sky.fogEnd = 260.0f;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Euler({55, -35, 0}));
    sun.Add<Light>({._intensity = theme.sunIntensity});
}

/// The ground, the ring of wall and the pillar in the middle: nothing falls out of the tower.
void Shell(const TowerPlan& plan, const Theme& theme, StageBuilder& builder) {
    // A slab 1 m thick centred at -0.5 has its top at y 0, level with the top of checkpoint 0.
    Solid("Ground", {0, -0.5f, 0}, {70, 1, 70}, 0, builder.SlotMaterial("ground"), builder);
    // The wall goes on 8 m above the last checkpoint, so a jump from the top pad does not clear
    // it.
    const float top = plan.height() + 8.0f;
    constexpr int kSegments = 24;
    // The side of a 24-sided ring around the inner circle, plus 0.3 of overlap. With a radius of
    // 13.5 that is 3.55 + 0.3 = 3.85 m; the outer faces, 1 m further out, need 3.82, so they close
    // too.
    const float width = 2.0f * plan.wallRadius * std::tan(kDeg2Rad * (180.0f / kSegments)) + 0.3f;
    auto stone = Material::Make({.color = Color::FromHex(0xfff3df), .topPattern = 1.0f});
    auto band = Material::Make({.color = Color::FromHex(0xbfe3ff), .topPattern = 1.0f});
    for (int i = 0; i < kSegments; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kSegments;
        const float a = kDeg2Rad * (yaw);
        const Vector3 at{(plan.wallRadius + 0.5f) * std::sin(a), top * 0.5f, (plan.wallRadius + 0.5f) * std::cos(a)};
        // The ring would shade the whole inside: it lets the sun in, so the floors read in colour.
        Solid("Wall", at, {width, top, 1.0f}, yaw, i % 2 ? stone : band, builder, false);
    }
    Solid("Pillar", {0, top * 0.5f, 0}, {7, top, 7}, 45, stone, builder);
    // Tall windows in every other bay, a storey apart, show the sky: the ring reads as a tower, and
    // all of them draw as one batch.
    auto sky = Material::Make({.color = ui::Shade(theme.skyHorizon, 1.05f), .unlit = true});
    auto pane = meshes::Box({1.3f, 2.4f, 0.1f});
    // One row for each checkpoint level, the top one included. Starting at floor % 2 shifts every
    // second row by one bay, so the windows are staggered.
    for (int floor = 0; floor <= static_cast<int>(plan.floors.size()); ++floor) {
        for (int i = floor % 2; i < kSegments; i += 2) {
            const float a = kDeg2Rad * (360.0f * static_cast<float>(i) / kSegments);
            GameObject& window = GameObject::Create("Window");
            window.SetLayer(layers::kDecoration);
            // The pane is 0.1 thick and centred 0.02 inside the wall's face, so it stands out by
            // 0.07 and does not flicker against the stone. Centred 2.8 m above the checkpoint
            // level, it spans 1.6 to 4 m.
            window.transform().SetPositionAndRotation(
                {(plan.wallRadius - 0.02f) * std::sin(a), plan.floorRise * static_cast<float>(floor) + 2.8f,
                 (plan.wallRadius - 0.02f) * std::cos(a)},
                Euler({0, 360.0f * static_cast<float>(i) / kSegments, 0}));
            window.Add<MeshFilter>({._mesh = pane});
            window.Add<MeshRenderer>({._material = sky, ._castShadows = false});
        }
    }
}

/// One look a checkpoint, bottom first: each floor wears its own colour, so a player reads at a
/// glance how high they are, and the checkpoint it starts from wears the same.
std::vector<std::shared_ptr<Material>> Looks(const TowerPlan& plan) {
    // The index is the checkpoint's number. Floors, Checkpoints and the floor manager share these
    // same materials.
    std::vector<std::shared_ptr<Material>> looks;
    for (int i = 0; i < plan.checkpointCount(); ++i)
        looks.push_back(Material::Make({.color = plan.colors[static_cast<std::size_t>(i)], .topPattern = 1.0f}));
    return looks;
}

// Lift and turn must stay the same as in TowerRoute, or the autopilot's steps no longer lie on the
// stones.
void Floors(const TowerPlan& plan, StageBuilder& builder, const std::vector<std::shared_ptr<Material>>& looks) {
    for (std::size_t i = 0; i < plan.floors.size(); ++i) {
        const Vector3 base{0, plan.floorRise * static_cast<float>(i), 0};
        GameObject& floor = builder.Build(plan.floors[i], base, plan.floorTurn * static_cast<float>(i));
        const std::shared_ptr<Material>& look = looks[i];
        for (int c = 0; c < floor.transform().childCount(); ++c) {
            GameObject& piece = floor.transform().GetChild(c).gameObject();
            // Only direct children named "Block" take the floor's colour; other pieces keep the
            // look the builder gave them. A change to that name in the builder would leave the
            // floors unpainted.
            if (piece.name() == "Block")
                if (auto* renderer = piece.Get<MeshRenderer>()) renderer->SetMaterial(look);
        }
    }
}

Game::TowerOfHell_Floor_Manager::Fields Checkpoints(const TowerPlan& plan, StageBuilder& builder,
                                                    const std::vector<std::shared_ptr<Material>>& looks) {
    Game::TowerOfHell_Floor_Manager::Fields fields;
    auto pole = builder.SlotMaterial("trim");
    for (int i = 0; i < plan.checkpointCount(); ++i) {
        const float yaw = plan.floorTurn * static_cast<float>(i);
        // The pad is 1 m high, so its centre goes half a metre below the checkpoint, which is the
        // point on its top.
        GameObject& pad = Solid("Checkpoint", plan.Checkpoint(i) - Vector3(0, 0.5f, 0), {4.2f, 1.0f, 4.2f}, yaw,
                                looks[static_cast<std::size_t>(i)], builder);
        // Pushed bottom first, so a position in the list is the checkpoint's number, the same
        // index as in the looks.
        fields._checkpoints.push_back(&pad.Add<Game::TowerOfHell_Checkpoint>(
            {._vfx = CheckpointBurst(GetAssets()), ._sfx = CheckpointChime(GetAssets())}));
        // A flag on the pad's outer edge marks it from below; at its back corner it stands clear of
        // the stick for a climber who starts or respawns on the pad.
        GameObject& flag = GameObject::Create("Flag", &pad.transform());
        // Local to the pad, so it turns with it: 0.5 is the pad's top, and 1.6 is half a metre in
        // from its 2.1 m half width.
        flag.transform().SetLocalPosition({1.6f, 0.5f, -1.6f});
        GameObject& stick = GameObject::Create("Pole", &flag.transform());
        stick.transform().SetLocalPosition({0, 1.1f, 0});
        stick.Add<MeshFilter>({._mesh = meshes::Cylinder(0.06f, 2.2f, 8)});
        stick.Add<MeshRenderer>({._material = pole});
        GameObject& cloth = GameObject::Create("Cloth", &flag.transform());
        // Half the cloth's 0.8 m width to the side, so its edge starts at the pole; its top at
        // 2.15 stays just under the pole's 2.2.
        cloth.transform().SetLocalPosition({0.4f, 1.9f, 0});
        cloth.Add<MeshFilter>({._mesh = builder.BlockMesh({0.8f, 0.5f, 0.05f})});
        cloth.Add<MeshRenderer>({._material = builder.SlotMaterial("accent")});
    }
    return fields;
}

}  // namespace

void BuildTowerScene() {
    const TowerPlan& plan = Plan();
    const Theme& theme = FindTheme("summer");
    StageBuilder builder(GetAssets(), theme);
    Sky(theme);
    Shell(plan, theme, builder);
    const std::vector<std::shared_ptr<Material>> looks = Looks(plan);
    Floors(plan, builder, looks);
    Game::TowerOfHell_Floor_Manager::Fields floors = Checkpoints(plan, builder, looks);
    // One entry per floor, with the angle Floors used. It is not wrapped at 360: at 120 degrees a
    // floor, index 4 gives 480.
    for (int i = 0; i < static_cast<int>(plan.floors.size()); ++i)
        floors._turn.push_back({.index = i, .angle = plan.floorTurn * static_cast<float>(i)});
    floors._materials = looks;
    GameObject::Create("Floors").Add<Game::TowerOfHell_Floor_Manager>(std::move(floors));

    GameObject& start = GameObject::Create("PlayerStart");
    const Vector3 first = plan.Checkpoint(0);
    // 5 cm above the pad, so the avatar does not start inside it. At checkpoint 0 a yaw of 90
    // looks along +x, the way the angle grows and the climb sets off.
    start.transform().SetPositionAndRotation(first + Vector3(0, 0.05f, 0), Euler({0, 90, 0}));
    GameObject& player = Instantiate(*GetAssets().Load<Template>(kPlayerTemplate));
    AddBoosterButtons(player, Game::AdsPlacement::TowerOfHell_Booster_Jetpack, std::nullopt);
    // Without a rig the player simply gets no climb camera. With one, it must also have a
    // Character below it, as that result is used unchecked.
    if (auto* rig = player.GetInChildren<FreeLookCamera>())
        player.Add<TowerCamera>({._rig = rig, ._avatar = &player.GetInChildren<Game::Character>()->transform()});

    Bounds level;
    // From the underside of the ground slab to 6 m above the last checkpoint, which is 2 m below
    // the wall's top; sideways it is the square around the ring.
    level.SetMinMax({-plan.wallRadius, -1.0f, -plan.wallRadius},
                    {plan.wallRadius, plan.height() + 6.0f, plan.wallRadius});
    GameObject::Create("TowerOfHell")
        .Add<Game::TowerOfHell_Master>({._playerStartPoint = &start.transform(),
                                        ._reviveView = {kReviveView},
                                        ._guiView = {kGuiView},
                                        ._levelBounds = level});
}

std::vector<RouteStep> TowerRoute() {
    const TowerPlan& plan = Plan();
    std::vector<RouteStep> route;
    for (std::size_t i = 0; i < plan.floors.size(); ++i) {
        const Vector3 base{0, plan.floorRise * static_cast<float>(i), 0};
        const Quaternion turn = Euler({0, plan.floorTurn * static_cast<float>(i), 0});
        for (RouteStep step : plan.floors[i].route) {
            // The step is a copy, because the plan is shared and const. It is turned about the
            // axis first and lifted after: with the default numbers, (0, 0, 9) on floor 1 lands on
            // checkpoint 1.
            step.to = base + turn * step.to;
            route.push_back(step);
        }
    }
    return route;
}

void InstallTower(Application& application) {
    Assets& assets = application.assets();
    // Checkpoints fetches the burst and the chime from the assets for each pad, so they must be
    // registered before the scene is built.
    RegisterCheckpointEffects(assets);
    assets.RegisterTemplate(kGuiView, &BuildGui, true);
    assets.RegisterTemplate(kReviveView, &BuildRevive, true);
    // Plan is called inside the lambda, so the level files are not read during the install. A
    // broken file throws when the factory or the scene is first asked for.
    assets.Register(Game::FactoryTowerOfHell::path(), [] {
        return std::make_unique<Game::FactoryTowerOfHell>(Game::FactoryTowerOfHell::Fields{Plan().checkpointCount()});
    });
    application.scenes().AddToBuild(kSceneName, &BuildTowerScene);
}

}  // namespace content::tower
