#include "content/obby/ObbyPlayer.h"

#include "content/character/CharacterContent.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSprites.h"
#include "framework/ui/UISafeArea.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraThirdPerson.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerGUIScale.h"
#include "game/player/UIPointerRelays.h"

namespace content::obby {
namespace {

using engine::GameObject;
using namespace content::ui;

constexpr int kHudSortOrder = 10;      // under every view
constexpr char32_t kArrowUp = 0xE5D8;  // the icon font's upward arrow

/// The follow rig sits a little higher and further back than the engine's default, so that the
/// next platform is in view on the way up a climb.
Game::CameraManager& BuildCamera(engine::Transform& root, engine::Transform& avatar) {
    GameObject& follow = GameObject::Create("Follow", &root);
    GameObject& object = GameObject::Create("Camera", &root);
    auto& camera = object.Add<engine::Camera>();
    auto& freeLook = object.Add<engine::FreeLookCamera>(
        {._follow = &follow.transform(), ._orbits = {{{6.5f, 5.0f}, {3.2f, 8.0f}, {0.6f, 5.5f}}}});
    auto& third = object.Add<Game::CameraThirdPerson>(
        {._freeLook = &freeLook, ._followTransform = &follow.transform(), ._followTarget = &avatar});
    return object.Add<Game::CameraManager>({._camera = &camera, ._cameraThirdPerson = &third});
}

GameObject& BuildStick(engine::Transform& hud) {
    GameObject& area = Node("Move", hud, {0, 0});
    Rect(area).SetAnchors({0, 0}, {0.45f, 0.7f});
    Rect(area).SetSizeDelta({0, 0});
    area.Add<engine::Image>({._color = {1, 1, 1, 0}});
    GameObject& ring = Node("Ring", area.transform(), {240, 240}, {190, 190}, {0, 0});
    ring.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(256), ._color = {1, 1, 1, 0.28f}, ._raycastTarget = false});
    GameObject& knob = Node("Knob", ring.transform(), {104, 104}, {0, 0});
    knob.Add<engine::Image>(
        {._sprite = engine::UiSprites::Circle(128), ._color = {1, 1, 1, 0.9f}, ._raycastTarget = false});
    area.Add<engine::Joystick>({._background = &Rect(ring), ._knob = &Rect(knob), ._handleRange = 100.0f});
    return area;
}

/// The action button; the course hides all of it where there is no jumping.
GameObject& BuildAction(engine::Transform& hud, GameObject*& jumpLook) {
    engine::Button& button =
        ChunkyButton("Action", hud, {190, 190}, {-150, 170}, palette::kOrange, "", kArrowUp, {1, 0});
    GameObject& action = button.gameObject();
    action.Add<engine::KeyBinding>({._key = engine::Key::Space});
    jumpLook = &Node("Jump", action.transform(), {190, 190}, {0, 0});
    Label(jumpLook->transform(), "JUMP", 40, {170, 60}, {0, -52});
    // The finger's down and up must reach the controls, not the button's press feedback, which
    // would take the touch first: a clear face on top of everything catches it.
    GameObject& hit = Stretched("Hit", action.transform());
    hit.Add<engine::Image>({._color = {1, 1, 1, 0}});
    hit.Add<Game::UIPointerClick>();
    return action;
}

Game::PlayerGUIScale& BuildSizeSlider(engine::Transform& hud) {
    // High on the right edge: at its smallest the knob must not cover the jump button below it.
    GameObject& track = Node("Size", hud, {70, 420}, {-64, 130}, {1, 0.5f});
    Layer(track.transform(), "Rim", {0, 0, 0, 0}, palette::kInk, 30);
    GameObject& fill = Node("Fill", track.transform(), {46, 396}, {0, 0});
    fill.Add<engine::Image>({._sprite = engine::UiSprites::RoundedRect(22), ._color = palette::kGreen});
    Rect(fill).SetSizeDelta({-24, -24});  // the slider stretches it over the track: keep it inside the rim
    GameObject& knob = Node("Knob", track.transform(), {96, 96}, {0, 0});
    knob.Add<engine::Image>({._sprite = engine::UiSprites::Circle(128), ._color = palette::kYellow});
    IconImage(knob.transform(), icon::kPerson, 60, {0, 0}, palette::kWhite);
    auto& slider = track.Add<engine::Slider>({._vertical = true, ._fillRect = &Rect(fill), ._knobRect = &Rect(knob)});
    GameObject& up = Node("HintUp", track.transform(), {120, 60}, {-110, 150});
    Label(up.transform(), "GROW!", 40, {160, 60}, {0, 0}, palette::kGreen);
    GameObject& down = Node("HintDown", track.transform(), {120, 60}, {-110, -150});
    Label(down.transform(), "SHRINK!", 40, {180, 60}, {0, 0}, palette::kYellow);
    up.SetActive(false);
    down.SetActive(false);
    return track.Add<Game::PlayerGUIScale>(
        {._slider = &slider, ._sliderKnob = &knob.transform(), ._objTutorialDown = &down, ._objTutorialUp = &up});
}

}  // namespace

void BuildPlayer(GameObject& root) {
    GameObject& avatar = GameObject::Create("Avatar", &root.transform());
    BuildPlayerAvatar(avatar);
    Game::CameraManager& camera = BuildCamera(root.transform(), avatar.transform());

    GameObject& canvas = GameObject::CreateUI("PlayerGUI", &root.transform());
    canvas.Add<engine::Canvas>({._sortOrder = kHudSortOrder});
    GameObject& safe = Stretched("Safe", canvas.transform());
    safe.Add<LFramework::UISafeArea>();
    GameObject& look = Stretched("Look", safe.transform());
    look.Add<engine::Image>({._color = {1, 1, 1, 0}});
    look.Add<Game::UIPointerDrag>();
    GameObject& move = BuildStick(safe.transform());
    GameObject* jumpLook = nullptr;
    GameObject& action = BuildAction(safe.transform(), jumpLook);
    Game::PlayerGUIScale& size = BuildSizeSlider(safe.transform());
    auto& gui = canvas.Add<Game::PlayerGUI>(
        {._objJump = jumpLook, ._objMove = &move, ._objLook = &look, ._objAction = &action});

    auto& control = root.Add<Game::PlayerControl>();
    root.Add<Game::Player>({._character = avatar.Get<Game::Character>(),
                            ._cameraManager = &camera,
                            ._gui = &gui,
                            ._guiScale = &size,
                            ._control = &control});
    size.SetEnabled(false);  // the growing course shows it
}

void RegisterPlayer(engine::Assets& assets) { assets.RegisterTemplate(kPlayerTemplate, BuildPlayer); }

}  // namespace content::obby
