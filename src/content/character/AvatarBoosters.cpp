/*
 * Hangs booster models on the joints of a figure that BuildBody has already made, and leaves them
 * inactive. The meshes and paints come from the Kit, so figures built with the same one share
 * them. Each function returns the joint objects that hold its parts, and these are what a caller
 * switches on and off.
 */
#include "content/character/AvatarBoosters.h"

#include "content/character/AvatarBody.h"
#include "content/character/AvatarKit.h"
#include "content/character/SmoothMeshes.h"
#include "engine/core/GameObject.h"

namespace content::avatar {

using namespace engine;

GameObject& BuildJetPack(Rig& rig, Kit& kit, const Palette& palette) {
    auto tank = kit.Mesh("jetTank", [] { return smooth::Capsule(0.095f, 0.42f); });
    auto frame = kit.Mesh("jetFrame", [] { return smooth::Blob({0.13f, 0.16f, 0.06f}, 0.4f); });
    auto nozzle = kit.Mesh("jetNozzle", [] { return smooth::Cone(0.085f, 0.1f, 16, 0.05f); });
    auto flame = kit.Mesh("jetFlame", [] { return smooth::Cone(0.06f, 0.22f, 14); });
    auto fin = kit.Mesh("jetFin", [] { return smooth::Blob({0.02f, 0.1f, 0.06f}, 0.5f); });
    // On the torso, so the pack leans with the trunk. The frame's front lies at z = -0.28 + 0.02 +
    // 0.06 = -0.20, just inside the chest's back at -0.21, which leaves no gap.
    GameObject& pack = Joint(*rig.torso, "JetPack", {0.0f, 0.22f, -0.28f});
    Transform& at = pack.transform();
    Piece(at, "Frame", frame, kit.Paint(0x59616e), {0, 0, 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        Piece(at, "Tank", tank, kit.Paint(palette.accent), {side * 0.12f, 0, -0.04f});
        Piece(at, "Fin", fin, kit.Paint(0xf4f6fa), {side * 0.22f, -0.1f, -0.04f});
        Piece(at, "Nozzle", nozzle, kit.Paint(0x3a3f48), {side * 0.12f, -0.3f, -0.04f}, Euler(180, 0, 0));
        Piece(at, "Flame", flame, kit.Glow(0xffa62b, 1.2f), {side * 0.12f, -0.38f, -0.04f}, Euler(180, 0, 0));
    }
    // Switching the joint covers all the parts under it, so no piece needs a switch of its own.
    pack.SetActive(false);
    return pack;
}

std::array<GameObject*, 2> BuildBoosterShoes(Rig& rig, Kit& kit, const Palette& palette) {
    auto boot = kit.Mesh("boosterBoot", [] { return smooth::Blob({0.14f, 0.09f, 0.2f}, 0.5f); });
    auto sole = kit.Mesh("boosterSole", [] { return smooth::Blob({0.15f, 0.03f, 0.21f}, 0.5f); });
    auto wing = kit.Mesh("boosterWing", [] { return smooth::Blob({0.02f, 0.06f, 0.11f}, 0.7f); });
    std::array<GameObject*, 2> shoes{};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the left shoe and 1 the right, in the returned array as well.
        const float side = i == 0 ? -1.0f : 1.0f;
        // Centred almost on the plain shoe, which stays in place; the boot is larger in all three
        // half sizes, so it covers the shoe.
        GameObject& shoe = Joint(*(i == 0 ? rig.shinL : rig.shinR), "BoosterShoe", {0.0f, -0.3f, 0.04f});
        Transform& at = shoe.transform();
        Piece(at, "Boot", boot, kit.Paint(palette.accent), Vector3(0.0f));
        // A glowing sole, so the bounce the shoes give reads from afar.
        Piece(at, "Sole", sole, kit.Glow(0x7df9ff, 0.8f), {0, -0.06f, 0});
        // Position and roll both follow the side, so the wings sit on the outer sides as mirror
        // images: roll +20 on the left, -20 on the right.
        Piece(at, "Wing", wing, kit.Paint(0xffffff), {side * 0.15f, 0.04f, -0.06f}, Euler(-30, 0, side * -20));
        shoe.SetActive(false);
        shoes[static_cast<std::size_t>(i)] = &shoe;
    }
    return shoes;
}

}  // namespace content::avatar
