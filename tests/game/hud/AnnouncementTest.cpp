/*
 * Drives the banner and the countdown through their timings. A pushed message makes the banner
 * active, holds it at full alpha, fades its `CanvasGroup` and makes it inactive again, and a new
 * push takes over from the one still running. The countdown is a task that writes its label step
 * by step and is tied to the life of its component. Nothing moves on until `Run` or `Frames`
 * advances the clock, so each check is made at a chosen moment of the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/hud/Announcement.h"
#include "support/EngineFixture.h"

namespace {

class AnnouncementTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& canvas = engine::GameObject::CreateUI("Hud");
        canvas.Add<engine::Canvas>();
        engine::GameObject& banner = engine::GameObject::CreateUI("Announcement", &canvas.transform());
        // The fade is read from this group's alpha, so it has to sit on the same object as the
        // announcement.
        banner.Add<engine::CanvasGroup>();
        text = &engine::GameObject::CreateUI("Text", &banner.transform()).Add<engine::Text>();
        announcement = &banner.Add<Game::Announcement>({._txtMain = text});
        // Gives the banner a frame to settle into its hidden state, which the first test checks
        // before it pushes anything.
        Frames(1);
    }
    float Alpha() { return announcement->gameObject().Get<engine::CanvasGroup>()->alpha(); }
    bool Shown() { return announcement->gameObject().activeSelf(); }

    engine::Text* text = nullptr;
    Game::Announcement* announcement = nullptr;
};

TEST_F(AnnouncementTest, AMessageShowsHoldsFadesAndHides) {
    EXPECT_FALSE(Shown()) << "hidden between messages";
    announcement->PushMessageScale("Round 1");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text(), "Round 1");
    // One second in, the 0.3 s pulse is over and the hold lasts until 1.3 s, so the alpha must be
    // full.
    Run(1.0);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
    Run(1.0);  // 0.3 pulse + 1 hold + 0.3 fade
    EXPECT_FALSE(Shown());
}

// Frame by frame: a scale push pulses the text up to 1.1 and back, and every push fades out
// through the values between rather than vanishing at the end of its hold.
TEST_F(AnnouncementTest, TheTextPulsesAndTheBannerFadesOutGradually) {
    // Both kinds run on the same banner, so the second pass also shows that the first left no
    // scale or alpha behind.
    for (const bool scaled : {true, false}) {
        SCOPED_TRACE(scaled ? "PushMessageScale" : "PushMesseage");
        if (scaled) {
            announcement->PushMessageScale("Round 1");
        } else {
            announcement->PushMesseage("5 seconds left");
        }
        float widest = 0.0f;
        int fading = 0;
        // The limit of 120 frames is two seconds, more than the longest sequence of 1.6 s, so a
        // banner that never hides ends the loop and fails below.
        for (int frame = 0; frame < 120 && Shown(); ++frame) {
            Frames(1);
            widest = std::max(widest, text->transform().localScale().x);
            // Only values well between the ends count, so a banner that vanished in one step would
            // score 0.
            if (Alpha() > 0.05f && Alpha() < 0.95f) ++fading;
        }
        EXPECT_FALSE(Shown());
        if (scaled) {
            EXPECT_NEAR(widest, 1.1f, 0.01f) << "the pulse reaches its top";
        } else {
            EXPECT_NEAR(widest, 1.0f, 1e-3f) << "a plain push does not pulse";
        }
        EXPECT_NEAR(text->transform().localScale().x, 1.0f, 1e-3f) << "back at its size";
        // 0.3 s is 18 frames, and a few fall outside the counted band; asking for 10 leaves room
        // for the curve's shape.
        EXPECT_GE(fading, 10) << "about 0.3 s of fade at 60 frames a second";
    }
}

TEST_F(AnnouncementTest, ANewMessageDuringTheHoldReplacesTheOldOneWhoseFadeNeverStarts) {
    announcement->PushMesseage("10 seconds left");
    Run(0.8);
    announcement->PushMesseage("5 seconds left");
    EXPECT_EQ(text->text(), "5 seconds left");
    // Now 1.2 s after the first push, when its fade would be under way, but only 0.4 s into the
    // second message's own hold.
    Run(0.4);  // the first message's hold would have ended here
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(Shown());
    // 1.4 s after the second push, past its 1 s hold and 0.3 s fade.
    Run(1.0);
    EXPECT_FALSE(Shown());
}

TEST_F(AnnouncementTest, TheCountdownEndsWithItsComponentAndSoDoesWhoeverAwaitsIt) {
    engine::GameObject& object = engine::GameObject::CreateUI("Countdown");
    auto& label = engine::GameObject::CreateUI("Text", &object.transform()).Add<engine::Text>();
    auto& countdown =
        object.Add<Game::Announcement_Coundown>({._animCountdown = {}, ._animEnd = {}, ._txtCountdown = &label});
    Frames(1);
    engine::Task<> running = countdown.Countdown();
    // No frame has passed since the call, so the task runs up to its first wait at once.
    EXPECT_EQ(label.text(), "3");
    Run(1.05);
    EXPECT_EQ(label.text(), "2");
    // The task is still held by `running`, so its state can be read after its component is gone.
    engine::Destroy(object);
    Run(3.0);
    // Two outcomes pass, still pending or cancelled; only a normal finish fails, since code
    // awaiting it would then start the round.
    EXPECT_FALSE(running.IsDone() && !running.IsCancelled())
        << "a destroyed countdown never completes as if it had run";

    engine::GameObject& again = engine::GameObject::CreateUI("Countdown");
    auto& label2 = engine::GameObject::CreateUI("Text", &again.transform()).Add<engine::Text>();
    auto& full =
        again.Add<Game::Announcement_Coundown>({._animCountdown = {}, ._animEnd = {}, ._txtCountdown = &label2});
    Frames(1);
    engine::Task<> whole = full.Countdown();
    // "3", "2" and "1" take a second each, so "GO!" appears at about 3 s; it is still showing at
    // 3.45 and the task is done by 3.65.
    Run(3.45);
    EXPECT_EQ(label2.text(), "GO!");
    EXPECT_FALSE(whole.IsDone());
    Run(0.2);  // each wait resumes on the first frame after it, so allow a few frames
    EXPECT_TRUE(whole.IsDone());
}

}  // namespace
