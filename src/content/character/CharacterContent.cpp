/*
 * Registers the character's assets and builds its objects. InstallCharacter registers animations
 * and sounds, then a model template and a config for each look, the catalogue that lists those
 * configs, and the avatar template. Most of the work sits in builder functions that run later,
 * when an asset or template is asked for, so what they capture must still be alive then. Skins and
 * portraits share one kit. The avatar itself carries the motor and gameplay components, while the
 * visible models are separate skin templates.
 */
#include "content/character/CharacterContent.h"

#include <memory>

#include "content/character/AvatarBody.h"
#include "content/character/AvatarBoosters.h"
#include "content/character/AvatarClips.h"
#include "content/character/AvatarKit.h"
#include "content/character/AvatarLooks.h"
#include "content/character/AvatarPortraits.h"
#include "content/character/AvatarRagdoll.h"
#include "content/character/AvatarSounds.h"
#include "content/character/GroundShadow.h"
#include "content/ui/Views.h"
#include "content/world/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "framework/audio/AudioConfig.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterDie.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterScale.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterSkin.h"
#include "game/skins/FactoryCharacter.h"

namespace content {

using namespace engine;

// The two prefixes keep a skin's model and its config apart under the same name: "Skin_Bear" gives
// "Character/Skin/Skin_Bear" here and "Character/SkinConfig/Skin_Bear" below.
std::string SkinTemplatePath(const std::string& skin) { return "Character/Skin/" + skin; }
std::string SkinConfigPath(const std::string& skin) { return "Character/SkinConfig/" + skin; }

namespace {

/// A unit square on the ground with the whole picture across it, facing up from either winding.
std::shared_ptr<Mesh> ShadowQuad() {
    // The same two triangles are listed in both windings, with normals given outright so that both
    // face up. With sides of length 1, the scale set by GroundShadow::Place is directly the
    // shadow's size.
    return meshes::FromArrays({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                              {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {},
                              {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
}

// The shadow must be a child of the skin's root, because GroundShadow::Place takes its parent as
// the figure to follow. The renderer goes on the same object, where GroundShadow::Awake looks it
// up.
void BuildShadow(GameObject& root, avatar::Kit& kit) {
    GameObject& shadow = GameObject::Create("Shadow", &root.transform());
    shadow.Add<MeshFilter>({._mesh = kit.Mesh("shadowDisc", ShadowQuad)});
    shadow.Add<MeshRenderer>({._material = kit.ShadowPaint(), ._castShadows = false});
    shadow.Add<GroundShadow>();
}

// The body comes first, since the rig it returns is what the jet pack, shoes and ragdoll attach
// to. CharacterSkin then receives the booster objects. The animator sits on the rig root, beside
// the ragdoll.
void BuildSkin(GameObject& root, const avatar::Look& look, avatar::Kit& kit) {
    avatar::Rig rig = avatar::BuildBody(root, look, kit);
    GameObject& jetPack = avatar::BuildJetPack(rig, kit, look.palette);
    auto shoes = avatar::BuildBoosterShoes(rig, kit, look.palette);
    root.Add<Game::CharacterSkin>({._objJetPack = &jetPack, ._objShoes = {shoes[0], shoes[1]}});
    BuildShadow(root, kit);
    avatar::BuildRagdoll(rig);
    rig.rig->gameObject().Add<Animator>({._controller = GetAssets().Load<AnimatorController>(avatar::kAnimatorPath)});
}

void RegisterSkin(Assets& assets, const avatar::Look& look, const std::shared_ptr<avatar::Kit>& kit,
                  const std::shared_ptr<avatar::PortraitPainter>& painter) {
    const std::string name = look.name;
    // The look is held by reference, which is fine because the table lives as long as the program.
    // The kit is held by shared pointer, so it outlives InstallCharacter.
    assets.RegisterTemplate(SkinTemplatePath(name), [&look, kit](GameObject& root) { BuildSkin(root, look, *kit); });
    // The portraits are painted when this builder runs and not at registration. The config names
    // its model by path, so the two can be registered in either order.
    assets.Register(SkinConfigPath(name), [&look, name, painter] {
        const avatar::Portraits pictures = painter->Paint(look);
        return std::make_unique<Game::CharacterSkinConfig>(
            name, Game::CharacterSkinConfig::Fields{
                      ._thumbnail = pictures.thumbnail, ._avatar = pictures.face, ._prefab = {SkinTemplatePath(name)}});
    });
}

void RegisterCatalogue(Assets& assets) {
    assets.Register(Game::FactoryCharacter::path(), [&assets] {
        Game::FactoryCharacter::Fields fields;
        // Keeps the table's order, so the catalogue lists the skins as Looks() does. Asking for
        // the catalogue asks for the config of every skin.
        for (const avatar::Look& look : avatar::Looks()) {
            fields._skinNormal.emplace_back(assets.Load<Game::CharacterSkinConfig>(SkinConfigPath(look.name)));
        }
        fields._unlockView = {ui::keys::kSkinUnlock};
        fields._attentionView = {ui::keys::kAttention};
        return std::make_unique<Game::FactoryCharacter>(std::move(fields));
    });
}

LFramework::AudioConfig* Sound(const char* path) { return GetAssets().Load<LFramework::AudioConfig>(path); }

}  // namespace

void BuildAvatar(GameObject& root, bool isPlayer) {
    root.SetLayer(layers::kCharacter);
    root.Add<Rigidbody>({._isKinematic = true});
    // The offset of 0.9 is half the height of 1.8, so the capsule's bottom lies at the root's
    // origin, at the feet.
    root.Add<KinematicCharacterMotor>({._capsuleRadius = 0.4f, ._capsuleHeight = 1.8f, ._capsuleYOffset = 0.9f});
    root.Add<Game::CharacterKC>();
    root.Add<Game::CharacterRenderer>();
    root.Add<Game::CharacterAnimator>();
    root.Add<Game::CharacterSfx>({._sfxFootsteps = Sound(avatar::kSfxFootsteps), ._sfxJump = Sound(avatar::kSfxJump)});
    root.Add<Game::CharacterScale>();
    root.Add<Game::CharacterFallDetector>();
    root.Add<Game::CharacterDie>({._sfx = Sound(avatar::kSfxDie)});
    root.Add<Game::Character>({._isPlayer = isPlayer});
}

void InstallCharacter(Assets& assets) {
    avatar::RegisterAnimations(assets);
    avatar::RegisterSounds(assets);
    auto kit = std::make_shared<avatar::Kit>();
    auto painter = std::make_shared<avatar::PortraitPainter>(kit);
    for (const avatar::Look& look : avatar::Looks()) RegisterSkin(assets, look, kit, painter);
    RegisterCatalogue(assets);
    // The lambda leaves isPlayer at its default, false; a player's template calls BuildAvatar
    // itself with true.
    assets.RegisterTemplate(kAvatarTemplate, [](GameObject& root) { BuildAvatar(root); });
}

}  // namespace content
