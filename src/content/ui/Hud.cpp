#include "content/ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/Look.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/animation/AnimationSequenceSteps.h"
#include "framework/view/View.h"
#include "framework/view/ViewTransition.h"
#include "game/hud/Announcement.h"
#include "game/hud/UIProgressBar.h"

namespace content::ui {
namespace {

/// A pop: from `from` times its size down to its size, with an overshoot.
std::shared_ptr<LFramework::AnimationSequenceStep> Pop(float from, float seconds) {
    LFramework::StepTransformFields fields;
    fields._action._duration = seconds;
    fields._action._ease = engine::Ease::OutBack;
    fields._action._relative = false;
    fields._action._changeStartValue = true;
    fields._valueStart = engine::Vector3(from);
    fields._value = engine::Vector3(1.0f);
    return std::make_shared<LFramework::AnimationSequenceStepTransformScale>(fields);
}

/// Holds a banner between the left margin and the column of buttons at the right, no wider than
/// `widest`, `x` from the middle where that leaves it clear: a wide screen keeps its size and
/// place, a narrow one moves it left of the column first and narrows it only when that is not enough.
class BannerWidth final : public engine::Component {
public:
    BannerWidth(float x, float left, float right, float widest) : _x(x), _left(left), _right(right), _widest(widest) {}
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit() {
        auto& rect = static_cast<engine::RectTransform&>(transform());
        const auto* parent = static_cast<const engine::RectTransform*>(transform().parent());
        if (parent == nullptr) return;
        const float room = parent->rect().width;
        const float width = std::max(0.0f, std::min(_widest, room - _left - _right));
        const float centre = std::min(room * 0.5f + _x, room - _right - width * 0.5f);
        if (std::abs(rect.rect().width - width) > 0.01f) rect.SetWidth(width);
        const float x = centre - room * 0.5f;  // from the middle, where the banner is anchored
        if (std::abs(rect.anchoredPosition().x - x) > 0.01f) rect.SetAnchoredPositionX(x);
    }

    float _x, _left, _right, _widest;
};

}  // namespace

engine::Transform& BuildHudView(engine::GameObject& root) {
    root.Add<engine::Canvas>({._sortOrder = 40});
    root.Add<engine::CanvasGroup>({._blocksRaycasts = false});
    root.Add<LFramework::View>({._openDuration = 0.25f, ._closeDuration = 0.2f});
    engine::GameObject& body = Stretched("Body", root.transform());
    body.Add<engine::CanvasGroup>({._blocksRaycasts = false});
    body.Add<LFramework::ViewTransitionEntity>(
        {._transitions = {std::make_shared<LFramework::ViewTransitionCanvasGroup>()}});
    return body.transform();
}

Game::Announcement& BuildAnnouncement(engine::Transform& parent, engine::Vector2 at) {
    engine::GameObject& banner = Node("Announcement", parent, {780, 120}, at);
    banner.Add<engine::CanvasGroup>({._blocksRaycasts = false});
    // The booster column takes the right 250 units; at 4:3 a fixed 780 centred ran under it.
    banner.Add<BannerWidth>(at.x, 40.0f, 250.0f, 780.0f);
    // One line, shrunk to fit: a countdown that jumps between one and two lines as its number changes
    // reads badly.
    engine::Text& text =
        Label(banner.transform(), "", 72, {760, 110}, {0, 0}, palette::kYellow, palette::kInk, 8.0f, false);
    // The pulse grows the words by a tenth about their middle: the line keeps that room in the banner.
    Rect(text.gameObject()).SetAnchors({0.05f, 0.5f}, {0.95f, 0.5f});
    Rect(text.gameObject()).SetSizeDelta({0, 110});
    return banner.Add<Game::Announcement>({._txtMain = &text});
}

Game::Announcement_Coundown& BuildCountdown(engine::Transform& parent) {
    // In the band between the level's title and the racers' heads: over the middle of the screen
    // it hid the player for every second it counted.
    engine::GameObject& root = Node("Countdown", parent, {400, 124}, {0, -236}, {0.5f, 1.0f});
    engine::Text& text = Label(root.transform(), "3", 120, {400, 124}, {0, 0}, palette::kWhite, palette::kInk, 9.0f);
    auto& number =
        text.gameObject().Add<LFramework::AnimationSequence>({._steps = {Pop(1.8f, 0.35f)}, ._isAutoKill = false});
    auto& end =
        text.gameObject().Add<LFramework::AnimationSequence>({._steps = {Pop(2.4f, 0.4f)}, ._isAutoKill = false});
    return root.Add<Game::Announcement_Coundown>({._animCountdown = &number, ._animEnd = &end, ._txtCountdown = &text});
}

Game::UIProgressBar& BuildProgressBar(engine::Transform& parent, float width, engine::Vector2 at, float height) {
    engine::GameObject& bar = Node("ProgressBar", parent, {width, height}, at, {0.5f, 1.0f});
    engine::Transform& t = bar.transform();
    const int radius = static_cast<int>(height / 2);
    const float rim = std::round(height / 10);
    Layer(t, "Rim", {0, 0, 0, 0}, palette::kInk, radius);
    Layer(t, "Track", {rim, rim, rim, rim}, Shade(palette::kInk, 1.3f), radius - static_cast<int>(rim));
    engine::GameObject& fillObject = Stretched("Fill", t);
    Rect(fillObject).SetOffsetMin({rim + 2, rim + 2});
    Rect(fillObject).SetOffsetMax({-rim - 2, -rim - 2});
    engine::Image& fill = fillObject.Add<engine::Image>({._color = palette::kGreen,
                                                         ._raycastTarget = false,
                                                         ._type = engine::ImageType::Filled,
                                                         ._fillMethod = engine::FillMethod::Horizontal});
    engine::Text& text = Label(t, "Progress: 0%", height * 0.58f, {width - 30, height - 8}, {0, 1});
    return bar.Add<Game::UIProgressBar>({._image = &fill, ._text = &text});
}

}  // namespace content::ui
