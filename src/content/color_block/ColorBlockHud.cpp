/*
 * Builds two templates of the colour floor out of engine parts: a single floor slab and the HUD.
 * BuildTile gives the slab its mesh and collider and puts the platform component on the template's
 * root. BuildGui makes the HUD body first, then the announcement and the colour panel inside it,
 * and last the component on the root that holds pointers to both.
 */
#include "content/color_block/ColorBlockContent.h"
#include "content/ui/Hud.h"
#include "content/ui/Look.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprites.h"
#include "game/hud/Announcement.h"
#include "minigames/color_block/ColorBlock_GUI.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace content::color_block {

using engine::GameObject;
using namespace content::ui;

void BuildTile(GameObject& root) {
    // The slab's top is at height 0; it collides over the whole pitch so no one slips between.
    GameObject& slab = GameObject::Create("Slab", &root.transform());
    slab.transform().SetLocalPosition({0, -0.3f, 0});
    // The mesh is 1.9 wide on a 2.0 pitch, so neighbours show a 0.1 seam while their colliders
    // meet. The palette's kTileWidth repeats this 1.9 to scale the face picture, so change both
    // together.
    slab.Add<engine::MeshFilter>({._mesh = engine::meshes::BevelledBox({1.9f, 0.6f, 1.9f}, 0.1f)});
    slab.Add<engine::MeshRenderer>();
    slab.Add<engine::BoxCollider>({._size = {2.0f, 0.6f, 2.0f}});
    root.Add<Game::ColorBlock_Platform>();
}

namespace {

/// The colour panel at the top: swatch with its shape, the colour's name and the seconds left.
Game::ColorBlock_ColorNotify& ColorPanel(engine::Transform& parent) {
    GameObject& panel = Node("ColorNotify", parent, {560, 132}, {0, -92}, {0.5f, 1.0f});
    engine::Transform& t = panel.transform();
    Layer(t, "Shadow", {-6, -12, -6, 2}, {0.02f, 0.06f, 0.2f, 0.35f}, 30);
    Layer(t, "Rim", {0, 0, 0, 0}, palette::kInk, 30);
    Layer(t, "Face", {6, 6, 6, 6}, palette::kCream, 26);
    Rounded(t, {112, 112}, {-210, 0}, palette::kInk, 22, "SwatchRim");
    engine::Image& swatch = Rounded(t, {100, 100}, {-210, 0}, palette::kWhite, 18, "Swatch");
    GameObject& symbol = Node("Symbol", t, {84, 84}, {-210, 0});
    // It has no sprite yet: the notify component gets the pointer, along with the swatch and the
    // two texts.
    auto& imgSymbol = symbol.Add<engine::Image>({._raycastTarget = false});
    Label(t, "STAND ON", 26, {230, 34}, {-10, 34}, palette::kInk, palette::kWhite, 0.0f);
    engine::Text& name = Label(t, "", 58, {250, 70}, {-10, -14}, palette::kWhite, palette::kInk, 6.0f);
    Rounded(t, {132, 96}, {196, 0}, palette::kInk, 22, "ClockBack");
    engine::Text& count = Label(t, "5.0", 56, {124, 80}, {196, 0}, palette::kYellow, palette::kInk, 0.0f);
    return panel.Add<Game::ColorBlock_ColorNotify>(
        {._txtColorName = &name, ._txtCountdown = &count, ._imgColor = &swatch, ._imgSymbol = &imgSymbol});
}

}  // namespace

void BuildGui(GameObject& root) {
    engine::Transform& body = BuildHudView(root);
    Game::Announcement& announcement = BuildAnnouncement(body, {0, 60});
    Game::ColorBlock_ColorNotify& notify = ColorPanel(body);
    // Added last because it takes the addresses of parts that must exist by then.
    root.Add<Game::ColorBlock_GUI>({._announcement = &announcement, ._colorNotify = &notify});
}

}  // namespace content::color_block
