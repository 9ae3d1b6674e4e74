#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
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

/// What a control draws: its own rectangle and every visible picture and text on it (its badges,
/// caption and lip), so that two controls whose decorations meet count as touching. A soft drop
/// shadow fades out before its edge and does not count.
engine::Rect Drawn(const engine::GameObject& control) {
    engine::Rect drawn = control.Get<engine::RectTransform>()->worldRect();
    for (const engine::Graphic* graphic : control.GetAllInChildren<engine::Graphic>()) {
        if (graphic->color().a <= 0.01f || !graphic->enabled() || graphic->gameObject().name() == "Shadow") continue;
        const engine::Rect r = graphic->rectTransform().worldRect();
        const float x = std::min(drawn.x, r.x);
        const float y = std::min(drawn.y, r.y);
        drawn = {x, y, std::max(drawn.xMax(), r.xMax()) - x, std::max(drawn.yMax(), r.yMax()) - y};
    }
    return drawn;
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
            targets.push_back({button->gameObject().name(), Drawn(button->gameObject()), &button->transform()});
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

std::string Describe(const std::string& name, const engine::Rect& r) {
    return name + " (" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

/// No two of `targets` overlap or come closer than 8 reference pixels; a control and what sits on it
/// are one.
void ExpectNoneCrowded(const std::vector<Target>& targets, float gap) {
    ASSERT_GE(targets.size(), 2u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Target& a = targets[i];
            const Target& b = targets[j];
            if (Nested(*a.transform, *b.transform) || Nested(*b.transform, *a.transform)) continue;
            EXPECT_FALSE(Crowded(a.rect, b.rect, gap))
                << Describe(a.name, a.rect) << " and " << Describe(b.name, b.rect);
        }
    }
}

float Gap(int height) { return 8.0f * static_cast<float>(height) / 720.0f; }  // the UI keeps the height's 720 units

void ExpectNoneCrowded(int width, int height) {
    ExpectNoneCrowded(Targets({0, 0, static_cast<float>(width), static_cast<float>(height)}), Gap(height));
}

/// Each mini-game's controls at the start of play, at the three screen shapes we support: no
/// finger aimed at one lands on another, and none crowds its neighbour.
class HudLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudLayoutTest, NoTwoControlsOverlapOrTouch) {
    Launch({.seed = 3, .width = GetParam().width, .height = GetParam().height});
    Do(std::string("open ") + GetParam().game);
    Do("wait 5");  // past the start's countdowns and fly-bys
    ExpectNoneCrowded(GetParam().width, GetParam().height);
}

std::vector<HudCase> Cases() {
    std::vector<HudCase> cases;
    for (const char* game :
         {"GrowObby", "EasyObby", "NoJumpObby", "TowerOfHell", "ParkourRace", "BladeBall", "ColorBlock"})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{800, 600}})
            cases.push_back({game, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, HudLayoutTest, ::testing::ValuesIn(Cases()), [](const auto& test) {
    return std::string(test.param.game) + "_" + std::to_string(test.param.width) + "x" +
           std::to_string(test.param.height);
});

/// Where an announcement's words are drawn on the screen: its one line at the size it was fitted to,
/// centred in its label, not the label's whole box.
engine::Rect DrawnWords(const engine::Text& text) {
    const engine::IFontMetrics& font = engine::UiSystem::Get().font();
    const float size = text.FittedSize(font);
    const engine::Rect box = text.rectTransform().rect();
    const engine::Rect world = text.rectTransform().worldRect();
    const float toScreen = world.width / box.width;
    const auto lines =
        engine::BreakLines(engine::ParseRichText(text.text(), text.color()), size, box.width, false, true, font);
    float wide = 0;
    for (const engine::TextLine& line : lines) wide = std::max(wide, line.width);
    const float tall = font.LineHeight(size) * static_cast<float>(lines.size());
    const engine::Vector2 mid = world.center();
    return {mid.x - wide * toScreen * 0.5f, mid.y - tall * toScreen * 0.5f, wide * toScreen, tall * toScreen};
}

/// A game's announcements while they show, through its opening and into its round, at the four
/// screen shapes: the words keep clear of every control, so no booster or button hides a word and
/// none is hidden by one.
class AnnouncementLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(AnnouncementLayoutTest, TheWordsKeepClearOfTheControls) {
    const auto [game, width, height] = GetParam();
    Launch({.seed = 3, .width = width, .height = height});
    Do(std::string("open ") + game);
    if (std::string(game) == "TheFloorIsLava") {
        // A map card starts the round.
        ASSERT_TRUE(RunUntil(12, [](const nlohmann::json& s) {
            for (const auto& button : s["buttons"])
                if (button["caption"] == "Playground") return true;
            return false;
        }));
        ASSERT_TRUE(Do("tap Playground")["ok"].get<bool>());
    }
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    int seen = 0;
    bool round = false;  // the lava's own line, once the floor has turned
    std::string crowded;
    driver().RunUntil(30.0, [&] {
        const auto* banner = engine::World::current->FindObjectOfType<Game::Announcement>();
        const auto* group = banner ? banner->gameObject().Get<engine::CanvasGroup>() : nullptr;
        const auto* text = banner ? banner->gameObject().GetInChildren<engine::Text>() : nullptr;
        if (text == nullptr || group == nullptr || text->text().empty() || group->alpha() < 0.05f) return false;
        ++seen;
        round = round || text->text().find("more seconds") != std::string::npos;
        const engine::Rect words = DrawnWords(*text);
        for (const Target& t : Targets(screen))
            if (crowded.empty() && Crowded(words, t.rect, Gap(height)))
                crowded = "\"" + text->text() + "\" " + Describe("", words) + " meets " + Describe(t.name, t.rect);
        return false;
    });
    EXPECT_GT(seen, 0) << "no announcement showed";
    if (std::string(game) == "TheFloorIsLava") {
        EXPECT_TRUE(round) << "the round's announcement never showed";
    }
    EXPECT_TRUE(crowded.empty()) << crowded;
}

std::vector<HudCase> Announcing() {
    std::vector<HudCase> cases;
    for (const char* game : {"TheFloorIsLava", "ColorBlock"})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{800, 600}})
            cases.push_back({game, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, AnnouncementLayoutTest, ::testing::ValuesIn(Announcing()), [](const auto& test) {
    return std::string(test.param.game) + "_" + std::to_string(test.param.width) + "x" +
           std::to_string(test.param.height);
});

/// Where a world object shows on the screen: the rectangle round its bounds' corners, or nothing
/// when any of them is behind the eye.
std::optional<engine::Rect> OnScreen(const engine::Bounds& b, const engine::Camera& eye) {
    engine::Vector2 lo{1e9f}, hi{-1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const engine::Vector3 at = eye.WorldToScreenPoint(b.center + b.extents * sign);
        if (at.z <= 0) return std::nullopt;
        lo = glm::min(lo, engine::Vector2(at.x, at.y));
        hi = glm::max(hi, engine::Vector2(at.x, at.y));
    }
    return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// At the start of each course, where a respawn on a pad looks the same, no pad's flag stands
/// over the stick: a thumb on it would hide the number, and the flag would hide the stick.
class FlagLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(FlagLayoutTest, NoPadFlagStandsOverTheStick) {
    Launch({.seed = 3, .width = GetParam().width, .height = GetParam().height});
    Do(std::string("open ") + GetParam().game);
    Do("wait 5");
    const auto* stick = engine::World::current->FindObjectOfType<engine::Joystick>();
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_TRUE(stick != nullptr && eye != nullptr);
    const engine::Transform* ring = stick->transform().Find("Ring");
    ASSERT_NE(ring, nullptr);
    const engine::Rect stickRect =
        Drawn(ring->gameObject());  // the ring as drawn, not the area that catches the finger
    int flags = 0;
    for (const engine::MeshRenderer* part : engine::World::current->FindObjectsOfType<engine::MeshRenderer>()) {
        const std::string& name = part->gameObject().name();
        if (name != "Pole" && name != "Flag" && name != "Cloth") continue;
        ++flags;
        const auto r = OnScreen(part->bounds(), *eye);
        if (!r) continue;
        EXPECT_FALSE(engine::Overlaps(*r, stickRect))
            << name << " of " << part->transform().parent()->gameObject().name() << " at " << Describe("", *r)
            << " over the stick " << Describe("", stickRect);
    }
    EXPECT_GT(flags, 0);
}

std::vector<HudCase> Courses() {
    std::vector<HudCase> cases;
    for (const char* game : {"EasyObby", "HorrorObby", "LavaObby", "NoelObby", "NoJumpObby", "GrowObby", "TowerOfHell"})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) cases.push_back({game, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Courses, FlagLayoutTest, ::testing::ValuesIn(Courses()), [](const auto& test) {
    return std::string(test.param.game) + "_" + std::to_string(test.param.width) + "x" +
           std::to_string(test.param.height);
});

/// The home screen at rest and with the shop over it, at 16:9 and 4:3: the controls keep apart, and
/// every tile's picture and texts are either wholly in the list's view or wholly scrolled out of it,
/// and clear of the banner.
class HomeLayoutTest : public e2e::GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

TEST_P(HomeLayoutTest, NothingIsCutOffCoveredOrCrowded) {
    const auto [width, height] = GetParam();
    Launch({.seed = 3, .width = width, .height = height});
    Do("wait 12");
    const auto* list = engine::World::current->FindObjectOfType<engine::ScrollRect>();
    const engine::Image* banner = nullptr;
    for (const engine::Image* image : engine::World::current->FindObjectsOfType<engine::Image>())
        if (image->gameObject().name() == "Banner") banner = image;
    ASSERT_NE(list, nullptr);
    ASSERT_NE(banner, nullptr) << "the banner shows on the home screen";
    const engine::Rect view = list->gameObject().Get<engine::RectTransform>()->worldRect();
    const engine::Rect bannerRect = banner->rectTransform().worldRect();
    int shown = 0;
    for (const engine::Text* text : list->gameObject().GetAllInChildren<engine::Text>()) {
        if (text->text().empty()) continue;
        const engine::Rect r = text->rectTransform().worldRect();
        if (!engine::Overlaps(r, view)) continue;
        ++shown;
        EXPECT_TRUE(Inside(r, view)) << "\"" << text->text()
                                     << "\" is cut off by the list's edge: " << Describe("text", r) << " in "
                                     << Describe("view", view);
        EXPECT_FALSE(engine::Overlaps(r, bannerRect)) << "\"" << text->text() << "\" is under the banner";
    }
    EXPECT_GE(shown, 12) << "two rows of tiles show their texts";
    ExpectNoneCrowded(width, height);

    // The shop's card hides each control of the screen behind wholly or leaves it wholly in sight
    // (the list's tiles scroll under it), and its own controls keep apart.
    Do("tap Shop");
    Do("wait 1.5");
    const engine::Image* card = nullptr;
    for (const engine::Image* image : engine::World::current->FindObjectsOfType<engine::Image>())
        if (image->gameObject().name() == "Card") card = image;
    ASSERT_NE(card, nullptr);
    const engine::Rect cardRect = card->rectTransform().worldRect();
    std::vector<Target> onCard;
    for (const Target& t : Targets({0, 0, static_cast<float>(width), static_cast<float>(height)})) {
        if (Nested(*t.transform, card->transform())) {
            onCard.push_back(t);
        } else if (!Nested(*t.transform, list->transform())) {
            EXPECT_TRUE(Inside(t.rect, cardRect) || !Crowded(t.rect, cardRect, Gap(height)))
                << Describe(t.name, t.rect) << " is half hidden by the card " << Describe("", cardRect);
        }
    }
    ExpectNoneCrowded(onCard, Gap(height));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeLayoutTest, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}),
                         [](const auto& test) {
                             return std::to_string(test.param.first) + "x" + std::to_string(test.param.second);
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
