#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/character/Character.h"
#include "game/hud/Announcement.h"

namespace {

struct HudCase {
    const char* game;
    int width, height;
};

/// A control a finger can aim at, as it stands on the screen.
struct Target {
    std::string name;
    engine::Rect rect;
    const engine::Transform* transform;
};

bool Nested(const engine::Transform& inner, const engine::Transform& outer) {
    for (const engine::Transform* t = &inner; t != nullptr; t = t->parent())
        if (t == &outer) return true;
    return false;
}

/// Closer than `gap` pixels: buttons that touch read as one, and their lips and shadows meet.
bool Crowded(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() + gap && b.y < a.yMax() + gap;
}

/// The buttons up now, and each slider with the room its knob sweeps from end to end. A button
/// over the whole screen is a tap-anywhere layer, not a control to aim at.
std::vector<Target> Targets(const engine::Rect& screen) {
    std::vector<Target> targets;
    for (const engine::Button* button : engine::World::current->FindObjectsOfType<engine::Button>()) {
        const auto* rect = button->gameObject().Get<engine::RectTransform>();
        if (rect == nullptr || !button->interactable()) continue;
        const engine::Rect r = rect->worldRect();
        if (r.width * r.height < 0.9f * screen.width * screen.height)
            targets.push_back({button->gameObject().name(), r, &button->transform()});
    }
    for (const engine::Slider* slider : engine::World::current->FindObjectsOfType<engine::Slider>()) {
        const auto* track = slider->gameObject().Get<engine::RectTransform>();
        const engine::Transform* knobAt = slider->transform().Find("Knob");
        const auto* knob = knobAt ? knobAt->gameObject().Get<engine::RectTransform>() : nullptr;
        if (track == nullptr) continue;
        engine::Rect reach = track->worldRect();
        if (knob != nullptr) {
            const engine::Rect k = knob->worldRect();
            reach.y -= k.height * 0.5f;
            reach.height += k.height;
            const float wide = std::max(reach.width, k.width);
            reach.x = reach.center().x - wide * 0.5f;
            reach.width = wide;
        }
        targets.push_back({slider->gameObject().name(), reach, &slider->transform()});
    }
    return targets;
}

/// Each mini-game's controls at the start of play, at the three screen shapes we support: no
/// finger aimed at one lands on another, and none crowds its neighbour.
class HudLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudLayoutTest, NoTwoControlsOverlapOrTouch) {
    Launch({.seed = 3, .width = GetParam().width, .height = GetParam().height});
    Do(std::string("open ") + GetParam().game);
    Do("wait 5");  // past the start's countdowns and fly-bys
    const auto [width, height] = std::pair{GetParam().width, GetParam().height};
    const std::vector<Target> targets = Targets({0, 0, static_cast<float>(width), static_cast<float>(height)});
    const float gap = 8.0f * static_cast<float>(height) / 720.0f;  // the UI keeps the height's 720 units
    ASSERT_GE(targets.size(), 2u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Target& a = targets[i];
            const Target& b = targets[j];
            if (Nested(*a.transform, *b.transform) || Nested(*b.transform, *a.transform)) continue;
            EXPECT_FALSE(Crowded(a.rect, b.rect, gap))
                << a.name << " (" << a.rect.x << ", " << a.rect.y << ", " << a.rect.width << " x " << a.rect.height
                << ") and " << b.name << " (" << b.rect.x << ", " << b.rect.y << ", " << b.rect.width << " x "
                << b.rect.height << ")";
        }
    }
}

std::vector<HudCase> Cases() {
    std::vector<HudCase> cases;
    for (const char* game :
         {"GrowObby", "EasyObby", "NoJumpObby", "TowerOfHell", "ParkourRace", "BladeBall", "ColorBlock"})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}})
            cases.push_back({game, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, HudLayoutTest, ::testing::ValuesIn(Cases()), [](const auto& test) {
    return std::string(test.param.game) + "_" + std::to_string(test.param.width) + "x" +
           std::to_string(test.param.height);
});

/// The race's 3, 2, 1 at the three screen shapes: once each number has popped in, it stands clear
/// of every racer's head on the start pad for its second.
class CountdownLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CountdownLayoutTest, TheNumbersLeaveTheRacersHeadsInSight) {
    const auto [width, height] = GetParam();
    Launch({.seed = 3, .width = width, .height = height});
    Do("open ParkourRace");
    int seen = 0;
    std::string covered;
    driver().RunUntil(8.0, [&] {
        const auto* countdown = engine::World::current->FindObjectOfType<Game::Announcement_Coundown>();
        const auto* text = countdown ? countdown->gameObject().GetInChildren<engine::Text>() : nullptr;
        const engine::Camera* eye = engine::Camera::main();
        if (text == nullptr || eye == nullptr || text->text().empty()) return false;
        if (text->transform().localScale().x > 1.02f) return false;  // still popping in
        if (text->text() == "GO!") return false;                     // the racers are off, and the word goes with them
        ++seen;
        const engine::Rect digit = text->gameObject().Get<engine::RectTransform>()->worldRect();
        for (const Game::Character* racer : engine::World::current->FindObjectsOfType<Game::Character>()) {
            const engine::Vector3 head = racer->transform().TransformPoint({0, 1.7f, 0});
            const engine::Vector3 at = eye->WorldToScreenPoint(head);
            if (at.z > 0 && digit.Contains({at.x, at.y}) && covered.empty())
                covered =
                    text->text() + " covers a head at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        }
        return false;
    });
    EXPECT_GT(seen, 60) << "the countdown was seldom up";
    EXPECT_TRUE(covered.empty()) << covered;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CountdownLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}),
                         [](const auto& test) {
                             return std::to_string(test.param.first) + "x" + std::to_string(test.param.second);
                         });

}  // namespace
