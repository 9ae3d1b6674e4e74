#include "content/player/PlayerHud.h"

#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/ui/Views.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSprites.h"
#include "framework/ui/UIButtons.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerGUIScale.h"
#include "game/player/UIPointerRelays.h"

namespace content {

using namespace engine;
using namespace ui;

namespace {

constexpr int kHudSortOrder = 10;  // under every view

/// A round control that hears the finger going down and up, as the action button must.
GameObject& RoundControl(const std::string& name, Transform& parent, float size, Vector2 at, Color color,
                         char32_t glyph, Key key) {
    GameObject& control = Node(name, parent, {size, size}, at, {1, 0});
    Rounded(control.transform(), {size, size}, {0, -8}, Shade(color, 0.55f), static_cast<int>(size / 2), "Lip");
    Rounded(control.transform(), {size, size}, {0, 0}, color, static_cast<int>(size / 2), "Face");
    Rounded(control.transform(), {size * 0.7f, size * 0.3f}, {0, size * 0.22f}, palette::kWhite.WithAlpha(0.28f),
            static_cast<int>(size * 0.15f), "Shine");
    control.Add<Image>({._color = {1, 1, 1, 0}});  // the finger's target: the whole disc
    control.Add<Button>();                         // reachable by name, for taps
    control.Add<PressScale>();
    control.Add<KeyBinding>({._key = key});
    control.Add<Game::UIPointerClick>();
    if (glyph != 0) IconImage(control.transform(), glyph, size * 0.55f, {0, 4});
    return control;
}

GameObject& Stick(Transform& canvas) {
    GameObject& area = Node("Move", canvas, {560, 460}, {300, 250}, {0, 0});
    area.Add<Image>({._color = {1, 1, 1, 0}});
    // The ring sits low in its area, below where the flags of the pads ahead stand on the screen.
    Image& ring = Rounded(area.transform(), {230, 230}, {0, -30}, palette::kInk.WithAlpha(0.28f), 115, "Ring");
    Rounded(ring.transform(), {210, 210}, {0, 0}, palette::kWhite.WithAlpha(0.22f), 105, "Inner");
    Image& knob = Rounded(ring.transform(), {104, 104}, {0, 0}, palette::kWhite.WithAlpha(0.92f), 52, "Knob");
    Rounded(knob.transform(), {84, 84}, {0, -4}, palette::kCreamShade, 42, "Cap");
    area.Add<Joystick>(
        {._background = &Rect(ring.gameObject()), ._knob = &Rect(knob.gameObject()), ._handleRange = 95});
    return area;
}

GameObject& FuelGauge(Transform& canvas) {
    GameObject& gauge = Node("JetPackFuel", canvas, {30, 170}, {-270, 160}, {1, 0});
    gauge.Add<Image>({._sprite = UiSprites::RoundedRect(15),
                      ._color = palette::kInk.WithAlpha(0.35f),
                      ._raycastTarget = false,
                      ._type = ImageType::Sliced});
    // The fill is the gauge's first child: the HUD finds it there.
    Image& fill = Rounded(gauge.transform(), {20, 160}, {0, 0}, palette::kOrange, 10, "Fill");
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Vertical);
    return gauge;
}

Game::PlayerGUIScale& SizeSlider(GameObject& hud, Transform& canvas) {
    // Between the course's skip button above and the action button below, with room to spare
    // at either end of the knob's travel: the knob at the top must not sit on the skip button.
    GameObject& track = Node("Size", canvas, {84, 124}, {-90, 6}, {1, 0.5f});
    track.Add<Image>({._color = {1, 1, 1, 0}});  // the finger's target: the whole strip, not just the line
    Rounded(track.transform(), {28, 124}, {0, 0}, palette::kInk.WithAlpha(0.35f), 14, "Track");
    GameObject& knob = Node("Knob", track.transform(), {76, 76}, {0, 0});
    Rounded(knob.transform(), {76, 76}, {0, 0}, palette::kPurple, 38, "Face");
    IconImage(knob.transform(), icon::kPerson, 46, {0, 0});
    // On a desktop the wheel works the slider too, a tenth of its travel a notch.
    auto& slider = track.Add<Slider>({._vertical = true, ._knobRect = &Rect(knob), ._wheelStep = 0.1f});
    // The hints point the finger along the slider and say what it is for.
    GameObject& up = Node("TutorialUp", canvas, {200, 90}, {-210, 80}, {1, 0.5f});
    IconImage(up.transform(), icon::kArrowUp, 80, {50, 0}, palette::kGreen);
    Label(up.transform(), "GROW!", 40, {160, 60}, {-50, 0}, palette::kGreen);
    GameObject& down = Node("TutorialDown", canvas, {200, 90}, {-210, -60}, {1, 0.5f});
    IconImage(down.transform(), icon::kArrowUp, 80, {50, 0}, palette::kYellow).transform().SetLocalScale({1, -1, 1});
    Label(down.transform(), "SHRINK!", 40, {180, 60}, {-60, 0}, palette::kYellow);
    up.SetActive(false);
    down.SetActive(false);
    track.SetActive(false);  // the growing course shows it
    return hud.Add<Game::PlayerGUIScale>(
        {._slider = &slider, ._sliderKnob = &knob.transform(), ._objTutorialDown = &down, ._objTutorialUp = &up});
}

}  // namespace

PlayerHud BuildPlayerHud(Transform& parent) {
    GameObject& hud = GameObject::CreateUI("PlayerHUD", &parent);
    hud.Add<Canvas>({._sortOrder = kHudSortOrder});
    Transform& canvas = hud.transform();

    GameObject& look = Stretched("Look", canvas);
    look.Add<Image>({._color = {1, 1, 1, 0}});
    look.Add<Game::UIPointerDrag>();
    GameObject& move = Stick(canvas);

    GameObject& action = RoundControl("Action", canvas, 190, {-150, 150}, palette::kYellow, 0, Key::Space);
    GameObject& jump = Node("JumpLook", action.transform(), {190, 190}, {0, 0});
    IconImage(jump.transform(), icon::kArrowUp, 110, {0, 4});
    GameObject& jetpack = Node("JetPackLook", action.transform(), {190, 190}, {0, 0});
    IconImage(jetpack.transform(), icon::kFire, 110, {0, 4}, palette::kOrange);
    GameObject& fuel = FuelGauge(canvas);

    GameObject& block = RoundControl("Block", canvas, 150, {-360, 110}, palette::kBlue, icon::kHeart, Key::F);
    GameObject& skill = RoundControl("Skill", canvas, 120, {-320, 290}, palette::kPurple, icon::kBolt, Key::E);
    block.SetActive(false);  // the blade games show them
    skill.SetActive(false);

    Button& settings =
        ChunkyButton("Settings", canvas, {96, 96}, {-74, -66}, palette::kBlue, "", icon::kSettings, {1, 1});
    settings.gameObject().Add<LFramework::UIButtonOpenView>(
        LFramework::UIButtonOpenView::Fields{._view = {keys::kSettings}});

    auto& gui = hud.Add<Game::PlayerGUI>({._objJump = &jump,
                                          ._objJetPack = &jetpack,
                                          ._objJetPackFuel = &fuel,
                                          ._objMove = &move,
                                          ._objLook = &look,
                                          ._objAction = &action,
                                          ._objBlock = &block,
                                          ._objSkill = &skill});
    Game::PlayerGUIScale& scale = SizeSlider(hud, canvas);
    return {&hud, &gui, &scale};
}

}  // namespace content
