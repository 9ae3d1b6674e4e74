/*
 * Builds the arena's physical props from engine primitives: eight swords described by one table,
 * their slash and burst effects, and the ball with its trails and halo. The table's index is the
 * sword id everywhere: it names the effect templates, orders the model and effect lists handed to
 * the sword manager, and picks the cached picture. RegisterProps has to run before BuildSwords and
 * BuildBall, because both load templates it registers. After building, three small components
 * react on their own: one switches the ball's look when its target changes, one moves the swords
 * into the hand, one hides empty HUD pills.
 */
#include "content/blade_ball/BladeBallProps.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/blade_ball/BladeBallSounds.h"
#include "content/world/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_SwordManager.h"
#include "sdk/ui/Drawing.h"

namespace content::blade_ball {

using namespace engine;

namespace {

constexpr float kBallRadius = 0.5f;      // metres, as drawn
// Radius of the trigger sphere, kept apart from the drawn radius so that touch can be tuned
// without changing the look: contact starts 0.05 m outside the visible surface.
constexpr float kBallReach = 0.55f;      // metres, as it touches: a hair beyond the look
// Has to outlast the longest particle of both effects. A slash spark lives up to 0.32 s and a
// burst spark up to 0.8 s, so 1.2 s lets each fade out; a particle lifetime above that would be
// cut short.
constexpr float kEffectLifetime = 1.2f;  // seconds an effect lives

const Color kBallPlain = Color::FromHex(0xE9F6FF);
const Color kBallGlowPlain = Color::FromHex(0x2C8CFF);
const Color kBallWarning = Color::FromHex(0xFF3B30);

// Scales the colour channels but sets alpha to 1, whatever the input's alpha. It makes emissive
// colours: white at 0.35 becomes a 0.35 grey glow.
Color Dim(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

/// One sword's look: its blade and the colour its slash and burst take.
struct SwordLook {
    const char* name;
    float length;  // metres of blade
    float width;
    Color blade;
    Color guard;
    // Also lights the blade, dimmed to 0.35, and tints the discs behind the sword's picture.
    Color glow;
};

// Id 0 is the starter; ids 1 to 7 are offered before a match.
const SwordLook kSwords[kSwordCount] = {
    {"Trainer", 0.85f, 0.09f, Color::FromHex(0xD8DEE9), Color::FromHex(0x8A5A2B), Color::FromHex(0xFFFFFF)},
    {"Ember", 0.95f, 0.11f, Color::FromHex(0xFF7A1A), Color::FromHex(0x3B2A2A), Color::FromHex(0xFFB347)},
    {"Frostbite", 1.0f, 0.10f, Color::FromHex(0x8FE3FF), Color::FromHex(0x2D5DA8), Color::FromHex(0xBDF3FF)},
    {"Venom", 0.9f, 0.12f, Color::FromHex(0x5BE35B), Color::FromHex(0x2B3B1F), Color::FromHex(0xB6FF6B)},
    {"Royal", 1.05f, 0.10f, Color::FromHex(0xFFD447), Color::FromHex(0x7A2FBF), Color::FromHex(0xFFF1A6)},
    {"Void", 1.1f, 0.13f, Color::FromHex(0x6E3BFF), Color::FromHex(0x141414), Color::FromHex(0xC59BFF)},
    {"Candy", 0.9f, 0.14f, Color::FromHex(0xFF6FB5), Color::FromHex(0xFFFFFF), Color::FromHex(0xFFB3DA)},
    {"Storm", 1.15f, 0.09f, Color::FromHex(0x4FF0E0), Color::FromHex(0x1F3A5F), Color::FromHex(0xE0FFFF)},
};

// The registering loop and BuildSwords both go through these two helpers, so the names match: id 3
// gives "BladeBall/Slash3" and "BladeBall/Burst3".
std::string SlashKey(int id) { return fmt::format("BladeBall/Slash{}", id); }
std::string BurstKey(int id) { return fmt::format("BladeBall/Burst{}", id); }

// --- Effects ---------------------------------------------------------------------------------

/// A crescent of sparks swept in front of the fighter.
void BuildSlash(GameObject& root, const SwordLook& look) {
    // With a zero emission rate, the 26 sparks of the burst at time 0 are the whole effect. They
    // are simulated in world space, so a slash stays where it was swung while the fighter runs on.
    root.Add<ParticleSystem>({._duration = 0.3f,
                              ._loop = false,
                              ._emissionRate = 0.0f,
                              ._bursts = {{0.0f, 26}},
                              ._lifetime = {0.18f, 0.32f},
                              ._speed = {5.0f, 8.0f},
                              ._size = {0.16f, 0.3f},
                              ._colorOverLife = {look.glow, look.blade.WithAlpha(0.0f)},
                              ._drag = 3.0f,
                              ._shape = ParticleShape::Cone,
                              ._shapeRadius = 0.4f,
                              ._shapeAngle = 70.0f,
                              ._worldSpace = true});
    root.transform().SetLocalRotation(Euler(90, 0, 0));  // the cone opens forward
    Destroy(root, kEffectLifetime);
}

/// A ring of the sword's colour bursting out where the ball was struck or a fighter fell.
void BuildBurst(GameObject& root, const SwordLook& look) {
    root.Add<ParticleSystem>({._duration = 0.5f,
                              ._loop = false,
                              ._emissionRate = 0.0f,
                              ._bursts = {{0.0f, 60}},
                              ._lifetime = {0.4f, 0.8f},
                              ._speed = {4.0f, 11.0f},
                              ._size = {0.3f, 0.6f},
                              ._colorOverLife = {look.glow, look.blade.WithAlpha(0.0f)},
                              ._gravity = {0.0f, -4.0f, 0.0f},
                              ._drag = 2.0f,
                              ._shape = ParticleShape::Sphere,
                              ._shapeRadius = 0.3f});
    // The boom belongs to the burst itself, so code that spawns one needs no sound call of its
    // own. If the sound can't be loaded, the burst stays silent.
    if (auto* boom = GetAssets().Load<LFramework::AudioConfig>(kSfxBoom)) LFramework::AudioManager::Play(*boom);
    Destroy(root, kEffectLifetime);
}

// --- Swords ----------------------------------------------------------------------------------

void Draw(GameObject& object, std::shared_ptr<Mesh> mesh, const Color& color, const Color& glow = {0, 0, 0, 1}) {
    object.Add<MeshFilter>({._mesh = std::move(mesh)});
    object.Add<MeshRenderer>({._material = Material::Make({.color = color, .emissive = glow}), ._castShadows = false});
}

// Assembles a sword along its local +Z with the grip at the origin, so the holder's origin is
// where the fist closes. The guard sits at 0.12 and the blade starts at 0.15. For the 0.85 m
// Trainer the blade's centre is at 0.15 + 0.425 = 0.575 and the tip at 1.0. SwordGrip's rotation
// relies on this axis.
GameObject& SwordModel(Transform& parent, const SwordLook& look) {
    GameObject& sword = GameObject::Create(look.name, &parent);
    GameObject& grip = GameObject::Create("Grip", &sword.transform());
    grip.transform().SetLocalRotation(Euler(90, 0, 0));
    Draw(grip, meshes::Cylinder(0.035f, 0.22f, 8), look.guard);
    GameObject& guard = GameObject::Create("Guard", &sword.transform());
    guard.transform().SetLocalPosition({0, 0, 0.12f});
    Draw(guard, meshes::BevelledBox({look.width * 2.6f, 0.06f, 0.06f}, 0.02f), look.guard);
    GameObject& blade = GameObject::Create("Blade", &sword.transform());
    blade.transform().SetLocalPosition({0, 0, 0.15f + look.length * 0.5f});
    Draw(blade, meshes::BevelledBox({look.width, 0.025f, look.length}, 0.012f), look.blade, Dim(look.glow, 0.35f));
    GameObject& tip = GameObject::Create("Tip", &sword.transform());
    tip.transform().SetLocalPosition({0, 0, 0.15f + look.length});
    tip.transform().SetLocalRotation(Euler(90, 0, 0));
    // Four sides make the cone a pyramid, closer to the flat blade than a round point. Its size
    // follows the blade's width, so wide swords get longer tips.
    Draw(tip, meshes::Cone(look.width * 0.55f, look.width * 1.4f, 4), look.blade, Dim(look.glow, 0.35f));
    return sword;
}

// Depth-first search below `from`, which is not tested itself. A child is checked before its own
// descendants, and the first match in child order wins; null means no such name.
Transform* FindDeep(Transform& from, std::string_view name) {
    for (Transform* child : from.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

/// The swords' pictures, kept for the launch: every match's weapon offer asks for all of them, and
/// each picture drawn is a texture in the UI batch.
struct SwordPictures {
    std::array<std::optional<Sprite>, kSwordCount> sprites;
};

Sprite DrawSword(const SwordLook& look) {
    Quoril::Drawing d(160, 160);
    const Color ink = Color::FromHex(0x1B2C5C);
    d.Circle({80, 80}, 70, look.glow.WithAlpha(0.35f));
    d.Circle({80, 80}, 52, look.glow.WithAlpha(0.25f));
    // The blade runs from the lower left to the upper right; its length shows as drawn.
    const float reach = 50.0f + 40.0f * look.length;
    const float w = 70.0f * look.width;
    const Vector2 base{58, 102};
    const Vector2 tip{base.x + reach * 0.707f, base.y - reach * 0.707f};
    // Half the blade's width, at right angles to its direction: the blade runs along (1, -1), this
    // along (1, 1).
    const Vector2 side{w * 0.707f, w * 0.707f};
    // Later shapes cover earlier ones, so the ink comes first. It is slightly wider than the blade
    // and its tip is shifted by (3, 3), which leaves a dark edge showing.
    d.Polygon({base - side - Vector2(2, 2), base + side + Vector2(2, 2), tip + Vector2(3, 3)}, ink);
    d.Polygon({base - side, base + side, tip}, look.blade);
    // A narrow strip, 30% of the blade's width and 45% of the way to white, reads as the shine
    // along the middle.
    d.Polygon({base - side * 0.3f, base + side * 0.3f, tip}, Color::Lerp(look.blade, Color{1, 1, 1, 1}, 0.45f));
    d.Polygon({{base.x - 22, base.y - 22},
               {base.x - 16, base.y - 28},
               {base.x + 28, base.y + 16},
               {base.x + 22, base.y + 22}},
              look.guard);
    d.Polygon(
        {{base.x - 4, base.y + 4}, {base.x + 4, base.y - 4}, {base.x - 22, base.y + 30}, {base.x - 30, base.y + 22}},
        Color::Lerp(look.guard, ink, 0.3f));
    d.Circle({base.x - 28, base.y + 28}, 7, look.guard);
    return d.ToSprite();
}

}  // namespace

// Draws a picture the first time its id is asked for and returns the stored one afterwards. Ids
// out of range are clamped, so -1 gives the starter and 12 gives sword 7.
engine::Sprite SwordPicture(int id) {
    const int index = std::clamp(id, 0, kSwordCount - 1);
    auto& slot = AppStore<SwordPictures>().sprites[static_cast<std::size_t>(index)];
    if (!slot) slot = DrawSword(kSwords[index]);
    return *slot;
}

std::string SwordName(int id) { return kSwords[std::clamp(id, 0, kSwordCount - 1)].name; }

void RegisterProps(Assets& assets) {
    RegisterSounds(assets);
    for (int id = 0; id < kSwordCount; ++id) {
        // The builders below keep a reference to this table entry and run after the loop has
        // ended. That works because the table is static; a local copy of the entry would be gone
        // by then.
        const SwordLook& look = kSwords[id];
        assets.RegisterTemplate(SlashKey(id), [&look](GameObject& root) { BuildSlash(root, look); });
        assets.RegisterTemplate(BurstKey(id), [&look](GameObject& root) { BuildBurst(root, look); });
    }
}

// Hangs the eight models under one holder, so moving the holder into the hand moves them together.
// The three lists are filled in the same pass and must stay parallel: index i is sword i's model,
// slash and burst.
Game::BladeBall_SwordManager& BuildSwords(GameObject& avatar) {
    GameObject& holder = GameObject::Create("Swords", &avatar.transform());
    holder.transform().SetLocalPosition({0.4f, 1.0f, 0.2f});  // until the hand is found
    Game::BladeBall_SwordManager::Fields fields;
    Assets& assets = GetAssets();
    for (int id = 0; id < kSwordCount; ++id) {
        GameObject& model = SwordModel(holder.transform(), kSwords[id]);
        // The starter is the one sword visible at first; the others exist but are inactive.
        model.SetActive(id == 0);
        fields.swordModels.emplace_back(&model);
        fields._slashVfx.emplace_back(assets.Load<Template>(SlashKey(id)));
        fields._explosionVfx.emplace_back(assets.Load<Template>(BurstKey(id)));
    }
    holder.Add<SwordGrip>();
    return holder.Add<Game::BladeBall_SwordManager>(std::move(fields));
}

Game::BladeBall_Ball& BuildBall(Transform& parent) {
    GameObject& ball = GameObject::Create("Ball", &parent);
    ball.SetTag("BladeBall_Ball");
    ball.transform().SetPosition({0, 1, 0});
    auto plain = Material::Make({.color = kBallPlain, .emissive = Dim(kBallGlowPlain, 0.55f)});
    auto warning = Material::Make({.color = kBallWarning, .emissive = Dim(kBallWarning, 0.8f)});
    ball.Add<MeshFilter>({._mesh = meshes::Sphere(kBallRadius, 20, 14)});
    auto& look = ball.Add<MeshRenderer>({._material = plain});
    // Kinematic and without gravity, so physics forces don't move the ball. The ball component
    // below is given this body.
    auto& body = ball.Add<Rigidbody>({._isKinematic = true, ._useGravity = false});
    body.SetFreezeRotation(true);
    // A trigger reports overlaps without pushing, so the ball doesn't shove what it touches.
    ball.Add<SphereCollider>({._isTrigger = true, ._radius = kBallReach});

    // Both trails exist from the start and differ in colour and rate. The warning trail begins at
    // rate 0, and BallWarning later swaps the rates.
    auto trail = [&](const char* name, Color color, float rate) -> ParticleSystem& {
        GameObject& t = GameObject::Create(name, &ball.transform());
        auto fields = particles::Trail(color);
        fields._emissionRate = rate;
        fields._size = {0.6f, 0.8f};
        fields._lifetime = {0.25f, 0.4f};
        return t.Add<ParticleSystem>(std::move(fields));
    };
    ParticleSystem& plainTrail = trail("TrailPlain", kBallGlowPlain, 90.0f);
    ParticleSystem& warningTrail = trail("TrailWarning", kBallWarning, 0.0f);
    // A see-through shell of radius 0.675 m around the ball. It has no collider, so it doesn't
    // change the ball's reach.
    GameObject& halo = GameObject::Create("Halo", &ball.transform());
    halo.Add<MeshFilter>({._mesh = meshes::Sphere(kBallRadius * 1.35f, 16, 10)});
    halo.Add<MeshRenderer>({._material = Material::Make({.color = kBallWarning.WithAlpha(0.28f),
                                                         .emissive = Dim(kBallWarning, 0.6f),
                                                         .blend = BlendMode::Transparent,
                                                         .unlit = true}),
                            ._castShadows = false});
    halo.SetActive(false);

    // The two materials are the ones created above, so the renderer starts with the default one.
    // The turning circle's radius is speed over turn rate, 18.75 m/s over about 22.5 rad/s;
    // raising _baseSpeed without _baseRotateSpeed widens it.
    auto& rules = ball.Add<Game::BladeBall_Ball>({._rb = &body,
                                                  ._renderer = &look,
                                                  ._explosionPrefab = GetAssets().Load<Template>(BurstKey(0)),
                                                  ._baseSpeed = 15.0f,
                                                  // Tight enough that the widest turn of a round
                                                  // (speed 18.75 m/s, turn 1290 degrees/s) is 0.83 m,
                                                  // inside the ball's reach of a fighter: nobody can
                                                  // stand in a circle the ball cannot close.
                                                  ._baseRotateSpeed = 860.0f,
                                                  ._deviationAmount = 14.0f,
                                                  ._defaultMat = plain,
                                                  ._targetMat = warning});
    // Added after the ball component, which BallWarning::Awake looks up on this same object;
    // without it there is nothing to subscribe to and the ball would never change its trail.
    ball.Add<BallWarning>(BallWarning::Fields{
        ._plainTrail = &plainTrail, ._warningTrail = &warningTrail, ._halo = &halo, ._sfxWarning = Sound(kSfxWarning)});
    return rules;
}

void BallWarning::Awake() {
    if (auto* ball = gameObject().Get<Game::BladeBall_Ball>()) ball->eventTargetLook.Add(this, &BallWarning::OnLook);
}

void BallWarning::OnLook(bool warning) {
    // Changing the rate, not the active state, lets particles already in the air fade out. The 90
    // repeats the plain trail's rate from BuildBall, so change both together.
    if (_plainTrail) _plainTrail->SetEmissionRate(warning ? 0.0f : 90.0f);
    if (_warningTrail) _warningTrail->SetEmissionRate(warning ? 120.0f : 0.0f);
    if (_halo) _halo->SetActive(warning);
    // Beeps only on the change from calm to warning. The calls true, true, false, true give two
    // beeps, not three.
    if (warning && !_warning && _sfxWarning) LFramework::AudioManager::Play(*_sfxWarning);
    _warning = warning;
}

void SwordGrip::LateUpdate() {
    // Once the hand is found the work is done, and later frames stop here.
    if (_hand) return;
    Transform* avatar = transform().parent();
    if (avatar == nullptr) return;
    // The skin's bones may not be there yet when the swords are built, so the search repeats each
    // frame until "HandR" turns up. Until then the holder stays at its starting offset beside the
    // body.
    Transform* hand = FindDeep(*avatar, "HandR");
    if (hand == nullptr) return;
    _hand = hand;
    // The old offset is of no use in the hand's space, so the next line replaces position and
    // rotation together.
    transform().SetParent(hand, false);
    transform().SetLocalPositionAndRotation({0.0f, -0.08f, 0.0f}, Euler(-90, 0, 0));  // blade out of the fist
}

void PillWhileText::LateUpdate() {
    if (!_label) return;
    // An int, not a bool, so that it differs from the initial -1 and the first frame applies the
    // state either way.
    const int shown = _label->text().empty() ? 0 : 1;
    if (shown == _shown) return;
    _shown = shown;
    // Switches the siblings of the label, not the pill itself, so this component keeps running and
    // can show them again. The label has to be a direct child: if it were nested deeper, its
    // branch would be switched off with the rest.
    for (Transform* child : transform().children())
        if (&child->gameObject() != &_label->gameObject()) child->gameObject().SetActive(shown == 1);
}

}  // namespace content::blade_ball
