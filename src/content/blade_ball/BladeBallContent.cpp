/*
 * Installs the blade ball minigame and builds its match scene. InstallBladeBall registers the
 * props, arenas and templates that the scene later loads by key, so it must run first.
 * BuildBladeBallScene makes the ball and the player, links them, and arms the player's character
 * as a fighter. Ball and fighter then go to the match screens, and a last object ties everything
 * together with the opponent, result and match managers.
 */
#include "content/blade_ball/BladeBallContent.h"

#include <stdexcept>

#include "content/blade_ball/BladeBallArenas.h"
#include "content/blade_ball/BladeBallProps.h"
#include "content/blade_ball/BladeBallScreens.h"
#include "content/blade_ball/BladeBallSounds.h"
#include "content/color_block/ArenaEnvironment.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Views.h"
#include "content/world/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/audio/AudioConfig.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "minigames/blade_ball/BladeBall_AI_Manager.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/BladeBall_Player.h"
#include "minigames/blade_ball/BladeBall_Props.h"
#include "minigames/blade_ball/BladeBall_Result.h"

namespace content::blade_ball {

using namespace engine;

namespace {

void Sun() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
    sun.Add<Light>({._shadowDistance = 60.0f});
}

/// The block's reach drawn on the ground in front of the player: a pale fan.
void BlockCone(GameObject& avatar, const Game::BladeBall_Player& player) {
    // The fan is a child of the avatar, so it moves and turns with the player.
    GameObject& fan = GameObject::Create("BlockCone", &avatar.transform());
    // Raised slightly, so that it does not flicker against a floor at the avatar's feet.
    fan.transform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    // Range and angle come from the fighter, so the drawing keeps to its real reach. The fighter
    // gives half the angle, which is doubled here: 45 to each side makes a fan of 90.
    fan.Add<Game::BladeBall_VisionCone>(
        {.VisionConeMaterial =
             Material::Make({.color = {1.0f, 1.0f, 1.0f, 0.22f}, .blend = BlendMode::Transparent, .unlit = true}),
         .VisionRange = player.range(),
         .VisionAngle = player.halfAngle() * 2.0f,
         .VisionObstructingLayer = layers::kSolidMask,
         .VisionConeResolution = 24});
}

// Turns the player's character into a fighter and switches on the HUD buttons that a match needs.
// The player must already have a character. The returned fighter belongs to the avatar it was
// added to.
Game::BladeBall_Player& ArmPlayer(Game::Player& player) {
    GameObject& avatar = player.character()->gameObject();
    BuildSwords(avatar);
    auto& fighter = avatar.Add<Game::BladeBall_Player>(
        {.player = &player, ._solidMask = layers::kSolidMask, ._slash = Sound(kSfxSwing), ._atkSfx = Sound(kSfxHit)});
    BlockCone(avatar, fighter);
    // Nobody may leave the walled arena: no jumping over the walls, no falling to count.
    player.character()->DisableDieByFalling();
    // A missing HUD leaves both buttons null, so a single check covers that case and a HUD without
    // one of the buttons.
    Game::PlayerGUI* gui = player.gui();
    engine::GameObject* block = gui ? gui->objBlock() : nullptr;
    engine::GameObject* skill = gui ? gui->objSkill() : nullptr;
    if (block == nullptr || skill == nullptr)
        throw std::logic_error("the player's HUD lacks the block and skill buttons");
    block->SetActive(true);
    skill->SetActive(true);
    AddSkillFill(*skill);
    return fighter;
}

/// A computer-driven fighter with swords of its own.
void BuildOpponent(GameObject& root) {
    // The runner template is looked up when an opponent is built, not when this function is
    // registered, so the two may be registered in either order.
    const Template* runner = GetAssets().Load<Template>(kRunnerTemplate);
    if (runner == nullptr) throw std::logic_error("the runner template is not registered");
    runner->BuildInto(root);
    BuildSwords(root);
    // Opponents are held to the same rule about falling as the player. A root without a character
    // is left as it is.
    if (auto* character = root.Get<Game::Character>()) character->DisableDieByFalling();
}

}  // namespace

void InstallBladeBall(Assets& assets, const std::filesystem::path& assetDir) {
    RegisterProps(assets);
    // Reads the level and arena files straight away and throws on a broken one, before the
    // opponent and view templates are registered.
    RegisterArenas(assets, assetDir);
    assets.RegisterTemplate("BladeBall/Opponent", BuildOpponent);
    assets.RegisterTemplate(kGuiView, BuildGuiView, true);
}

void BuildBladeBallScene() {
    Assets& assets = GetAssets();
    Sun();
    GameObject::Create("Banner").Add<Game::AdsPlayerBanner>({._isShow = false});  // the banner is the home screen's
    arena::Music();
    // The ball is made before the player, so it learns its target only through the SetPlayer call
    // further down.
    Game::BladeBall_Ball& ball = BuildBall(GameObject::Create("Arena").transform());
    GameObject& playerRoot = Instantiate(*assets.Load<Template>(kPlayerTemplate));
    Game::Player* found = playerRoot.Get<Game::Player>();
    if (found == nullptr) throw std::logic_error("the player template has no player");
    Game::Player& player = *found;
    // The ball is given the character's transform and not that of the player's root object.
    ball.SetPlayer(&player.character()->transform());
    // Arming comes before the screens because they are built from the fighter it returns.
    Game::BladeBall_Player& fighter = ArmPlayer(player);
    MatchScreens screens = BuildMatchScreens(ball, fighter);

    // One object carries the three match components. The manager is added last and takes the
    // player, the ball and the screens' texts by pointer or reference, so those have to exist by
    // now.
    GameObject& conductor = GameObject::Create("BladeBall");
    conductor.Add<Game::BladeBall_AI_Manager>({._aiPrefab = assets.Load<Template>("BladeBall/Opponent"),
                                               ._slash = Sound(kSfxSwing),
                                               ._atkSfx = Sound(kSfxHit)});
    conductor.Add<Game::BladeBall_Result>(
        {._viewResultLose = {ui::keys::kResultRevive}, ._viewResultWin = {ui::keys::kResultWin}});
    conductor.Add<Game::BladeBall_Manager>({._player = &player,
                                            ._ball = &ball,
                                            ._notice = screens.texts.notice,
                                            ._enemCount = screens.texts.count,
                                            ._levelTxt = screens.texts.level,
                                            .weaponSelect = screens.weaponSelect,
                                            ._soloSfx = Sound(kSfxSolo),
                                            ._viewGUI = {kGuiView}});
}

}  // namespace content::blade_ball
