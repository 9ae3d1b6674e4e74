/*
 * Builds the arena's user interface in code: the match texts, the weapon offer, the tutorial
 * prompt, the HUD view with its home button and the skill button's cooldown shade.
 * BuildMatchScreens puts the first three on one canvas and needs the ball and player to exist,
 * since the tutorial keeps references to both. It returns the texts and the offer for the caller
 * to drive, while the prompt is left to its own component. Taps reach the game's components
 * through the click relays added to each button.
 */
#include "content/blade_ball/BladeBallScreens.h"

#include "content/blade_ball/BladeBallProps.h"
#include "content/ui/Icons.h"
#include "content/ui/Look.h"
#include "content/ui/ViewFrame.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressScale.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "framework/ui/UIButtons.h"
#include "framework/view/View.h"
#include "game/player/UIPointerRelays.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Player.h"
#include "minigames/blade_ball/BladeBall_UI.h"

namespace content::blade_ball {

using namespace engine;
using namespace content::ui;

namespace {

constexpr int kScreensSortOrder = 20;  // over the player's HUD, under every view
// The scene index that the home button loads.
constexpr int kHomeBuildIndex = 1;

/// A dark pill behind a top-of-screen text.
Text& Pill(Transform& canvas, const std::string& name, Vector2 size, Vector2 at, Vector2 anchor, char32_t icon) {
    GameObject& pill = Node(name, canvas, size, at, anchor);
    // A corner radius of half the height rounds the ends fully: 28 for a pill 56 high.
    Layer(pill.transform(), "Back", {0, 0, 0, 0}, palette::kInk.WithAlpha(0.72f), static_cast<int>(size.y / 2));
    if (icon != 0)
        IconImage(pill.transform(), icon, size.y * 0.7f, {-size.x / 2 + size.y * 0.55f, 1}, palette::kYellow);
    // With an icon, the text gives up one pill height of width and shifts right by 0.4 of it. For
    // a 230 by 56 pill the text is 174 wide and starts at 22.4 - 87 = -64.6, just where the icon
    // ends (-84.2 + 19.6). Without an icon it stays centred with 10 to spare on each side.
    const float textWidth = size.x - (icon != 0 ? size.y : 20.0f);
    Text& label = Label(pill.transform(), "", size.y * 0.62f, {textWidth, size.y}, {icon != 0 ? size.y * 0.4f : 0, 0});
    // Hides the back and icon while the label is empty, as it is here, so the pill appears with
    // its first text.
    pill.Add<PillWhileText>({._label = &label});
    return label;
}

MatchTexts Texts(Transform& canvas) {
    MatchTexts texts;
    texts.level = &Pill(canvas, "LevelCaption", {230, 56}, {140, -46}, {0, 1}, icon::kTrophy);
    texts.count = &Pill(canvas, "Opponents", {170, 56}, {0, -46}, {0.5f, 1}, icon::kPerson);
    // A bare text without a pill behind it, hence the ink outline to keep it readable over the
    // arena.
    GameObject& notice = Node("Notice", canvas, {900, 90}, {0, -170}, {0.5f, 1});
    texts.notice = &Label(notice.transform(), "", 36, {900, 90}, {0, 0}, palette::kWhite, palette::kInk, 5.0f);
    return texts;
}

/// One offered sword: a card with the sword's picture (child 1, where the offer puts it), a
/// caption and the video badge of a rewarded ad.
Game::UIPointerClick& OptionCard(Transform& parent, const std::string& name, Vector2 at) {
    GameObject& card = Node(name, parent, {250, 300}, at);
    // Has to stay the first child, with the picture right after it: the offer finds the picture by
    // its child index, 1.
    Layer(card.transform(), "Back", {0, 0, 0, 0}, palette::kWhite, 26);
    Node("Picture", card.transform(), {190, 190}, {0, 30}).Add<Image>({._raycastTarget = false});
    Layer(card.transform(), "Rim", {6, 6, 6, 6}, palette::kBlue.WithAlpha(0.18f), 22).SetRaycastTarget(false);
    GameObject& badge = Node("Badge", card.transform(), {200, 60}, {0, -110});
    Layer(badge.transform(), "Face", {0, 0, 0, 0}, palette::kGreen, 30);
    IconImage(badge.transform(), icon::kVideo, 40, {-60, 1});
    Label(badge.transform(), "Free", 34, {110, 50}, {22, 1});
    // Fully transparent: it gives the card itself a graphic covering its whole area for taps to
    // hit, while the picture and rim let them through.
    card.Add<Image>({._color = {1, 1, 1, 0}});
    card.Add<Button>();
    card.Add<PressScale>();
    return card.Add<Game::UIPointerClick>();
}

GameObject& WeaponOffer(Transform& canvas) {
    GameObject& panel = Stretched("WeaponSelect", canvas);
    // Dims the whole screen behind the cards.
    panel.Add<Image>({._color = {0.03f, 0.05f, 0.16f, 0.6f}});
    Label(panel.transform(), "Pick your sword!", 64, {900, 90}, {0, 230});
    Game::BladeBall_WeaponSelect::Fields fields;
    fields._btn_option1 = &OptionCard(panel.transform(), "Option1", {-170, 10});
    fields._btn_option2 = &OptionCard(panel.transform(), "Option2", {170, 10});
    GameObject& refuse = Node("NoThanks", panel.transform(), {260, 70}, {0, -240});
    Layer(refuse.transform(), "Face", {0, 0, 0, 0}, palette::kInk.WithAlpha(0.55f), 35);
    Label(refuse.transform(), "No thanks", 34, {240, 60});
    refuse.Add<Image>({._color = {1, 1, 1, 0}});
    refuse.Add<Button>();
    refuse.Add<PressScale>();
    fields._btn_nothanks = &refuse.Add<Game::UIPointerClick>();
    // Pushed in id order from 0, starter included, so that a sprite's index equals its sword id
    // even though the starter isn't offered. The first build draws the pictures; later ones reuse
    // them.
    for (int id = 0; id < kSwordCount; ++id) fields.sprites.push_back(SwordPicture(id));
    panel.Add<Game::BladeBall_WeaponSelect>(std::move(fields));
    // Built hidden. The caller gets the panel through MatchScreens and activates it when the offer
    // is due.
    panel.SetActive(false);
    return panel;
}

/// The first match's prompt: the whole screen is the tap area, and a pulsing word says what to do.
void TutorialPrompt(Transform& canvas, Game::BladeBall_Ball& ball, Game::BladeBall_Player& player) {
    // Named as the block button, so a tap on "Block" lands here while the prompt shows.
    GameObject& prompt = Stretched("Block", canvas);
    prompt.Add<Image>({._color = {0.03f, 0.05f, 0.16f, 0.35f}});
    prompt.Add<Button>();  // reachable as "Block": a tap anywhere blocks
    auto& click = prompt.Add<Game::UIPointerClick>();
    GameObject& word = Node("Word", prompt.transform(), {900, 140}, {0, 120});
    Label(word.transform(), "TAP TO BLOCK!", 86, {900, 140}, {0, 0}, palette::kYellow, palette::kInk, 6.0f);
    Label(prompt.transform(), "Swing when the red ball reaches you", 36, {900, 60}, {0, 30});
    // Grows the word to 1.12 and back without end, 0.35 s each way, so one pulse takes 0.7 s.
    Tweens::Scale(word.transform(), 1.12f, 0.35f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true).SetTarget(word);
    // The tutorial's component sits on an object beside the prompt, not on it, so hiding the
    // prompt doesn't switch off the component that controls it.
    GameObject& tutor = GameObject::Create("Tutorial", &canvas);
    tutor.Add<Game::BladeBall_Tutorial>(
        {._ball = &ball.transform(), ._player = &player, ._canvas = &prompt, ._click = &click});
}

}  // namespace

MatchScreens BuildMatchScreens(Game::BladeBall_Ball& ball, Game::BladeBall_Player& player) {
    GameObject& root = GameObject::CreateUI("BladeBallScreens");
    root.Add<Canvas>({._sortOrder = kScreensSortOrder});
    MatchScreens screens;
    // Siblings created later are drawn over earlier ones, so the offer covers the texts and the
    // prompt covers both.
    screens.texts = Texts(root.transform());
    screens.weaponSelect = &WeaponOffer(root.transform());
    TutorialPrompt(root.transform(), ball, player);
    return screens;
}

void BuildGuiView(GameObject& root) {
    // Placed 50 below the usual view order, so other views open over this HUD.
    root.Add<Canvas>({._sortOrder = kViewSortOrder - 50});
    root.Add<CanvasGroup>();
    root.Add<LFramework::View>({._openDuration = 0.2f, ._closeDuration = 0.2f});
    Button& home =
        ChunkyButton("Home", root.transform(), {96, 96}, {66, -130}, palette::kOrange, "", icon::kHome, {0, 1});
    home.gameObject().Add<LFramework::UIButtonLoadScene>({._sceneIndex = kHomeBuildIndex});
}

void AddSkillFill(GameObject& skillButton) {
    // Read from the button's width, so the button must have its final size before this is called.
    // The shade is a square of that width.
    const float size = Rect(skillButton).sizeDelta().x;
    GameObject& fill = Node("Cooldown", skillButton.transform(), {size, size}, {0, 0});
    // Starts at fill 0, which shows nothing; a higher amount covers more of the circle. It ignores
    // pointers, so taps still reach the button underneath.
    fill.Add<Image>({._sprite = UiSprites::Circle(64),
                     ._color = palette::kInk.WithAlpha(0.6f),
                     ._raycastTarget = false,
                     ._type = ImageType::Filled,
                     ._fillMethod = FillMethod::Radial360,
                     ._fillAmount = 0.0f});
    fill.Add<Game::BladeBall_UI_SkillButton>();
}

}  // namespace content::blade_ball
