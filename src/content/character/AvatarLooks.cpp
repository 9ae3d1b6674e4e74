/*
 * Dresses the twelve skins. A table of looks pairs a name, a palette, a head shell and a face
 * style with one dressing function, and that function hangs the skin's hat, ears, tail or gear on
 * the joints of a rig. The dressing functions share one signature, so a row can hold whichever it
 * needs. They get their meshes from the kit by name, place them relative to the head shell or a
 * joint, and colour them from the palette or with fixed colours. They keep no state of their own;
 * callers reach the constant table through a span.
 */
#include "content/character/AvatarLooks.h"

#include <array>

#include "content/character/AvatarKit.h"
#include "content/character/SmoothMeshes.h"
#include "engine/core/GameObject.h"

namespace content::avatar {

using namespace engine;

namespace {

// The point of the head shell straight up. Headgear is offset from here and not from a fixed
// height, so it moves with the shell when a look brings its own head shape.
Vector3 Top(const Rig& rig) { return rig.shell.Surface({0.0f, 1.0f, 0.0f}); }

/// A peaked cap, peak to the front.
void Cap(Rig& rig, Kit& kit, const Palette& p) {
    auto crown = kit.Mesh("capCrown", [] { return smooth::Blob({0.315f, 0.17f, 0.315f}, 0.9f); });
    auto peak = kit.Mesh("capPeak", [] { return smooth::Blob({0.2f, 0.025f, 0.16f}, 0.6f); });
    auto button = kit.Mesh("capButton", [] { return smooth::Sphere(0.04f); });
    const Vector3 top = Top(rig);
    // Crown, peak and button measure from the same top point, so the cap holds together on a
    // taller or flatter head. The crown's centre lies 0.1 below that point, which sinks the head
    // into it.
    Piece(*rig.head, "CapCrown", crown, kit.Paint(p.accent), top - Vector3(0, 0.1f, 0));
    Piece(*rig.head, "CapPeak", peak, kit.Paint(p.accent), top + Vector3(0, -0.14f, 0.28f), Euler(-8, 0, 0));
    Piece(*rig.head, "CapButton", button, kit.Paint(0xffffff), top + Vector3(0, 0.06f, 0));
}

void BunnyEars(Rig& rig, Kit& kit, const Palette& p) {
    auto ear = kit.Mesh("bunnyEar", [] { return smooth::Blob({0.08f, 0.26f, 0.05f}); });
    auto inner = kit.Mesh("bunnyEarInner", [] { return smooth::Blob({0.045f, 0.19f, 0.02f}); });
    auto tail = kit.Mesh("bunnyTail", [] { return smooth::Sphere(0.11f); });
    const Vector3 top = Top(rig);
    // Running side through -1 and 1 mirrors the pair. Both the x offset and the roll carry the
    // sign: one ear stands at x -0.12 with a roll of 12 degrees, the other at 0.12 with -12.
    // Without the sign in the roll, both ears would lean the same way.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& e = Piece(*rig.head, "Ear", ear, kit.Paint(p.skin), top + Vector3(side * 0.12f, 0.2f, -0.02f),
                              Euler(-6, 0, side * -12));
        // A child of the ear and not of the head, so the ear's tilt carries it along; the 0.04 in
        // Z brings it out at the ear's front.
        Piece(e.transform(), "Inner", inner, kit.Paint(p.accent), {0, -0.01f, 0.04f});
    }
    // Hung on the hips, so turning the head leaves the tail where it is.
    Piece(*rig.hips, "Tail", tail, kit.Paint(p.skin), {0, 0.02f, -0.2f});
}

void CatEarsAndTail(Rig& rig, Kit& kit, const Palette& p) {
    auto ear = kit.Mesh("catEar", [] { return smooth::Cone(0.11f, 0.2f, 16); });
    auto tail = kit.Mesh("catTail", [] { return smooth::Capsule(0.05f, 0.3f); });
    const Vector3 top = Top(rig);
    for (float side : {-1.0f, 1.0f}) {
        // The ears start 0.08 below the top because the rounded head has already fallen away 0.18
        // to the side.
        Piece(*rig.head, "Ear", ear, kit.Paint(p.skin), top + Vector3(side * 0.18f, -0.08f, 0.0f),
              Euler(0, 0, side * -28));
    }
    // The tail curls up in three links, each tipped a little further.
    Transform* link = rig.hips;
    // The first offset is measured from the hips, towards the back; later ones are measured from
    // the previous joint.
    Vector3 at{0, 0.0f, -0.2f};
    for (int i = 0; i < 3; ++i) {
        GameObject& j = Joint(*link, "Tail", at);
        // The joints are nested, so these turns about X add up: relative to the hips the links
        // stand at -70, -98 and -126 degrees.
        j.transform().SetLocalRotation(Euler(i == 0 ? -70.0f : -28.0f, 0, 0));
        // The mesh is centred 0.13 along its joint and the next joint starts at 0.24, so
        // neighbouring links overlap and leave no gap. The last link, i == 2, takes the accent
        // colour as the tail's tip.
        Piece(j.transform(), "Link", tail, kit.Paint(i == 2 ? p.accent : p.skin), {0, 0.13f, 0});
        link = &j.transform();
        at = {0, 0.24f, 0};
    }
}

void KnightHelmet(Rig& rig, Kit& kit, const Palette& p) {
    auto helmet = kit.Mesh("helmet", [] { return smooth::Blob({0.335f, 0.33f, 0.335f}, 0.8f, 32, 20); });
    auto slit = kit.Mesh("visorSlit", [] { return smooth::Blob({0.22f, 0.03f, 0.05f}, 0.4f); });
    auto plume = kit.Mesh("plume", [] { return smooth::Blob({0.06f, 0.16f, 0.2f}); });
    // The helmet goes round the whole head, so it is placed from the shell's centre and not from
    // its top. The slit uses the same centre, pushed 0.31 forward to show on the front.
    Piece(*rig.head, "Helmet", helmet, kit.Paint(0xd5dde6), rig.shell.centre + Vector3(0, 0.02f, 0));
    Piece(*rig.head, "Slit", slit, kit.Paint(0x1d2030), rig.shell.centre + Vector3(0, 0.05f, 0.31f));
    Piece(*rig.head, "Plume", plume, kit.Paint(p.accent), Top(rig) + Vector3(0, 0.13f, -0.05f), Euler(-15, 0, 0));
}

void FrogEyes(Rig& rig, Kit& kit, const Palette& p) {
    auto bulb = kit.Mesh("frogBulb", [] { return smooth::Sphere(0.11f); });
    auto pupil = kit.Mesh("frogPupil", [] { return smooth::Blob({0.05f, 0.06f, 0.03f}); });
    auto shine = kit.Mesh("eyeShine", [] { return smooth::Sphere(0.017f, 10, 6); });
    for (float side : {-1.0f, 1.0f}) {
        // A direction, not a position: mostly up, a little outwards and forwards. The bulbs
        // therefore rest on the shell whatever shape the look gives it.
        const Vector3 at = rig.shell.Surface({side * 0.5f, 0.8f, 0.3f});
        GameObject& b = Piece(*rig.head, "Bulb", bulb, kit.Paint(p.skin), at);
        // Bulb, pupil and shine are nested, so their offsets add up: the shine ends 0.09 + 0.022 =
        // 0.112 in front of the bulb's centre. Its x offset does not carry side, so both eyes
        // catch the light on the same side.
        GameObject& e = Piece(b.transform(), "Pupil", pupil, kit.Paint(p.eyes), {0, 0.02f, 0.09f});
        Piece(e.transform(), "Shine", shine, kit.Paint(0xffffff), {0.016f, 0.026f, 0.022f});
    }
}

void RobotBits(Rig& rig, Kit& kit, const Palette& p) {
    auto stalk = kit.Mesh("antenna", [] { return smooth::Cylinder(0.018f, 0.22f, 10); });
    auto bulb = kit.Mesh("antennaBulb", [] { return smooth::Sphere(0.055f); });
    auto bolt = kit.Mesh("earBolt", [] { return smooth::Cylinder(0.07f, 0.08f, 16); });
    auto panel = kit.Mesh("chestPanel", [] { return smooth::Blob({0.14f, 0.09f, 0.02f}, 0.3f); });
    const Vector3 top = Top(rig);
    Piece(*rig.head, "Antenna", stalk, kit.Paint(0x6b7785), top + Vector3(0, 0.1f, 0));
    // The stalk is 0.22 long and centred 0.1 above the top, so it ends at 0.21. The lamp, centred
    // at 0.24 with a radius of 0.055, covers that end.
    Piece(*rig.head, "Lamp", bulb, kit.Glow(p.accent, 0.9f), top + Vector3(0, 0.24f, 0));
    for (float side : {-1.0f, 1.0f}) {
        // A cylinder stands upright unless turned, as the antenna does; 90 degrees of roll lays it
        // sideways so the bolt sticks out of the head. Both its ends look alike, so the roll needs
        // no sign.
        Piece(*rig.head, "Bolt", bolt, kit.Paint(p.accent), rig.shell.Surface({side, 0, 0}), Euler(0, 0, 90));
    }
    Piece(*rig.torso, "Panel", panel, kit.Glow(0x4de1ff, 0.5f), {0, 0.24f, 0.205f});
}

void WizardHat(Rig& rig, Kit& kit, const Palette& p) {
    auto brim = kit.Mesh("wizardBrim", [] { return smooth::Blob({0.46f, 0.03f, 0.46f}, 0.8f); });
    auto cone = kit.Mesh("wizardCone", [] { return smooth::Cone(0.27f, 0.62f, 28, 0.02f); });
    auto star = kit.Mesh("star", [] { return smooth::Sphere(0.04f, 12, 8); });
    auto beard = kit.Mesh("wizardBeard", [] { return smooth::Blob({0.2f, 0.2f, 0.1f}, 0.9f); });
    const Vector3 top = Top(rig);
    Piece(*rig.head, "Brim", brim, kit.Paint(p.accent), top - Vector3(0, 0.1f, 0));
    // The cone shares the brim's anchor, so it rises from the brim although it alone is tilted.
    GameObject& c = Piece(*rig.head, "Cone", cone, kit.Paint(p.accent), top - Vector3(0, 0.1f, 0), Euler(-10, 0, 6));
    // The stars are children of the cone and lean with it. The higher one stands closer to the
    // axis, about 0.15 against 0.22, following the taper, so a change to the cone's radius or
    // height needs new offsets here.
    Piece(c.transform(), "Star", star, kit.Glow(0xffe066, 0.8f), {0.1f, 0.2f, 0.2f});
    Piece(c.transform(), "Star", star, kit.Glow(0xffe066, 0.8f), {-0.1f, 0.38f, 0.11f});
    Piece(*rig.head, "Beard", beard, kit.Paint(0xf4f1ea), rig.shell.Surface({0, -0.55f, 1}) + Vector3(0, -0.08f, 0));
}

void DinoSpikes(Rig& rig, Kit& kit, const Palette& p) {
    auto spike = kit.Mesh("dinoSpike", [] { return smooth::Cone(0.07f, 0.14f, 12); });
    auto tail = kit.Mesh("dinoTail", [] { return smooth::Cone(0.15f, 0.55f, 20, 0.03f); });
    // The crest runs from the crown down the back of the head. The directions are (0, 1, -0.4),
    // (0, 0.5, -0.8) and (0, 0, -1.2) and the tilts -35, -65 and -95 degrees, so the spikes turn
    // with the curve they stand on.
    for (int i = 0; i < 3; ++i) {
        const Vector3 at =
            rig.shell.Surface({0, 1.0f - 0.5f * static_cast<float>(i), -0.4f - 0.4f * static_cast<float>(i)});
        Piece(*rig.head, "Spike", spike, kit.Paint(p.accent), at - Vector3(0, 0.02f, 0),
              Euler(-35.0f - 30.0f * static_cast<float>(i), 0, 0));
    }
    // The row goes on down the back at heights 0.36, 0.23 and 0.1. These spikes belong to the
    // torso, so they stay put when the head turns.
    for (int i = 0; i < 3; ++i) {
        Piece(*rig.torso, "Spike", spike, kit.Paint(p.accent), {0, 0.36f - 0.13f * static_cast<float>(i), -0.2f},
              Euler(-90, 0, 0));
    }
    Piece(*rig.hips, "Tail", tail, kit.Paint(p.skin), {0, 0.0f, -0.14f}, Euler(-105, 0, 0));
}

void BearEars(Rig& rig, Kit& kit, const Palette& p) {
    auto ear = kit.Mesh("bearEar", [] { return smooth::Blob({0.1f, 0.1f, 0.05f}); });
    auto inner = kit.Mesh("bearEarInner", [] { return smooth::Blob({0.055f, 0.055f, 0.02f}); });
    auto snout = kit.Mesh("snout", [] { return smooth::Blob({0.12f, 0.085f, 0.07f}); });
    auto nose = kit.Mesh("nose", [] { return smooth::Blob({0.045f, 0.03f, 0.025f}); });
    for (float side : {-1.0f, 1.0f}) {
        GameObject& e = Piece(*rig.head, "Ear", ear, kit.Paint(p.skin), rig.shell.Surface({side * 0.65f, 0.8f, 0.0f}));
        Piece(e.transform(), "Inner", inner, kit.Paint(p.accent), {0, 0, 0.04f});
    }
    // Snout and nose share this point. The snout is sunk 0.03 into the face and the nose set 0.035
    // out, so the nose sits 0.065 ahead of the snout's centre; moving one alone can bury the nose
    // or leave it floating.
    const Vector3 at = rig.shell.Surface({0, -0.3f, 1});
    Piece(*rig.head, "Snout", snout, kit.Paint(p.accent), at - Vector3(0, 0, 0.03f));
    Piece(*rig.head, "Nose", nose, kit.Paint(0x3a2722), at + Vector3(0, 0.05f, 0.035f));
}

void AstroHelmet(Rig& rig, Kit& kit, const Palette& p) {
    auto dome = kit.Mesh("dome", [] { return smooth::Sphere(0.4f, 32, 20); });
    auto collar = kit.Mesh("collar", [] { return smooth::Cylinder(0.28f, 0.08f, 28); });
    auto pack = kit.Mesh("lifePack", [] { return smooth::Blob({0.22f, 0.22f, 0.1f}, 0.4f); });
    auto lamp = kit.Mesh("lamp", [] { return smooth::Sphere(0.035f); });
    // Glass and not paint: the dome goes right round the head, and an opaque one would hide the
    // face.
    Piece(*rig.head, "Dome", dome, kit.Glass(0xc9ecff, 0.32f), rig.shell.centre + Vector3(0, 0.02f, 0));
    Piece(*rig.head, "Collar", collar, kit.Paint(p.accent), {0, -0.04f, 0});
    Piece(*rig.torso, "LifePack", pack, kit.Paint(0xe7ecf2), {0, 0.22f, -0.27f});
    Piece(*rig.torso, "Lamp", lamp, kit.Glow(0xff4d6d, 1.0f), {-0.12f, 0.3f, 0.2f});
    Piece(*rig.torso, "Lamp", lamp, kit.Glow(0x52ff8f, 1.0f), {-0.03f, 0.3f, 0.205f});
}

void PirateHat(Rig& rig, Kit& kit, const Palette& p) {
    auto brim = kit.Mesh("tricorn", [] { return smooth::Blob({0.42f, 0.06f, 0.3f}, 0.7f); });
    auto crown = kit.Mesh("tricornCrown", [] { return smooth::Blob({0.27f, 0.14f, 0.25f}, 0.8f); });
    auto badge = kit.Mesh("badge", [] { return smooth::Sphere(0.05f); });
    auto patch = kit.Mesh("eyePatch", [] { return smooth::Blob({0.07f, 0.065f, 0.02f}); });
    auto strap = kit.Mesh("patchStrap", [] { return smooth::TorusArc(0.305f, 0.012f, 360.0f, 40, 6); });
    const Vector3 top = Top(rig);
    Piece(*rig.head, "Crown", crown, kit.Paint(0x23202a), top - Vector3(0, 0.06f, 0));
    Piece(*rig.head, "Brim", brim, kit.Paint(0x23202a), top - Vector3(0, 0.08f, 0), Euler(-10, 0, 0));
    Piece(*rig.head, "Badge", badge, kit.Paint(0xffffff), top + Vector3(0, 0.0f, 0.25f));
    const Vector3 eye = rig.shell.Surface({-0.34f, 0.12f, 0.93f});
    // The patch is thin along Z, so it is turned to look along the line from the shell's centre
    // through the eye point. That lays it flat on the curved head.
    Piece(*rig.head, "Patch", patch, kit.Paint(0x23202a), eye, LookRotation(Normalize(eye - rig.shell.centre)));
    Piece(*rig.head, "Strap", strap, kit.Paint(0x23202a), rig.shell.centre + Vector3(0, 0.07f, 0), Euler(0, 90, -28));
    Piece(*rig.torso, "Sash",
          kit.Mesh("sash",
                   [] {
                       return smooth::Blob({0.305f, 0.04f, 0.215f}, 0.5f);
                   }),
          kit.Paint(p.accent), {0, 0.1f, 0}, Euler(0, 0, 18));
}

void VikingHelmet(Rig& rig, Kit& kit, const Palette& p) {
    auto cap = kit.Mesh("vikingCap", [] { return smooth::Blob({0.32f, 0.2f, 0.32f}, 0.9f); });
    auto band = kit.Mesh("vikingBand", [] { return smooth::Cylinder(0.315f, 0.06f, 32); });
    auto horn = kit.Mesh("horn", [] { return smooth::Cone(0.075f, 0.3f, 16); });
    auto beard = kit.Mesh("vikingBeard", [] { return smooth::Blob({0.24f, 0.16f, 0.12f}, 0.8f); });
    const Vector3 top = Top(rig);
    Piece(*rig.head, "Cap", cap, kit.Paint(0xa9b4bf), top - Vector3(0, 0.14f, 0));
    Piece(*rig.head, "Band", band, kit.Paint(p.accent), rig.shell.centre + Vector3(0, 0.1f, 0));
    for (float side : {-1.0f, 1.0f}) {
        // The root is pulled 0.04 back towards the middle, which sinks it into the cap. Anchor,
        // inset and roll all carry side, so the horns mirror each other.
        Piece(*rig.head, "Horn", horn, kit.Paint(0xfff3d6),
              rig.shell.Surface({side, 0.45f, 0}) - Vector3(side * 0.04f, 0, 0), Euler(0, 0, side * -62));
    }
    Piece(*rig.head, "Beard", beard, kit.Paint(0xe0772f),
          rig.shell.Surface({0, -0.6f, 1}) + Vector3(0, -0.03f, -0.04f));
}

// Row order matters to callers, since the first row is the starting skin. Names become asset
// paths, so they must differ from one another. A palette entry left out, such as the knight's
// skin, keeps the default of Palette, and an empty third field keeps the default shell; frog,
// robot and dino bring their own. The count is part of the type: adding a row means raising the
// 12, and too few rows would leave empty looks at the end.
const std::array<Look, 12> kLooks{{
    {"Skin_Sunny",
     {.shirt = 0xffc93c, .pants = 0x3d7fd9, .shoes = 0xf25f5c, .accent = 0xe63946},
     {},
     FaceStyle::Smile,
     Cap},
    {"Skin_Bunny",
     {.skin = 0xfff7f3, .shirt = 0xff9ebb, .pants = 0xffffff, .shoes = 0xff6f91, .accent = 0xffb3c8},
     {},
     FaceStyle::Smile,
     BunnyEars},
    {"Skin_Kitty",
     {.skin = 0xffa94d, .shirt = 0x7b5cff, .pants = 0x2f2a5a, .shoes = 0xffffff, .accent = 0xfff0dc},
     {},
     FaceStyle::Grin,
     CatEarsAndTail},
    {"Skin_Knight",
     {.shirt = 0xb8c4d0, .pants = 0x5d6b7a, .shoes = 0x3e4652, .accent = 0xe63946},
     {},
     FaceStyle::Visor,
     KnightHelmet},
    {"Skin_Frog",
     {.skin = 0x6ed36a, .shirt = 0xffd23f, .pants = 0x2e9e5b, .shoes = 0xff8c42, .accent = 0xffd23f},
     {{0, 0.25f, 0}, {0.36f, 0.25f, 0.3f}, 0.9f},
     FaceStyle::MouthOnly,
     FrogEyes},
    {"Skin_Robot",
     {.skin = 0xcfd8e3, .shirt = 0x8d9aab, .pants = 0x4e5a6b, .shoes = 0x2f3845, .accent = 0xff7b29, .eyes = 0x12a8d8},
     {{0, 0.26f, 0}, {0.29f, 0.27f, 0.28f}, 0.3f},
     FaceStyle::Smile,
     RobotBits},
    {"Skin_Wizard",
     {.shirt = 0x6a3fd1, .pants = 0x3c2580, .shoes = 0x8a4b2b, .accent = 0x4b2aa8},
     {},
     FaceStyle::Smile,
     WizardHat},
    {"Skin_Dino",
     {.skin = 0x52c27a, .shirt = 0x52c27a, .pants = 0x3a9a5e, .shoes = 0x2f6e46, .accent = 0xffa62b},
     {{0, 0.27f, 0.02f}, {0.3f, 0.28f, 0.33f}, 0.95f},
     FaceStyle::Grin,
     DinoSpikes},
    {"Skin_Bear",
     {.skin = 0xa8714a, .shirt = 0x2ec4b6, .pants = 0x1b7f9b, .shoes = 0xffd166, .accent = 0xe8c39e},
     {},
     FaceStyle::Smile,
     BearEars},
    {"Skin_Astro",
     {.shirt = 0xf4f6fa, .pants = 0xdfe5ee, .shoes = 0x8c97a6, .accent = 0xff7b29},
     {},
     FaceStyle::Grin,
     AstroHelmet},
    {"Skin_Pirate",
     {.skin = 0xf0c39a, .shirt = 0xf8f4ec, .pants = 0x30406b, .shoes = 0x3a2722, .accent = 0xd62839},
     {},
     FaceStyle::Grin,
     PirateHat},
    {"Skin_Viking",
     {.skin = 0xffd2b0, .shirt = 0x2b8a6e, .pants = 0x7a4e2d, .shoes = 0x4a3324, .accent = 0xf2c14e},
     {},
     FaceStyle::Smile,
     VikingHelmet},
}};

}  // namespace

// The span points into a constant with static lifetime, so references to its elements stay valid
// after the call. RegisterSkin relies on this when its builders keep a look by reference.
std::span<const Look> Looks() { return kLooks; }

}  // namespace content::avatar
