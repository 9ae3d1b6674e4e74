/*
 * Assembles the scene of the lava round and registers what it is made of. InstallLava has to run
 * first: it reads the map catalogue, registers a template per map, the factory with the level
 * configs, the views and the effects, and adds the scene to the build. When the scene is loaded,
 * BuildLavaScene makes the surroundings, the lava, the round's components and the player. The
 * parts reach each other by asset key or by pointers handed over here, so an object must exist
 * before the one that refers to it.
 */
#include <memory>

#include "content/color_block/ArenaEnvironment.h"
#include "content/player/PlayerContent.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "content/ui/Views.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/world/PlatformKill.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_AI.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Gameplay.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Raiser.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Result.h"

namespace content::lava {
namespace {

using namespace engine;

// Both the template registration and the level config's _prefab go through this, so the two keys
// cannot drift apart.
std::string MapKey(const std::string& key) { return "TheFloorIsLava/Map/" + key; }

/// The lava: a 10 x 10 glowing, scrolling sheet (the raiser scales it over the map), a deep body
/// under it so its edge never shows thin, embers that rise off it, and a trigger under its face
/// that kills. The runners' probes read the tag as a gap.
Transform& LavaPlane() {
    GameObject& lava = GameObject::Create("Lava");
    lava.SetTag("Kill");
    lava.Add<MeshFilter>({._mesh = meshes::Plane(10.0f, 10.0f)});
    lava.Add<MeshRenderer>({._material = arena::LavaMaterial()});
    GameObject& depth = GameObject::Create("Depth", &lava.transform());
    // A box 5.9 high centred 3 below the sheet has its top at -0.05, so the two faces never share
    // a plane and flicker.
    depth.transform().SetLocalPosition({0, -3.0f, 0});
    depth.Add<MeshFilter>({._mesh = meshes::Box({10.0f, 5.9f, 10.0f})});
    depth.Add<MeshRenderer>({._material = Material::Make({.color = Color::FromHex(0xB8300A), .unlit = true})});
    GameObject& kill = GameObject::Create("Kill", &lava.transform());
    kill.SetTag("Kill");
    // Kinematic and without gravity, so the trigger follows the lava it hangs under and does not
    // fall away from it.
    kill.Add<Rigidbody>({._isKinematic = true, ._useGravity = false});
    // Spans y -3 to 0 below the sheet: contact starts at the visible face, and the depth leaves a
    // fast faller less chance to pass through between two physics steps.
    kill.Add<BoxCollider>({._isTrigger = true, ._center = {0, -1.5f, 0}, ._size = {10.0f, 3.0f, 10.0f}});
    kill.Add<Game::PlatformKill>();
    GameObject& embers = GameObject::Create("Embers", &lava.transform());
    embers.transform().SetLocalPosition({0, 0.1f, 0});
    ParticleSystemFields sparks = particles::Embers();
    sparks._emissionRate = 60.0f;
    // The box stays inside the sheet's 10 unit edge, and local space below carries the sparks
    // along as the lava rises.
    sparks._boxSize = {9.5f, 0.2f, 9.5f};
    sparks._worldSpace = false;
    embers.Add<ParticleSystem>(sparks);
    return lava.transform();
}

// The lava is built beforehand and handed in because the raiser takes its address; the raiser in
// turn is created before the gameplay, which takes the raiser's. The level constructor gets the
// empty Maps object as its root.
void Round(Transform& lava) {
    GameObject& scene = GameObject::Create("TheFloorIsLava");
    GameObject& maps = GameObject::Create("Maps");
    scene.Add<Game::TheFloorIsLava_LevelConstructor>({._root = &maps.transform()});
    scene.Add<Game::TheFloorIsLava_Master>({._viewLevelSelection = {kSelectionKey}, ._viewGUI = {kGuiKey}});
    auto& raiser =
        GameObject::Create("TheFloorIsLava_Raiser").Add<Game::TheFloorIsLava_Raiser>({._platformLava = &lava});
    scene.Add<Game::TheFloorIsLava_Gameplay>({._raiser = &raiser,
                                              ._tutorialIndicator = GetAssets().Load<Template>(kIndicatorKey),
                                              ._vfxWin = GetAssets().Load<Template>(kWinEffectKey)});
    scene.Add<Game::TheFloorIsLava_AI_Manager>({._aiPrefab = GetAssets().Load<Template>(kRunnerTemplate),
                                                ._count = 5,
                                                ._aiIdleDurationRange = {0.0f, 0.5f},
                                                ._aiRandomPositionRange = {-2.5f, 2.5f}});
    scene.Add<Game::TheFloorIsLava_Result>(
        {._viewResultLose = {ui::keys::kResultRevive}, ._viewResultWin = {ui::keys::kResultWin}});
}

}  // namespace

void BuildIndicator(GameObject& root) {
    // A glowing beacon over the goal, seen from the fly-over: a tall ray and an arrow pointing down.
    const auto glow =
        Material::Make({.color = Color::FromHex(0xFFE066, 0.55f), .blend = BlendMode::Additive, .unlit = true});
    const auto arrow = Material::Make({.color = Color::FromHex(0xFFC93C), .emissive = Color::FromHex(0x6A4A00)});
    // 20 high and centred at 10, so the ray stands on the root's own height and reaches 20 above
    // it. Additive blending only brightens what lies behind, so the goal stays visible through it.
    arena::Scenery("Ray", &root.transform(), {0, 10, 0}, meshes::Cylinder(0.9f, 20.0f, 16), glow);
    arena::Scenery("Arrow", &root.transform(), {0, 5.0f, 0}, meshes::Cone(1.6f, 2.4f, 16), arrow, {180, 0, 0});
    arena::Scenery("Shaft", &root.transform(), {0, 7.2f, 0}, meshes::Cylinder(0.6f, 2.4f, 12), arrow);
}

void BuildWinEffect(GameObject& root) { root.Add<ParticleSystem>(particles::WinConfetti()); }

// The player template must be registered by the time this runs, as the loaded result is
// dereferenced at once. The booster buttons need the spawned player, so they come after it. The
// environment takes a fixed palette, whichever map is picked.
void BuildLavaScene() {
    arena::Environment(LavaTheme("playground"));
    Round(LavaPlane());
    GameObject& player = Instantiate(*GetAssets().Load<Template>(kPlayerTemplate), {0, 0, 0}, kIdentity);
    AddBoosterButtons(player, Game::AdsPlacement::TheFloorIsLava_Booster_JetPack,
                      Game::AdsPlacement::TheFloorIsLava_Booster_Shoes);
    arena::Music();
    GameObject::Create("Banner").Add<Game::AdsPlayerBanner>({._isShow = false});
}

void InstallLava(Assets& assets) {
    const std::vector<LavaMapEntry> entries = LoadCatalogue(Application::Current().assetDir());
    // Each lambda copies its entry, because it can be called after this loop and the local
    // catalogue are gone. BuildMap runs when the template is built, not here.
    for (const LavaMapEntry& entry : entries)
        assets.RegisterTemplate(MapKey(entry.key), [entry](GameObject& root) { BuildMap(root, entry); });
    // The factory's lambda keeps its own copy of the entries and draws the thumbnails when it is
    // called, not during the install. An entry with an unknown theme therefore throws from
    // MapThumbnail at that point. The configs keep the catalogue's order.
    assets.Register(Game::FactoryTheFloorIsLava::path(), [entries] {
        Game::FactoryTheFloorIsLava::Fields fields;
        for (const LavaMapEntry& entry : entries)
            fields._levelConfigs.push_back(std::make_unique<Game::TheFloorIsLava_LevelConfig>(
                entry.key, Game::TheFloorIsLava_LevelConfig::Fields{._title = entry.title,
                                                                    ._thumbnail = MapThumbnail(entry),
                                                                    ._prefab = {MapKey(entry.key)},
                                                                    ._isReward = entry.reward}));
        return std::make_unique<Game::FactoryTheFloorIsLava>(std::move(fields));
    });
    // Round and BuildSelection look these templates up by key, so they have to be registered
    // before the scene is loaded.
    assets.RegisterTemplate(kGuiKey, &BuildGui, true);
    assets.RegisterTemplate(kSelectionKey, &BuildSelection, true);
    assets.RegisterTemplate(kCardKey, &BuildCard, true);
    assets.RegisterTemplate(kIndicatorKey, &BuildIndicator);
    assets.RegisterTemplate(kWinEffectKey, &BuildWinEffect);
    Application::Current().scenes().AddToBuild(kSceneName, &BuildLavaScene);
}

}  // namespace content::lava
