/*
 * Assembles the player and the computer's runner from an avatar and the components that steer it,
 * and registers both as templates together with the two booster configs. The player's avatar is a
 * child beside its camera and HUD, while a runner's avatar is built on the root itself. Components
 * are wired by address as they are added, so the order of construction matters. AddBoosterButtons
 * works on a finished player, because it looks for the HUD that BuildPlayer has put there.
 */
#include "content/player/PlayerContent.h"

#include "content/character/CharacterContent.h"
#include "content/player/PlayerHud.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/world/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/ai/AI.h"
#include "game/ai/AIAvoidance.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/camera/CameraTutorial.h"
#include "game/character/BoosterConfig.h"
#include "game/character/Character.h"
#include "game/player/BoosterButton.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerGUIScale.h"

namespace content {

using namespace engine;

// Works from the leaves up: avatar, camera rig and HUD come first, then the components that hold
// pointers to them, and Player last because it refers to nearly all the rest.
void BuildPlayer(GameObject& root) {
    GameObject& avatar = GameObject::Create("Avatar", &root.transform());
    BuildAvatar(avatar, true);
    avatar.SetTag("Player");

    // The rig orbits a point that rides on the avatar's drawn pose.
    GameObject& follow = GameObject::Create("CameraFollow", &root.transform());
    GameObject& eye = GameObject::Create("Camera", &root.transform());
    auto& camera = eye.Add<Camera>({._fieldOfView = 60.0f});
    auto& rig = eye.Add<FreeLookCamera>({._follow = &follow.transform(),
                                         ._orbits = {{{6.0f, 4.0f}, {2.8f, 7.5f}, {0.8f, 5.0f}}},
                                         ._yAxis = {0.55f, 2.0f, 0.0f}});
    // The follow point is the avatar's sibling, not its child, so it doesn't inherit the avatar's
    // movement. This component gets both transforms, and the rig orbits the same follow point.
    auto& third = root.Add<Game::CameraThirdPerson>(
        {._freeLook = &rig, ._followTransform = &follow.transform(), ._followTarget = &avatar.transform()});

    // The HUD comes before the tutorial camera, which takes its root object.
    PlayerHud hud = BuildPlayerHud(root.transform());
    auto& tutorial = root.Add<Game::CameraTutorial>({._camera = &camera, ._objDeactiveWhenPlay = hud.root});
    auto& cameras =
        root.Add<Game::CameraManager>({._camera = &camera, ._cameraThirdPerson = &third, ._cameraTutorial = &tutorial});
    auto& control = root.Add<Game::PlayerControl>();
    // Every scene with a player is a mini-game, and the banner is the home screen's alone.
    root.Add<Game::AdsPlayerBanner>({._isShow = false});
    // The Character is looked up on the avatar, so BuildAvatar must have run by now.
    root.Add<Game::Player>({._character = avatar.Get<Game::Character>(),
                            ._cameraManager = &cameras,
                            ._gui = hud.gui,
                            ._guiScale = hud.scale,
                            ._control = &control});
}

namespace {

/// One booster button: its face, the ad badge that invites a tap, and the fill that runs down while
/// the booster lasts, with a caption under it.
void BoosterButtonAt(Transform& hud, const char* name, const char* key, Vector2 at, Color color, char32_t glyph,
                     const char* caption, Game::AdsPlacement placement) {
    using namespace ui;
    // The button gets an empty caption of its own; the visible one is the label below. The face
    // reaches 52 down from its centre and the label's box starts at -70 + 17 = -53, just clear of
    // it.
    Button& button = ChunkyButton(name, hud, {104, 104}, at, color, "", glyph, {1, 0});
    Transform& face = button.transform();
    // Created before the badge, so the badge draws over it. The radius of 52 is half of 104, which
    // makes the fill a full disc.
    Image& fill = Rounded(face, {104, 104}, {0, 0}, palette::kWhite.WithAlpha(0.55f), 52, "Fill");
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    // The fill covers the whole face, so it must let touches through to the button.
    fill.SetRaycastTarget(false);
    // Rim, face and icon hang under one object, so BoosterButton can deal with the whole badge
    // through a single pointer.
    GameObject& ads = Node("Ads", face, {44, 44}, {38, 38});
    Rounded(ads.transform(), {44, 44}, {0, 0}, palette::kInk, 22, "Rim");
    Rounded(ads.transform(), {36, 36}, {0, 0}, palette::kPurple, 18, "Face");
    IconImage(ads.transform(), icon::kVideo, 26, {0, 0});
    Label(face, caption, 28, {170, 34}, {0, -70}, palette::kWhite, palette::kInk, 4.0f, false);
    button.gameObject().Add<Game::BoosterButton>({._objAds = &ads,
                                                  ._imgFill = &fill,
                                                  ._config = GetAssets().Load<Game::BoosterConfig>(key),
                                                  ._adsPlacement = placement});
}

}  // namespace

// The HUD is found by the name BuildPlayerHud gives it; a player without one gets no buttons and
// no error.
void AddBoosterButtons(GameObject& player, Game::AdsPlacement jetpack, std::optional<Game::AdsPlacement> shoes) {
    Transform* hud = player.transform().Find("PlayerHUD");
    if (hud == nullptr) return;
    // Stacked between the action button and the settings button, each with its badge and caption
    // clear of the others.
    BoosterButtonAt(*hud, "BoosterJetPack", kBoosterJetPack, {-150, 342}, ui::palette::kOrange, ui::icon::kFire,
                    "JETPACK", jetpack);
    // An empty placement leaves the shoes out. At 500 their caption's box ends at 500 - 87 = 413,
    // 11 above the top of the jetpack's badge at 342 + 38 + 22 = 402.
    if (shoes)
        BoosterButtonAt(*hud, "BoosterShoes", kBoosterShoes, {-150, 500}, ui::palette::kGreen, ui::icon::kArrowUp,
                        "SUPER JUMP", *shoes);
}

namespace {

// BuildAvatar goes first, since the Character handed to AI is fetched from this same root.
void BuildRunner(GameObject& root) {
    BuildAvatar(root);
    GameObject& probe = GameObject::Create("Foward", &root.transform());
    root.Add<Game::AI>({._character = root.Get<Game::Character>(), ._characterFoward = &probe.transform()});
    // The character layer is a single layer that Bit turns into a mask; kSolidMask is a mask
    // already.
    root.Add<Game::AIAvoidance>(
        {._layerMaskCharacter = layers::Bit(layers::kCharacter), ._layerMaskObstacle = layers::kSolidMask});
}

}  // namespace

// Has to run before these keys are loaded: AddBoosterButtons, for one, loads its configs by them.
// Only builders and factories are handed over here; the factories capture nothing, so they depend
// on no local state.
void InstallPlayer(Assets& assets) {
    assets.RegisterTemplate(kPlayerTemplate, BuildPlayer);
    assets.RegisterTemplate(kRunnerTemplate, BuildRunner);
    assets.Register(kBoosterJetPack, [] {
        return std::make_unique<Game::BoosterConfig>(
            Game::BoosterConfig::Fields{._type = Game::BoosterType::JetPack, ._duration = 15.0f});
    });
    assets.Register(kBoosterShoes, [] {
        return std::make_unique<Game::BoosterConfig>(
            Game::BoosterConfig::Fields{._type = Game::BoosterType::Shoes, ._duration = 30.0f});
    });
}

}  // namespace content
