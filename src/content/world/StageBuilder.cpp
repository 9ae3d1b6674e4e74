/*
 * Builds the scene objects for one stage from its list of pieces. Build makes a root object, then
 * sends the pieces through Piece, which picks a builder by kind and returns that piece's own
 * object. The returned objects are kept in the same order as the data, so that LinkPieces can
 * afterwards turn the index numbers stored in teleporters and planets into component references.
 * Block meshes and named materials come from two caches that live as long as the builder.
 * Decorations are drawn by free functions, picked from a table by name, that reach those caches
 * through the builder's public methods.
 */
#include "content/world/StageBuilder.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

#include "content/world/Layers.h"
#include "content/world/WorldSounds.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "game/character/Ladder.h"
#include "game/data/GameConstants.h"
#include "game/world/Planet.h"
#include "game/world/PlatformBreakable.h"
#include "game/world/PlatformFade.h"
#include "game/world/PlatformGlass.h"
#include "game/world/PlatformKill.h"
#include "game/world/PlatformMove.h"
#include "game/world/Teleporter.h"

namespace content {

using namespace engine;

namespace {

// Used both to register the pane and to load it again, so the two always agree on the name.
constexpr const char* kGlassPane = "World/GlassPane";
const Color kKillRed = Color::FromHex(0xff3b30);
const Color kKillGlow{0.55f, 0.07f, 0.04f, 1.0f};

// Position and rotation are local to the parent, so parts nested under a piece follow it when it
// moves, turns or is scaled.
GameObject& Child(const std::string& name, Transform& parent, const Vector3& at, const Vector3& euler = {}) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPositionAndRotation(at, Euler(euler));
    return object;
}

// Takes both pointers by value and moves them on, so a caller can pass a cached mesh or one made
// on the spot.
void Draw(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, bool shadows = true) {
    object.Add<MeshFilter>({._mesh = std::move(mesh)});
    object.Add<MeshRenderer>({._material = std::move(material), ._castShadows = shadows});
}

// Moves each channel the given share of its remaining way to 1: a channel of 0.5 with an amount of
// 0.2 becomes 0.6. Alpha is kept as it was.
Color Lighter(const Color& c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

/// A manually driven, endless sequence: the platform's mover steps it once per physics step.
LFramework::AnimationSequence::Fields Endless(std::vector<std::shared_ptr<LFramework::AnimationSequenceStep>> steps,
                                              LoopType loop) {
    return {._steps = std::move(steps), ._loopCount = -1, ._loopType = loop, ._updateType = UpdateType::Manual};
}

void RegisterGlassPane(Assets& assets, std::shared_ptr<Material> look) {
    // Glass calls this for each glass piece, so all calls after the first registration have to
    // leave quietly.
    if (assets.Contains(kGlassPane)) return;
    // The lambda keeps its own reference to the material, so the look stays alive with the
    // template even after the builder and its cache are gone.
    assets.RegisterTemplate(kGlassPane, [look](GameObject& pane) {
        // The unit square in the pane's own x and y; thick enough to be entered, not walked through.
        Draw(pane, meshes::Box({1.0f, 1.0f, 0.06f}), look, false);
        // The collider is 0.3 deep against 0.06 for the drawn pane, which gives a fast body more
        // depth to meet. The holder's scale stretches x and y only, so this depth stays the same
        // for panes of different sizes.
        pane.Add<BoxCollider>({._size = {1.0f, 1.0f, 0.3f}});
        // A weak pane is a trigger and shatters when entered; a strong one must hold whoever lands.
        // Its own layer keeps it apart from the splinters of its neighbours.
        pane.SetLayer(layers::kGlass);
        pane.Add<Game::PlatformBreakable>({.layer = layers::kSplinter, .useCollision = false});
    });
}

}  // namespace

// Both arguments are kept as references, so the asset store and the theme have to outlive the
// builder.
StageBuilder::StageBuilder(Assets& assets, const Theme& theme) : _assets(assets), _theme(theme) {}

StageBuilder::~StageBuilder() = default;

// The cache key is the exact triple of floats. Asking for a size the first time puts an empty
// entry in the map, and the reference to it is then filled in place.
std::shared_ptr<Mesh> StageBuilder::BlockMesh(const Vector3& size) {
    auto key = std::make_tuple(size.x, size.y, size.z);
    auto& mesh = _blocks[key];
    // The bevel is 0.08 but at most a fifth of the thinnest side, so that opposite bevels cannot
    // meet on thin parts. A side of 0.04 gives 0.008; once the thinnest side reaches 0.4 the full
    // 0.08 applies.
    if (!mesh) mesh = meshes::BevelledBox(size, std::min({0.08f, size.x * 0.2f, size.y * 0.2f, size.z * 0.2f}));
    return mesh;
}

// Shares its map with GlowMaterial, so a glow must not be given the name of a palette slot:
// whichever came first would be returned for both. An unknown slot throws inside Theme::Slot
// before anything is cached.
std::shared_ptr<Material> StageBuilder::SlotMaterial(std::string_view slot) {
    auto found = _materials.find(slot);
    if (found != _materials.end()) return found->second;
    Material look{.color = _theme.Slot(slot), .topPattern = 1.0f};
    // Blending follows from the colour's alpha, so a theme makes a slot see-through just by giving
    // it an alpha below 1, as the themes do for glass.
    if (look.color.a < 0.999f) look.blend = BlendMode::Transparent;
    return _materials.emplace(std::string(slot), Material::Make(look)).first->second;
}

GameObject& StageBuilder::Build(const StageData& stage, const Vector3& origin, float yaw, Transform* parent) {
    GameObject& root = GameObject::Create("Stage_" + stage.name, parent);
    root.transform().SetLocalPositionAndRotation(origin, Euler(0, yaw, 0));
    std::vector<GameObject*> objects;
    objects.reserve(stage.pieces.size());
    // The object at index i belongs to the piece at index i. LinkPieces depends on this, so a
    // piece must not be skipped or add a second entry.
    for (const PieceData& piece : stage.pieces) objects.push_back(&Piece(piece, root.transform()));
    // Runs after the whole loop because a piece may refer to one that stands later in the list.
    LinkPieces(stage, objects);
    return root;
}

// Returns the object that carries the piece's game components, not one of its drawn children,
// because LinkPieces looks those components up on it.
GameObject& StageBuilder::Piece(const PieceData& piece, Transform& stage) {
    switch (piece.kind) {
        case PieceKind::Block:
            return Solid(piece, stage, SlotMaterial(piece.color));
        case PieceKind::Kill: {
            GameObject& object = Solid(piece, stage, Material::Make({.color = kKillRed, .emissive = kKillGlow}));
            Kill(object);
            return object;
        }
        case PieceKind::Fade: {
            // See-through already, so that a player reads it as something that will not hold.
            const Color look =
                Lighter(_theme.Slot(piece.color.empty() ? "accent" : piece.color), 0.2f).WithAlpha(0.72f);
            // This look does not go through SlotMaterial, which would pick the blend mode from the
            // alpha, so transparency is asked for here by hand.
            GameObject& object = Solid(
                piece, stage, Material::Make({.color = look, .blend = BlendMode::Transparent, .topPattern = 1.0f}));
            Fade(object, piece.fadeSeconds);
            return object;
        }
        case PieceKind::Glass:
            return Glass(piece, stage);
        case PieceKind::Ladder:
            return Ladder(piece, stage);
        case PieceKind::Mover: {
            auto look = piece.deadly ? Material::Make({.color = kKillRed, .emissive = kKillGlow})
                                     : SlotMaterial(piece.color.empty() ? "accent" : piece.color);
            GameObject& object = Solid(piece, stage, look);
            Mover(piece, object);
            // Runs after Mover has set its own name, so a deadly mover ends up named and tagged as
            // a kill piece while it keeps its motion.
            if (piece.deadly) Kill(object);
            return object;
        }
        case PieceKind::Spinner: {
            auto look = piece.deadly ? Material::Make({.color = kKillRed, .emissive = kKillGlow})
                                     : SlotMaterial(piece.color.empty() ? "accent" : piece.color);
            GameObject& object = Solid(piece, stage, look);
            Spinner(piece, object);
            return object;
        }
        case PieceKind::Teleporter:
            return TeleporterPad(piece, stage);
        case PieceKind::Planet:
            return Planet(piece, stage);
        case PieceKind::Decor:
        case PieceKind::Hint:
            return Decor(piece, stage);
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators will point
    // here when a kind is added. The throw covers a value that matches no case, where there is no
    // object to return a reference to.
    throw std::logic_error("a kind of piece without a builder");
}

// The common body of blocks, kills, fades, movers and spinners. Collider and mesh take the same
// size and are centred on the piece's place, so the walkable top lies half the height above it: a
// block 1 high at y = 3 is stood on at 3.5.
GameObject& StageBuilder::Solid(const PieceData& piece, Transform& stage, const std::shared_ptr<Material>& look) {
    GameObject& object = Child("Block", stage, piece.at, piece.rotation);
    object.Add<BoxCollider>({._size = piece.size});
    Draw(object, BlockMesh(piece.size), look);
    return object;
}

// Adds only the rule, the tag and the name; the red look is chosen by the callers when they make
// the solid.
void StageBuilder::Kill(GameObject& object) {
    object.SetName("Kill");
    object.SetTag(std::string(Game::GameConstants::tagKill));
    object.Add<Game::PlatformKill>();
}

// Needs an object that Solid has already drawn, since the component is handed that object's
// renderer.
void StageBuilder::Fade(GameObject& object, float seconds) {
    object.SetName("Fade");
    object.Add<Game::PlatformFade>(
        {._renderer = object.Get<MeshRenderer>(), ._fadeDuration = seconds, ._sfxTrigger = world::FadeChimes(_assets)});
}

GameObject& StageBuilder::Glass(const PieceData& piece, Transform& stage) {
    // Has to come before the Load below, which asks for the template by the same name.
    RegisterGlassPane(_assets, SlotMaterial("glass"));
    // The pane's square stands in its own x and y: laid flat, it makes a tile of the bridge.
    GameObject& holder =
        Child(piece.breakable ? "GlassWeak" : "GlassStrong", stage, piece.at, piece.rotation + Vector3(90, 0, 0));
    // After the quarter turn about x the pane's own y runs along the piece's z, hence size.z in
    // second place. A tile of 3 by 2 gets the scale (3, 2, 1); size.y is not used, and the 1
    // leaves the pane's thickness alone.
    holder.transform().SetLocalScale({piece.size.x, piece.size.z, 1.0f});
    holder.Add<Game::PlatformGlass>({._isBreakable = piece.breakable,
                                     ._pane = _assets.Load<Template>(kGlassPane),
                                     ._sfxBroken = world::GlassBreaks(_assets)});
    return holder;
}

// The piece's place is the foot of the ladder, not its middle: collider, rails and rungs are all
// raised from there.
GameObject& StageBuilder::Ladder(const PieceData& piece, Transform& stage) {
    const float height = piece.size.y;
    const float width = piece.size.x;
    GameObject& ladder = Child("Ladder", stage, piece.at, piece.rotation);
    ladder.SetLayer(layers::kLadder);
    // Reaches from the foot to the full height and from z = 0 to 0.2, so it lies to one side of
    // the rails' centre plane.
    ladder.Add<BoxCollider>({._center = {0, height * 0.5f, 0.1f}, ._size = {width, height, 0.2f}});
    ladder.Add<Game::Ladder>({._height = height});
    auto trim = SlotMaterial("trim");
    for (float side : {-0.5f, 0.5f}) {
        // Pulled in by one rail's thickness so that the outer faces match the width: for a width
        // of 1 the rails are centred at 0.44 either side and end at 0.5.
        GameObject& rail = Child("Rail", ladder.transform(), {side * (width - 0.12f), height * 0.5f, 0.0f});
        Draw(rail, BlockMesh({0.12f, height, 0.12f}), trim);
    }
    // Counts the gaps, not the rungs. A height of 3 gives 8 gaps, so 7 rungs 0.375 apart, with
    // none at the foot or the very top. The minimum of 2 leaves even a very short ladder one rung
    // in its middle.
    const int rungs = std::max(2, static_cast<int>(height / 0.35f));
    for (int i = 1; i < rungs; ++i) {
        GameObject& rung = Child("Rung", ladder.transform(), {0.0f, height * static_cast<float>(i) / rungs, 0.0f});
        // As long as the distance between the rails' centres, so the ends are hidden inside the
        // rails.
        Draw(rung, BlockMesh({width - 0.12f, 0.08f, 0.08f}), trim);
    }
    return ladder;
}

// Needs at least one offset in the path, as the arrow is aimed at the first. The object must come
// from Solid, whose collider gives the arrow its size.
void StageBuilder::Mover(const PieceData& piece, GameObject& object) {
    object.SetName("Mover");
    // Kinematic, so that gravity and contacts do not push the platform off its path.
    object.Add<Rigidbody>({._isKinematic = true});
    object.Add<PhysicsMover>();
    using Move = LFramework::AnimationSequenceStepTransformMove;
    using Interval = LFramework::AnimationSequenceStepInterval;
    // Two offsets give pause, leg, pause, leg, pause. The list starts and ends with a pause
    // because the sequence runs back and forth, so the platform rests at either end before it
    // turns round.
    std::vector<std::shared_ptr<LFramework::AnimationSequenceStep>> steps;
    for (const Vector3& offset : piece.path) {
        steps.push_back(std::make_shared<Interval>(piece.pauseSeconds));
        // Targets are absolute, and offsets count from the piece's own place, not from the stop
        // before. A piece at (0, 2, 0) with offsets (4, 0, 0) and (4, 0, 6) visits (4, 2, 0) and
        // then (4, 2, 6).
        LFramework::StepTransformFields leg{
            ._action = {._duration = piece.legSeconds, ._ease = Ease::InOutSine, ._relative = false},
            ._value = piece.at + offset};
        steps.push_back(std::make_shared<Move>(leg));
    }
    steps.push_back(std::make_shared<Interval>(piece.pauseSeconds));
    object.Add<LFramework::AnimationSequence>(Endless(std::move(steps), LoopType::Yoyo));
    object.Add<Game::PlatformMove>();
    Arrow(object, piece.path.front());
}

// The sign of spin gives the direction and its size the speed in degrees per second. It must not
// be zero, because the time for a turn is found by dividing by it.
void StageBuilder::Spinner(const PieceData& piece, GameObject& object) {
    object.SetName(piece.deadly ? "Sweeper" : "Turntable");
    if (piece.deadly) Kill(object);
    object.Add<Rigidbody>({._isKinematic = true});
    object.Add<PhysicsMover>();
    using Rotate = LFramework::AnimationSequenceStepTransformRotate;
    // One step is one full turn: a spin of 90 takes 4 seconds, and a spin of -45 takes 8 seconds
    // the other way round. No easing is set here, unlike the mover's legs.
    LFramework::StepTransformFields turn{._action = {._duration = 360.0f / std::abs(piece.spin)},
                                         ._value = {0.0f, piece.spin > 0 ? 360.0f : -360.0f, 0.0f},
                                         ._rotateMode = RotateMode::LocalAxisAdd};
    // Each loop carries on from where the last one ended, so the turning goes on in one direction
    // instead of swinging back.
    object.Add<LFramework::AnimationSequence>(Endless({std::make_shared<Rotate>(turn)}, LoopType::Incremental));
    object.Add<Game::PlatformMove>();
    if (!piece.deadly) Arrow(object, {1, 0, 0});
}

/// A white chevron lying on top of a moving piece, pointing the way it goes first.
void StageBuilder::Arrow(GameObject& object, const Vector3& direction) {
    const Vector3 flat = Normalize(Vector3(direction.x, 0.0f, direction.z));
    // Measured from +z towards +x, which is how a yaw turns: (0, 0, 1) gives 0 degrees and (1, 0,
    // 0) gives 90. The height part was dropped above, so the arrow stays flat on a platform that
    // also climbs.
    const float heading = (flat == Vector3(0.0f)) ? 0.0f : std::atan2(flat.x, flat.z) * kRad2Deg;
    const Vector3 size = object.Get<BoxCollider>()->size();
    // Raised by 0.01, half a stroke's thickness, so that the strokes rest on the top face instead
    // of sinking into it. As a child it travels and turns with the piece.
    GameObject& arrow = Child("Arrow", object.transform(), {0, size.y * 0.5f + 0.01f, 0}, {0, heading, 0});
    auto white = Material::Make({.color = {1, 1, 1, 0.9f}, .blend = BlendMode::Transparent, .unlit = true});
    // Taken from the shorter side, so that the chevron fits on long, narrow platforms too: a top
    // of 4 by 2 gives an arm of 0.7.
    const float arm = std::min(size.x, size.z) * 0.35f;
    for (float side : {-1.0f, 1.0f}) {
        // Each stroke starts 0.3 of an arm to its side and leans 45 degrees inwards. Half an arm
        // at that angle reaches about 0.35 back, so the front ends just cross on the middle line
        // and close the tip.
        GameObject& stroke = Child("Stroke", arrow.transform(), {side * arm * 0.3f, 0, 0}, {0, side * -45.0f, 0});
        Draw(stroke, meshes::Box({arm * 0.18f, 0.02f, arm}), white, false);
    }
}

GameObject& StageBuilder::TeleporterPad(const PieceData& piece, Transform& stage) {
    GameObject& pad = Child("Teleporter", stage, piece.at, piece.rotation);
    // The wider of the two sides is taken as the diameter; size.y has no effect on a pad.
    const float radius = std::max(piece.size.x, piece.size.z) * 0.5f;
    GameObject& ring = Child("Ring", pad.transform(), {0, 0.05f, 0});
    Draw(ring, meshes::Cylinder(radius, 0.1f, 24),
         Material::Make({.color = Lighter(_theme.accent, 0.3f), .emissive = _theme.accent}));
    GameObject& glow = Child("Glow", pad.transform(), {0, 1.0f, 0});
    Draw(glow, meshes::Cylinder(radius * 0.85f, 2.0f, 24),
         Material::Make({.color = _theme.accent.WithAlpha(0.25f), .blend = BlendMode::Additive, .unlit = true}), false);
    // Entered rather than bumped into. The box is as high as the glow, from 0 to 2, and its sides
    // stay inside the ring: a radius of 1 gives a half width of 0.8.
    pad.Add<BoxCollider>({._isTrigger = true, ._center = {0, 1, 0}, ._size = {radius * 1.6f, 2.0f, radius * 1.6f}});
    // Has no partner yet; LinkPieces sets it once all the pads exist.
    pad.Add<Game::Teleporter>();
    return pad;
}

/// A little world in one mesh: faceted, grassy, with woods, lakes and sandy shores painted on its
/// faces, and caps of the way's colour round its poles (its own z axis), where the teleporters
/// stand. One draw
/// for all of it; the patches turn with it, so that its slow spin shows.
std::shared_ptr<Mesh> StageBuilder::PlanetMesh(float radius) {
    constexpr int kAround = 28;
    constexpr int kRings = 16;
    // Gives a direction of length 1. Ring 0 is the pole at -z, ring 8 the equator and ring 16 the
    // pole at +z. Step 28 comes round to step 0 again, so the last column closes the seam without
    // wrapping the index.
    const auto point = [&](int ring, int step) {
        const float polar = kPi * static_cast<float>(ring) / kRings;
        const float around = 2.0f * kPi * static_cast<float>(step) / kAround;
        return Vector3(std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around), -std::cos(polar));
    };
    // Smooth bands of a few waves: above one level woods, below another water, shores between.
    const auto paint = [&](const Vector3& d) {
        const float v = std::sin(3.1f * d.x + 1.3f) * std::sin(2.7f * d.y + 0.4f) +
                        0.6f * std::sin(4.3f * d.z + 2.1f * d.x + 0.7f) + 0.35f * std::sin(6.0f * d.y - 3.0f * d.z);
        if (v > 0.3f) return _theme.foliage;
        // Must be tested before the shore: v = -1.2 lies below both limits and is water, while
        // -0.9 passes this test and becomes shore. The three waves together stay within 1.95
        // either way.
        if (v < -1.0f) return _theme.accent;
        if (v < -0.8f) return _theme.trim;
        return _theme.ground;
    };
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Color> colors;
    // Gives each triangle three vertices of its own, because shared ones would blend the colours
    // of neighbouring facets. That makes 840 triangles and 2520 vertices. The radius is applied
    // only here, so the code around it works on unit directions.
    const auto triangle = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Color& look) {
        for (const Vector3& v : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v * radius);
            colors.push_back(look);
        }
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int step = 0; step < kAround; ++step) {
            const Vector3 a = point(ring, step), b = point(ring, step + 1);
            const Vector3 c = point(ring + 1, step), d = point(ring + 1, step + 1);
            // Each facet in one colour; two rings round either pole in the way's colour.
            const bool cap = ring < 2 || ring >= kRings - 2;
            const Color look = cap ? _theme.path : paint(Normalize(a + b + c + d));
            // At the first ring a and b are both the pole, and at the last ring c and d are, so
            // one triangle of each facet there would have no area and is left out. Both triangles
            // list their corners in the same turning direction; keep it so, or half the facets
            // would face the other way.
            if (ring > 0) triangle(a, b, c, look);
            if (ring < kRings - 1) triangle(b, d, c, look);
        }
    }
    return meshes::FromArrays(std::move(vertices), std::move(indices), {}, std::move(colors));
}

// Only size.x counts, as the diameter. The game component is not added here, because it needs the
// two teleporters that LinkPieces looks up.
GameObject& StageBuilder::Planet(const PieceData& piece, Transform& stage) {
    GameObject& planet = Child("Planet", stage, piece.at, piece.rotation);
    const float radius = piece.size.x * 0.5f;
    // A touch of its own light, so that the face turned from the sun still shows its patches.
    Draw(planet, PlanetMesh(radius),
         Material::Make({.color = Color{1, 1, 1, 1}, .emissive = {0.1f, 0.12f, 0.08f, 1.0f}}));
    // A smooth sphere through the mesh's corners; the flat facets dip slightly below it between
    // them.
    planet.Add<SphereCollider>({._radius = radius});
    planet.Add<Rigidbody>({._isKinematic = true});
    planet.Add<PhysicsMover>();
    return planet;
}

std::shared_ptr<Material> StageBuilder::GlowMaterial(const std::string& name, Color color, Color emissive,
                                                     float alpha) {
    // Only the name is compared. The colours and the alpha count the first time a name is asked
    // for and are ignored afterwards, so a different look needs a different name.
    auto found = _materials.find(name);
    if (found != _materials.end()) return found->second;
    Material look{.color = color.WithAlpha(alpha), .emissive = emissive};
    if (alpha < 0.999f) look.blend = BlendMode::Transparent;
    return _materials.emplace(name, Material::Make(look)).first->second;
}

namespace {
namespace props {

/// The glow of molten rock, shared by every prop that shows some.
std::shared_ptr<Material> Melt(StageBuilder& b) {
    return b.GlowMaterial("melt", Color::FromHex(0xff7a1a), {0.95f, 0.38f, 0.05f, 1.0f});
}

/// Low, and leaning back towards the approaching camera: the follow point never drops below
/// the board's top, so the camera swinging round a tunnel mouth never looks through it.
void HintBoard(StageBuilder& b, const PieceData& piece, Transform& root) {
    // Height, width and spacing grow with size.y, while thicknesses are fixed. At a size of 2 the
    // posts are 0.8 high and the board's middle sits at 0.9.
    const float s = piece.size.y;
    for (float side : {-0.35f, 0.35f})
        Draw(Child("Post", root, {side * s, s * 0.2f, 0}), b.BlockMesh({0.12f, s * 0.4f, 0.12f}),
             b.SlotMaterial("trim"));
    Draw(Child("Board", root, {0, s * 0.45f, 0.05f}, {25, 0, 0}), b.BlockMesh({s * 0.9f, s * 0.36f, 0.12f}),
         b.SlotMaterial("accent"));
}

// The post ends at 0.8 of the size and the board begins at 0.625, so the two overlap and no gap
// shows. The board's top edge comes to 1.075 of the size, slightly above it.
void Sign(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    Draw(Child("Post", root, {0, s * 0.4f, 0}), b.BlockMesh({0.15f, s * 0.8f, 0.15f}), b.SlotMaterial("trim"));
    Draw(Child("Board", root, {0, s * 0.85f, 0}), b.BlockMesh({s * 0.9f, s * 0.45f, 0.12f}), b.SlotMaterial("accent"));
}

// At a size of 4 the trunk ends at 2 and the crown spans 1.4 to 3.8, so the trunk always runs into
// the crown.
void Tree(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    Draw(Child("Trunk", root, {0, s * 0.25f, 0}), meshes::Cylinder(s * 0.08f, s * 0.5f, 10), b.SlotMaterial("trim"));
    Draw(Child("Crown", root, {0, s * 0.65f, 0}), meshes::Sphere(s * 0.3f, 14, 10), b.SlotMaterial("foliage"));
}

void Pine(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    Draw(Child("Trunk", root, {0, s * 0.15f, 0}), meshes::Cylinder(s * 0.06f, s * 0.3f, 8), b.SlotMaterial("trim"));
    for (int i = 0; i < 3; ++i) {
        // The tiers' widths shrink by 1, 0.75 and 0.5. Their middles are 0.2 of the size apart but
        // each is 0.35 high, so they overlap.
        const float k = 1.0f - 0.25f * i;
        Draw(Child("Tier", root, {0, s * (0.3f + 0.2f * i), 0}), meshes::Cone(s * 0.28f * k, s * 0.35f, 12),
             b.SlotMaterial("foliage"));
    }
}

// The width is measured between the pillars' middles: at 4 the clear opening is 3.4, and the
// lintel of 4.6 ends flush with the outer faces.
void Arch(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    const float w = piece.size.x;
    for (float side : {-0.5f, 0.5f})
        Draw(Child("Pillar", root, {side * w, s * 0.5f, 0}), b.BlockMesh({0.6f, s, 0.6f}), b.SlotMaterial("trim"));
    Draw(Child("Lintel", root, {0, s + 0.3f, 0}), b.BlockMesh({w + 0.6f, 0.6f, 0.6f}), b.SlotMaterial("accent"));
}

void Flag(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    Draw(Child("Pole", root, {0, s * 0.5f, 0}), meshes::Cylinder(0.06f, s, 8), b.SlotMaterial("trim"));
    // Half its 0.9 width to the side, so that the cloth starts at the pole's axis.
    Draw(Child("Cloth", root, {0.45f, s * 0.85f, 0}), b.BlockMesh({0.9f, s * 0.25f, 0.04f}), b.SlotMaterial("accent"));
}

/// A city block seen from the roofs: its top at the piece's place, bands of lit windows
/// under it, a cap round the roof's edge; the walls run down out of sight.
void Building(StageBuilder& b, const PieceData& piece, Transform& root) {
    const Vector3 box = piece.size;
    const auto facade = b.SlotMaterial(piece.color.empty() ? "ground" : piece.color);
    Draw(Child("Walls", root, {0, -box.y * 0.5f, 0}), b.BlockMesh(box), facade);
    Draw(Child("Cap", root, {0, 0.15f, 0}), b.BlockMesh({box.x + 0.4f, 0.5f, box.z + 0.4f}), b.SlotMaterial("trim"));
    const auto lit = Material::Make({.color = Color::FromHex(0xffe29a), .emissive = {0.55f, 0.42f, 0.18f, 1.0f}});
    for (int row = 0; row < 4; ++row) {
        // The rows stand at -1.6, -4.2, -6.8 and -9.4 whatever the height, and the lowest ends at
        // -9.9, so the walls should be about 10 high or more to back them all.
        const float y = -1.6f - 2.6f * static_cast<float>(row);
        // Sticks 0.04 out of the two walls across x and is narrower than the building along z, so
        // it shows on those walls only. The next box does the same for the other two.
        Draw(Child("Windows", root, {0, y, 0}), b.BlockMesh({box.x + 0.08f, 1.0f, box.z * 0.7f}), lit, false);
        Draw(Child("Windows", root, {0, y, 0}), b.BlockMesh({box.x * 0.7f, 1.0f, box.z + 0.08f}), lit, false);
    }
}

/// Wraps a block of the piece's size: a band each way round it and a bow on top.
void Ribbon(StageBuilder& b, const PieceData& piece, Transform& root) {
    const auto gold = Material::Make({.color = Color::FromHex(0xffd23f), .emissive = {0.2f, 0.14f, 0.0f, 1.0f}});
    // Grown by 0.03 on each side so that the bands lie just outside the wrapped block. Like Solid,
    // it is centred on its place, so block and ribbon can share one position.
    const Vector3 box = piece.size + Vector3(0.06f);
    const float band = std::min(box.x, box.z) * 0.16f;
    Draw(Child("Band", root, {0, 0, 0}), b.BlockMesh({band, box.y, box.z}), gold, false);
    Draw(Child("Band", root, {0, 0, 0}), b.BlockMesh({box.x, box.y, band}), gold, false);
    const float loop = band * 2.2f;
    for (float side : {-1.0f, 1.0f})
        Draw(Child("Bow", root, {side * loop * 0.45f, box.y * 0.5f + loop * 0.3f, 0}, {0, 0, side * 35.0f}),
             b.BlockMesh({loop, loop * 0.55f, band * 0.9f}), gold);
    Draw(Child("Knot", root, {0, box.y * 0.5f + band * 0.3f, 0}), b.BlockMesh({band * 0.8f, band * 0.7f, band * 0.8f}),
         gold);
}

/// Molten rock out of reach: a glowing slab of the piece's size, lit from within.
void Lava(StageBuilder& b, const PieceData& piece, Transform& root) {
    Draw(Child("Melt", root, {0, 0, 0}), b.BlockMesh(piece.size), Melt(b), false);
}

/// A basalt post with a glowing bowl on top.
void Brazier(StageBuilder& b, const PieceData& piece, Transform& root) {
    // Only the post's height and the places of the bowl and fire scale. The bowl's underside meets
    // the post up to a size of 5; beyond that a gap would open between them.
    const float s = piece.size.y;
    Draw(Child("Post", root, {0, s * 0.45f, 0}), b.BlockMesh({0.7f, s * 0.9f, 0.7f}), b.SlotMaterial("trim"));
    Draw(Child("Bowl", root, {0, s * 0.93f, 0}), b.BlockMesh({1.1f, 0.3f, 1.1f}), b.SlotMaterial("accent"));
    Draw(Child("Fire", root, {0, s * 0.93f + 0.3f, 0}), b.BlockMesh({0.7f, 0.35f, 0.7f}), Melt(b), false);
}

/// A far cone with a glowing crater.
void Volcano(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    const float base = std::max(piece.size.x, piece.size.z) * 0.5f;
    Draw(Child("Cone", root, {0, s * 0.5f, 0}), meshes::Cone(base, s, 8), b.SlotMaterial("trim"));
    // At 0.86 of the height the cone's radius is down to 0.14 of the base, while the block reaches
    // 0.21 to each side, so the glow shows all round.
    Draw(Child("Crater", root, {0, s * 0.86f, 0}), b.BlockMesh({base * 0.42f, 0.5f, base * 0.42f}), Melt(b), false);
}

/// A cluster of ice shards leaning out from one foot.
void Crystal(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    const auto ice = b.GlowMaterial("ice", Color::FromHex(0xbfe9ff), {0.12f, 0.22f, 0.3f, 1.0f});
    // The offsets x and z are fixed distances, tilt and turn are degrees, and k scales a shard's
    // height and part of its thickness. With a size of 3, a k of 0.7 gives a shard 2.1 high and
    // 0.38 thick.
    const struct {
        float x, z, tilt, turn, k;
    } shards[] = {{0, 0, 0, 0, 1.0f}, {0.35f, 0.1f, 24, 30, 0.7f}, {-0.3f, 0.2f, -20, -40, 0.6f}};
    for (const auto& shard : shards)
        Draw(Child("Shard", root, {shard.x, s * 0.5f * shard.k, shard.z}, {shard.tilt, shard.turn, 0}),
             b.BlockMesh({0.4f * shard.k + 0.1f, s * shard.k, 0.4f * shard.k + 0.1f}), ice);
}

/// A soft drift: two rounded white heaps, the smaller on the larger.
void Snowbank(StageBuilder& b, const PieceData& piece, Transform& root) {
    const Vector3 box = piece.size;
    // The lower heap fills 0 to 0.6 of the height and the upper one 0.5 to 1, so they overlap and
    // together come to the piece's height.
    Draw(Child("Drift", root, {0, box.y * 0.3f, 0}), b.BlockMesh({box.x, box.y * 0.6f, box.z}),
         b.SlotMaterial("ground"));
    Draw(Child("Drift", root, {box.x * 0.1f, box.y * 0.75f, 0}),
         b.BlockMesh({box.x * 0.6f, box.y * 0.5f, box.z * 0.7f}), b.SlotMaterial("ground"));
}

/// A ship's mast with a yard and a full sail, and a flag at the top.
void Mast(StageBuilder& b, const PieceData& piece, Transform& root) {
    // The height sets the mast and size.x the length of the yard. The sail hangs from 0.4 to 0.76
    // of the height, just under the yard and in front of the mast.
    const float s = piece.size.y;
    Draw(Child("Mast", root, {0, s * 0.5f, 0}), b.BlockMesh({0.45f, s, 0.45f}), b.SlotMaterial("path"));
    Draw(Child("Yard", root, {0, s * 0.78f, 0}), b.BlockMesh({piece.size.x, 0.3f, 0.3f}), b.SlotMaterial("path"));
    Draw(Child("Sail", root, {0, s * 0.58f, 0.25f}), b.BlockMesh({piece.size.x * 0.9f, s * 0.36f, 0.12f}),
         b.SlotMaterial("trim"));
    Draw(Child("Pennant", root, {0.5f, s + 0.3f, 0}), b.BlockMesh({1.0f, 0.5f, 0.05f}), b.SlotMaterial("accent"));
}

/// A round-shouldered keep of stacked blocks with battlements and a pennant.
void Tower(StageBuilder& b, const PieceData& piece, Transform& root) {
    const float s = piece.size.y;
    const float w = piece.size.x;
    Draw(Child("Keep", root, {0, s * 0.5f, 0}), b.BlockMesh({w, s, w}), b.SlotMaterial("ground"));
    Draw(Child("Walk", root, {0, s + 0.2f, 0}), b.BlockMesh({w + 0.8f, 0.4f, w + 0.8f}), b.SlotMaterial("trim"));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f * kDeg2Rad;
        for (float along : {-0.3f, 0.3f}) {
            // Places two merlons on each of four sides by turning one side's layout by a. With w =
            // 4, the first side has them at x = -1.2 and 1.2 with z = 2.2. Their height of s +
            // 0.75 sets their undersides exactly on the walk's top at s + 0.4.
            const Vector3 at{std::sin(a) * (w * 0.5f + 0.2f) + std::cos(a) * along * w, s + 0.75f,
                             std::cos(a) * (w * 0.5f + 0.2f) - std::sin(a) * along * w};
            Draw(Child("Merlon", root, at), b.BlockMesh({0.7f, 0.7f, 0.7f}), b.SlotMaterial("trim"));
        }
    }
    Draw(Child("Pole", root, {0, s + 1.6f, 0}), b.BlockMesh({0.12f, 2.4f, 0.12f}), b.SlotMaterial("trim"));
    Draw(Child("Pennant", root, {0.5f, s + 2.4f, 0}), b.BlockMesh({1.0f, 0.6f, 0.05f}), b.SlotMaterial("accent"));
}

/// An island: a grassy top over a rocky underside, floating in the distance.
void Island(StageBuilder& b, const PieceData& piece, Transform& root) {
    // Here size.y is the depth of the rock below, not the height above. The slab is 0.8 thick
    // round the piece's place, and the upturned cone hangs from its underside at -0.4.
    const float s = piece.size.y;
    Draw(Child("Top", root, {0, 0, 0}), b.BlockMesh({piece.size.x, 0.8f, piece.size.z}), b.SlotMaterial("ground"));
    Draw(Child("Rock", root, {0, -0.4f - s * 0.5f, 0}, {180, 0, 0}),
         meshes::Cone(std::min(piece.size.x, piece.size.z) * 0.5f, s, 8), b.SlotMaterial("trim"));
}

using Build = void (*)(StageBuilder& b, const PieceData& piece, Transform& root);

/// The props a stage file names in `decor`; any other name is an island.
const std::map<std::string_view, Build> kByName{
    {"sign", Sign},         {"tree", Tree},         {"pine", Pine}, {"arch", Arch},       {"flag", Flag},
    {"building", Building}, {"ribbon", Ribbon},     {"lava", Lava}, {"brazier", Brazier}, {"volcano", Volcano},
    {"crystal", Crystal},   {"snowbank", Snowbank}, {"mast", Mast}, {"tower", Tower},
};

}  // namespace props
}  // namespace

// The props only draw and add no colliders, so a decoration does not block anyone. They place
// their parts relative to this root, which already has the piece's position and rotation.
GameObject& StageBuilder::Decor(const PieceData& piece, Transform& stage) {
    GameObject& root =
        Child(piece.kind == PieceKind::Hint ? "Hint" : "Decor_" + piece.decor, stage, piece.at, piece.rotation);
    root.SetLayer(layers::kDecoration);
    props::Build build = props::Island;
    // The kind is checked before the name, so a hint gets its board whatever its decor field says.
    if (piece.kind == PieceKind::Hint) {
        build = props::HintBoard;
    } else if (const auto found = props::kByName.find(piece.decor); found != props::kByName.end()) {
        build = found->second;
    }
    build(*this, piece, root.transform());
    return root;
}

void StageBuilder::LinkPieces(const StageData& stage, const std::vector<GameObject*>& objects) {
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const PieceData& piece = stage.pieces[i];
        if (piece.kind == PieceKind::Teleporter) {
            // The link is an index into the stage's own list. It must be in range and name a
            // teleporter, since the components on both ends are dereferenced here.
            Game::Teleporter& self = *objects[i]->Get<Game::Teleporter>();
            self.SetOther(*objects[static_cast<std::size_t>(piece.link)]->Get<Game::Teleporter>());
        } else if (piece.kind == PieceKind::Planet) {
            // The planet's component is added in this pass because its two teleporters may stand
            // later in the list than the planet. The mover it is given was added when the planet
            // was built.
            GameObject& planet = *objects[i];
            // It turns about the axis through its poles, so that the teleporters on them stay put.
            planet.Add<Game::Planet>(
                {._mover = planet.Get<PhysicsMover>(),
                 ._teleporterIn = objects[static_cast<std::size_t>(piece.in)]->Get<Game::Teleporter>(),
                 ._teleporterOut = objects[static_cast<std::size_t>(piece.out)]->Get<Game::Teleporter>(),
                 ._orbitAxis = planet.transform().forward()});
        }
    }
}

}  // namespace content
