#include "content/player/PlayerContent.h"

#include "content/character/CharacterContent.h"
#include "content/player/PlayerHud.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/camera/CameraTutorial.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerGUIScale.h"

namespace content {

using namespace engine;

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
    auto& third = root.Add<Game::CameraThirdPerson>(
        {._freeLook = &rig, ._followTransform = &follow.transform(), ._followTarget = &avatar.transform()});

    PlayerHud hud = BuildPlayerHud(root.transform());
    auto& tutorial = root.Add<Game::CameraTutorial>({._camera = &camera, ._objDeactiveWhenPlay = hud.root});
    auto& cameras =
        root.Add<Game::CameraManager>({._camera = &camera, ._cameraThirdPerson = &third, ._cameraTutorial = &tutorial});
    auto& control = root.Add<Game::PlayerControl>();
    // Every scene with a player is a mini-game, and the banner is the home screen's alone.
    root.Add<Game::AdsPlayerBanner>({._isShow = false});
    root.Add<Game::Player>({._character = avatar.Get<Game::Character>(),
                            ._cameraManager = &cameras,
                            ._gui = hud.gui,
                            ._guiScale = hud.scale,
                            ._control = &control});
}

void InstallPlayer(Assets& assets) { assets.RegisterTemplate(kPlayerTemplate, BuildPlayer); }

}  // namespace content
