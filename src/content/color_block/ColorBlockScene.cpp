/*
 * Registers everything the colour floor needs and builds its scene on demand. InstallColorBlock
 * hands the palette, the tile and HUD templates and the scene's build function to the engine under
 * their keys. When the scene is built, BuildColorBlockScene sets the sky, then the deadly ground,
 * the scenery and the floor with its game logic, and last the player, the music and the banner.
 * The floor and the HUD are reached by those same keys, so installing has to come before the scene
 * is built.
 */
#include "content/color_block/ArenaEnvironment.h"
#include "content/color_block/ColorBlockContent.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Views.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/world/PlatformKill.h"
#include "minigames/color_block/ColorBlock_AI.h"
#include "minigames/color_block/ColorBlock_Master.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace content::color_block {
namespace {

using namespace engine;

// The way takes 26 / 4.5, about 5.8 s, so 7 leaves a little over a second to read the colour and
// react. A larger grid in Floor() needs a longer round.
constexpr float kRoundSeconds = 7.0f;  // the far corner of the floor is 26 m off; a runner does 4.5 m/s

// The default pattern is used for the islands' grass alone; the other paints here pass 0 for a
// plain top.
std::shared_ptr<Material> Paint(unsigned rgb, float pattern = 0.3f) {
    return Material::Make({.color = Color::FromHex(rgb), .topPattern = pattern});
}

/// Far below, glowing: whoever falls through a gap dies on it before the long fall would say so.
void Abyss() {
    GameObject& floor = GameObject::Create("Abyss");
    // The box is 1 high and centred at -9, so its surface lies at -8.5, half a metre under the
    // embers' origin. The collider repeats the mesh's size; keep the two in step.
    floor.transform().SetPosition({0, -9.0f, 0});
    floor.Add<MeshFilter>({._mesh = meshes::Box({64, 1, 64})});
    floor.Add<MeshRenderer>({._material = arena::LavaMaterial()});
    floor.Add<BoxCollider>({._size = {64, 1, 64}});
    floor.Add<Game::PlatformKill>();
    GameObject& embers = GameObject::Create("Embers");
    embers.transform().SetPosition({0, -8.0f, 0});
    embers.Add<ParticleSystem>(particles::Embers());
}

/// A ring of banner posts in the six colours and floating islands beyond, so the floor never hangs
/// in an empty sky. Pieces of a kind share one mesh and one material, so each kind draws at once.
void Surroundings() {
    GameObject& root = GameObject::Create("Scenery");
    Transform* t = &root.transform();
    // A trim under the floor's edge frames it without giving a foothold.
    const auto trim = Paint(0x1B2C5C, 0.0f);
    // The rails are centred on (-1, -1), midway between 9.6 and -11.6, and so is the ring of posts
    // below. Their inner edges stand 20.6 apart, which leaves 0.3 on each side of a 20 m floor,
    // and their tops at -0.7 stay below the slabs' underside at -0.6.
    const auto rail = meshes::BevelledBox({21.6f, 0.4f, 0.6f});
    arena::Scenery("FrameN", t, {-1, -0.9f, 9.6f}, rail, trim);
    arena::Scenery("FrameS", t, {-1, -0.9f, -11.6f}, rail, trim);
    arena::Scenery("FrameE", t, {9.6f, -0.9f, -1}, rail, trim, {0, 90, 0});
    arena::Scenery("FrameW", t, {-11.6f, -0.9f, -1}, rail, trim, {0, 90, 0});
    // The same six values in the same order as the palette's kEntries; a colour changed there has
    // to be changed here too.
    constexpr unsigned kBanners[] = {0xF29B0B, 0x5BC2F2, 0x0E9E76, 0xF4E24B, 0x1764C7, 0xE48AC0};
    std::shared_ptr<Material> banners[6];
    for (int i = 0; i < 6; ++i) banners[i] = Paint(kBanners[i], 0.0f);
    const auto post = meshes::Cylinder(0.25f, 10.0f, 10), banner = meshes::BevelledBox({0.2f, 2.4f, 1.6f}, 0.05f),
               cap = meshes::Sphere(0.45f), rock = meshes::Cone(1.6f, 4.0f, 8);
    const auto cream = Paint(0xFFF8E7, 0.0f), gold = Paint(0xFFC93C, 0.0f), stone = Paint(0x6B5B73, 0.0f);
    for (int i = 0; i < 12; ++i) {
        // Twelve posts stand 30 degrees apart, and 0.26 rad turns the ring by about half a step.
        // Since the colours repeat after six, the two banners of one colour face each other across
        // the floor.
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f + 0.26f;
        const Vector3 at{-1 + std::cos(a) * 19.0f, -3.0f, -1 + std::sin(a) * 19.0f};
        arena::Scenery("Post", t, at + Vector3(0, 4.0f, 0), post, cream);
        // Turning by -a, in degrees, lays the banner's thin x side along the radius, so its broad
        // face looks at the middle.
        arena::Scenery("Banner", t, at + Vector3(0, 7.2f, 0), banner, banners[i % 6], {0, -a * 57.29578f, 0});
        arena::Scenery("Cap", t, at + Vector3(0, 9.2f, 0), cap, gold);
        arena::Scenery("Rock", t, at + Vector3(0, -1.0f, 0), rock, stone, {180, 0, 0});
    }
    const auto grass = Paint(0x6CCB5F), dirt = Paint(0x8A7A6E, 0.0f), leaf = Paint(0x3FA34D, 0.0f),
               bark = Paint(0x7A5230, 0.0f);
    const auto top = meshes::BevelledBox({1.0f, 0.15f, 0.8f}, 0.04f), under = meshes::Cone(0.45f, 0.7f, 9),
               trunk = meshes::Cylinder(0.3f, 2.2f, 8), crown = meshes::Sphere(1.6f, 14, 10);
    for (int i = 0; i < 9; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 9.0f;
        // The remainders by 3, 4 and 2 vary distance, height and width without random numbers, so
        // the view is the same each time. Island 5, for example, gets r = 62, height -1 and w =
        // 11.
        const float r = 42.0f + 10.0f * static_cast<float>(i % 3);
        const Vector3 at{std::cos(a) * r, -6.0f + 5.0f * static_cast<float>(i % 4), std::sin(a) * r};
        const float w = 8.0f + 3.0f * static_cast<float>(i % 2);
        // Unit pieces scaled to the island's size, so that every island shares the same meshes.
        arena::Scenery("Island", t, at, top, grass).transform().SetLocalScale(Vector3(w));
        // Only the width follows w. The depth stays at 7.8 so that the fixed offset of -3.2 suits
        // both island sizes.
        arena::Scenery("IslandRock", t, at + Vector3(0, -3.2f, 0), under, dirt, {180, 0, 0})
            .transform()
            .SetLocalScale({w, 7.8f, w});
        // Trunk and crown keep their size on both island widths; only their sideways offset grows
        // with w, 1.6 on the small and 2.2 on the large.
        arena::Scenery("Trunk", t, at + Vector3(w * 0.2f, 1.6f, 0), trunk, bark);
        arena::Scenery("Crown", t, at + Vector3(w * 0.2f, 3.5f, 0), crown, leaf);
    }
}

// Sets up the game logic in order of need: the generator under the manager's object, then the
// manager, then the master, which takes the manager's address.
void Floor() {
    GameObject& registry = GameObject::Create("ColorBlock_PlatformManager");
    GameObject& generator = GameObject::Create("ColorBlock_PlatformGenerator", &registry.transform());
    // Ten by ten tiles at a pitch of 2 m make a 20 m square. The tile's collider, the frame rails
    // and the round's length are all sized to it.
    generator.Add<Game::ColorBlock_PlatformGenerator>(
        {._prefab = GetAssets().Load<Template>(kTileKey), ._row = 10, ._col = 10, ._size = 2.0f});
    auto& manager = registry.Add<Game::ColorBlock_PlatformManager>();

    GameObject& master = GameObject::Create("ColorBlock_Master");
    master.Add<Game::ColorBlock_AI_Manager>(
        {._prefab = GetAssets().Load<Template>(kRunnerTemplate), ._count = 5, ._randomPositionRadius = 6.0f});
    master.Add<Game::ColorBlock_Master>({._platformManager = &manager,
                                         ._countdownStart = 3.0f,
                                         ._roundCount = 10,
                                         ._roundDuration = kRoundSeconds,
                                         ._roundEndDuration = 2.0f,
                                         ._viewResultLose = {ui::keys::kResultRevive},
                                         ._viewResultWin = {ui::keys::kResultWin},
                                         ._viewGUI = {kGuiKey}});
}

}  // namespace

void BuildColorBlockScene() {
    // A copy, so the longer fog range set below stays with this scene and leaves the shared theme
    // as it was.
    Theme sky = FindTheme("summer");
    sky.fogStart = 60.0f;
    sky.fogEnd = 260.0f;
    arena::Environment(sky);
    Abyss();
    Surroundings();
    Floor();
    // The floor's top is at height 0, so the player starts level with it. The template is
    // dereferenced at once and must be registered by then.
    GameObject& player = Instantiate(*GetAssets().Load<Template>(kPlayerTemplate), {0, 0, 0}, kIdentity);
    AddBoosterButtons(player, Game::AdsPlacement::ColorBlock_Booster_JetPack,
                      Game::AdsPlacement::ColorBlock_Booster_Shoes);
    arena::Music();
    GameObject::Create("Banner").Add<Game::AdsPlayerBanner>({._isShow = false});
}

// Only registers: the templates and the scene are passed as functions, and the palette's pictures
// are drawn inside the factory that RegisterPalette hands over.
void InstallColorBlock(Assets& assets) {
    arena::RegisterArenaMusic(assets);  // the lava game and the duel play it too
    RegisterPalette(assets);
    assets.RegisterTemplate(kTileKey, &BuildTile);
    assets.RegisterTemplate(kGuiKey, &BuildGui, true);
    Application::Current().scenes().AddToBuild(kSceneName, &BuildColorBlockScene);
}

}  // namespace content::color_block
