/*
 * Builds a jointed figure from cached meshes and paints. BuildBody creates the joints from the rig
 * root outwards, then the helpers hang pieces on them, and the skin's extras run last. The Rig
 * carries the state between them: helpers read the joints they need from it, and the arm and leg
 * builders write the hand and shin joints back. Face features take their places from the head
 * shell, so they follow the shape of the head.
 */
#include "content/character/AvatarBody.h"

#include <fmt/format.h>

#include <cmath>

#include "content/character/AvatarKit.h"
#include "content/character/SmoothMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content::avatar {

using namespace engine;

Vector3 HeadShell::Surface(const Vector3& direction) const {
    // The superellipsoid's implicit form solved along the ray: sum |t d / h|^(2/e) = 1.
    const Vector3 d = Normalize(direction);
    // Roundness 1 gives p = 2, an ellipsoid; 0.2 gives p = 10, close to a box. It is a divisor, so
    // it must stay above zero.
    const float p = 2.0f / roundness;
    // std::pow of a negative base with a fractional exponent is NaN; the absolute values keep
    // directions to the left, down or back valid.
    const float sum =
        std::pow(std::abs(d.x / half.x), p) + std::pow(std::abs(d.y / half.y), p) + std::pow(std::abs(d.z / half.z), p);
    // Scaling d by t scales the sum by t^p, hence t = sum^(-1/p). For the default ball and +z: sum
    // = (1 / 0.3)^2 = 11.1 and t = 0.3, a point 0.3 in front of the centre.
    return centre + d * std::pow(sum, -1.0f / p);
}

namespace {

/// A feature that lies on the skull: its shadow would fall within a shadow-map texel of itself,
/// so it casts none and spares the shadow pass its triangles.
GameObject& WithoutShadow(GameObject& feature) {
    if (auto* renderer = feature.Get<MeshRenderer>()) renderer->SetCastShadows(false);
    return feature;
}

/// Something on the skull facing out from it, as eyes and cheeks do.
GameObject& OnFace(Rig& rig, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> paint,
                   const Vector3& direction, float sink = 0.01f) {
    const Vector3 at = rig.shell.Surface(direction);
    // The line out from the centre, not the true surface normal on a boxy shell. The sink moves
    // the piece back along it, into the skull.
    const Vector3 normal = Normalize(at - rig.shell.centre);
    return WithoutShadow(
        Piece(*rig.head, name, std::move(mesh), std::move(paint), at - normal * sink, LookRotation(normal)));
}

void BuildEyes(Rig& rig, Kit& kit, const Palette& palette, FaceStyle face) {
    if (face == FaceStyle::Visor || face == FaceStyle::MouthOnly) return;
    auto eye = kit.Mesh("eye", [] { return smooth::Blob({0.045f, 0.062f, 0.03f}); });
    auto shine = kit.Mesh("eyeShine", [] { return smooth::Sphere(0.017f, 10, 6); });
    for (float side : {-1.0f, 1.0f}) {
        // The idle clip's blink finds these nodes by path, Hips/Torso/Head/EyeL and EyeR, so the
        // names must match it.
        GameObject& e =
            OnFace(rig, side < 0 ? "EyeL" : "EyeR", eye, kit.Paint(palette.eyes), {side * 0.34f, 0.12f, 0.93f}, 0.012f);
        // A child of the eye, so the blink squashes it too. Its offset is not mirrored by side.
        WithoutShadow(Piece(e.transform(), "Shine", shine, kit.Paint(0xffffff), {0.016f, 0.026f, 0.022f}));
    }
}

void BuildMouth(Rig& rig, Kit& kit, FaceStyle face) {
    if (face == FaceStyle::Visor) return;
    if (face == FaceStyle::Beak) {
        auto beak = kit.Mesh("beak", [] { return smooth::Cone(0.07f, 0.14f, 16); });
        const Vector3 at = rig.shell.Surface({0.0f, -0.12f, 1.0f});
        Piece(*rig.head, "Beak", beak, kit.Paint(0xffa62b), at - Vector3(0, 0, 0.02f), Euler(90, 0, 0));
        return;
    }
    const bool grin = face == FaceStyle::Grin;
    auto mouth = kit.Mesh(grin ? "grin" : "smile",
                          [grin] { return smooth::TorusArc(grin ? 0.085f : 0.06f, 0.014f, grin ? 150.0f : 110.0f); });
    const Vector3 at = rig.shell.Surface({0.0f, -0.2f, 1.0f});
    WithoutShadow(
        Piece(*rig.head, "Mouth", mouth, kit.Paint(0x7a2e3a), at + Vector3(0, grin ? 0.07f : 0.05f, -0.012f)));
}

void BuildCheeks(Rig& rig, Kit& kit, FaceStyle face) {
    if (face == FaceStyle::Visor) return;
    auto cheek = kit.Mesh("cheek", [] { return smooth::Blob({0.05f, 0.032f, 0.012f}); });
    for (float side : {-1.0f, 1.0f}) {
        OnFace(rig, side < 0 ? "CheekL" : "CheekR", cheek, kit.Paint(0xff8fa3), {side * 0.55f, -0.12f, 0.83f}, 0.004f);
    }
}

void BuildHead(Rig& rig, Kit& kit, const Look& look) {
    const HeadShell& s = look.shell;
    // Heads differ between skins, so all four shape values go into the key; with a fixed key every
    // skin would get the first skull made.
    auto skull = kit.Mesh(fmt::format("skull{}/{}/{}/{}", s.half.x, s.half.y, s.half.z, s.roundness),
                          [s] { return smooth::Blob(s.half, s.roundness, 32, 20); });
    Piece(*rig.head, "Skull", skull, kit.Paint(look.palette.skin), s.centre);
    BuildEyes(rig, kit, look.palette, look.face);
    BuildMouth(rig, kit, look.face);
    BuildCheeks(rig, kit, look.face);
}

void BuildTrunk(Rig& rig, Kit& kit, const Palette& palette) {
    auto chest = kit.Mesh("chest", [] { return smooth::Blob({0.3f, 0.25f, 0.21f}, 0.55f, 28, 18); });
    auto pelvis = kit.Mesh("pelvis", [] { return smooth::Blob({0.27f, 0.13f, 0.19f}, 0.6f); });
    auto belt = kit.Mesh("belt", [] { return smooth::Blob({0.285f, 0.035f, 0.2f}, 0.5f); });
    Piece(*rig.torso, "Chest", chest, kit.Paint(palette.shirt), {0.0f, 0.2f, 0.0f});
    Piece(*rig.hips, "Pelvis", pelvis, kit.Paint(palette.pants), {0.0f, 0.0f, 0.0f});
    Piece(*rig.hips, "Belt", belt, kit.Paint(0x4a3b35), {0.0f, 0.07f, 0.0f});
}

void BuildArm(Rig& rig, Kit& kit, const Palette& palette, float side) {
    auto sleeve = kit.Mesh("sleeve", [] { return smooth::Capsule(0.088f, 0.44f); });
    auto hand = kit.Mesh("hand", [] { return smooth::Sphere(0.098f); });
    Transform& arm = *(side < 0 ? rig.armL : rig.armR);
    Piece(arm, "Sleeve", sleeve, kit.Paint(palette.shirt), {0.0f, -0.17f, 0.0f});
    GameObject& h = Joint(arm, side < 0 ? "HandL" : "HandR", {0.0f, -0.4f, 0.0f});
    Piece(h.transform(), "Fist", hand, kit.Paint(palette.skin), Vector3(0.0f));
    (side < 0 ? rig.handL : rig.handR) = &h.transform();
}

void BuildLeg(Rig& rig, Kit& kit, const Palette& palette, float side) {
    auto thigh = kit.Mesh("thigh", [] { return smooth::Capsule(0.115f, 0.38f); });
    auto shin = kit.Mesh("shin", [] { return smooth::Capsule(0.1f, 0.3f); });
    auto shoe = kit.Mesh("shoe", [] { return smooth::Blob({0.12f, 0.075f, 0.17f}, 0.5f); });
    Transform& leg = *(side < 0 ? rig.legL : rig.legR);
    Piece(leg, "Thigh", thigh, kit.Paint(palette.pants), {0.0f, -0.15f, 0.0f});
    GameObject& s = Joint(leg, side < 0 ? "ShinL" : "ShinR", {0.0f, -0.32f, 0.0f});
    Piece(s.transform(), "Calf", shin, kit.Paint(palette.pants), {0.0f, -0.12f, 0.0f});
    // This puts the sole on the ground: hips at 0.78, leg joint 0.08 lower, shin 0.32 lower, shoe
    // centre 0.305 lower, which leaves 0.075, the shoe's half height.
    Piece(s.transform(), "Shoe", shoe, kit.Paint(palette.shoes), {0.0f, -0.305f, 0.04f});
    (side < 0 ? rig.shinL : rig.shinR) = &s.transform();
}

}  // namespace

Rig BuildBody(GameObject& root, const Look& look, Kit& kit) {
    Rig rig;
    rig.shell = look.shell;
    rig.rig = &Joint(root.transform(), "Rig", kRigOrigin).transform();
    // The clips key this joint's position as kHipsRest plus a lift, so it has to rest at the same
    // constant. The other joints get only rotation keys and keep the offsets given here.
    rig.hips = &Joint(*rig.rig, "Hips", kHipsRest).transform();
    rig.torso = &Joint(*rig.hips, "Torso", {0.0f, 0.04f, 0.0f}).transform();
    rig.head = &Joint(*rig.torso, "Head", {0.0f, 0.42f, 0.0f}).transform();
    rig.armL = &Joint(*rig.torso, "ArmL", {-0.37f, 0.34f, 0.0f}).transform();
    rig.armR = &Joint(*rig.torso, "ArmR", {0.37f, 0.34f, 0.0f}).transform();
    rig.legL = &Joint(*rig.hips, "LegL", {-0.14f, -0.08f, 0.0f}).transform();
    rig.legR = &Joint(*rig.hips, "LegR", {0.14f, -0.08f, 0.0f}).transform();
    BuildTrunk(rig, kit, look.palette);
    BuildHead(rig, kit, look);
    for (float side : {-1.0f, 1.0f}) {
        BuildArm(rig, kit, look.palette, side);
        BuildLeg(rig, kit, look.palette, side);
    }
    // Last, so that extras find every joint set, including the hands and shins that exist only
    // after the loop above.
    if (look.extras != nullptr) look.extras(rig, kit, look.palette);
    return rig;
}

}  // namespace content::avatar
