/*
 * Exercises the substitutes that take the place of the ad network, the Android runtime and the
 * review service. The ad card is judged by the texts on the screen and its reward callback, the
 * phone by its list of calls and its count of live references, and the review flow by operations
 * that stay pending until the test finishes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdMediation.h"
#include "services/AndroidRuntime.h"
#include "services/ReviewService.h"
#include "support/EngineFixture.h"

namespace {

class StandInsTest : public testing_support::EngineTest {};

/// Whether some text on the screen now reads `wanted`.
bool OnScreen(const std::string& wanted) {
    // Compares whole texts, so a longer line that merely contains the wanted words does not count.
    // It reads the current world, so an application must be running.
    for (const engine::Text* text : engine::World::current->FindObjectsOfType<engine::Text>())
        if (text->text() == wanted) return true;
    return false;
}

TEST_F(StandInsTest, TheRewardedCardCountsDownAndAnEarlyCloseSaysTheRewardIsLost) {
    auto& ads = engine::AppStore<services::AdMediation>();
    int rewards = 0;
    services::FullScreenAdEvents events;
    events.rewarded = [&] { ++rewards; };
    ads.SetEvents("reward", services::AdFormat::Rewarded, events);
    // Loads before every show, since the second round needs an ad of its own, then runs one frame
    // so that the card's text can be looked up.
    const auto show = [&] {
        ads.Load("reward");
        Run(1);
        ASSERT_TRUE(ads.IsReady("reward"));
        ads.Show("reward");
        Frames(1);
    };
    show();
    EXPECT_TRUE(OnScreen("Reward in 3 s"));
    // About 1.2 of the 3 seconds have gone, leaving 1.8, which the card rounds up to 2.
    Run(1.2);
    EXPECT_TRUE(OnScreen("Reward in 2 s"));
    ads.closeButton()->OnPointerClick({});
    Frames(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(OnScreen("Closed early: no reward")) << "the player hears why nothing came";
    Run(3);
    EXPECT_FALSE(OnScreen("Closed early: no reward"));

    show();
    // Past the full 3 s. The reward is counted before the close button is pressed, so finishing
    // the countdown earns it, not closing the card.
    Run(3.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(OnScreen("Reward earned"));
    ads.closeButton()->OnPointerClick({});
    Frames(1);
    EXPECT_FALSE(OnScreen("Closed early: no reward"));
}

TEST_F(StandInsTest, ADesktopHasNoAndroidRuntimeAndNoReviewCard) {
    EXPECT_EQ(services::AndroidRuntime(), nullptr);
    auto op = services::ReviewService().RequestReviewFlow();
    // The operation is already done when it is returned, with an error and no ticket, so a caller
    // that polls isDone does not wait for ever.
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(op->error, 0);
    EXPECT_FALSE(op->ticket.has_value());
}

TEST_F(StandInsTest, TheRecordingPhoneWritesCallsByTheirAndroidNames) {
    services::RecordingAndroidRuntime phone({.apiLevel = 31});
    const services::JavaRef version = phone.FindClass("android.os.Build$VERSION");
    EXPECT_EQ(phone.GetStaticInt(version, "SDK_INT"), 31);
    // Each reference taken counts as live until it is released. Five are taken in this test and
    // two released, the version class here and the effect below, which leaves 3.
    phone.Release(version);
    const services::JavaRef activity = phone.CurrentActivity();
    const services::JavaRef vibrator = phone.CallObject(activity, "getSystemService", {std::string("vibrator")});
    EXPECT_TRUE(phone.CallBool(vibrator, "hasAmplitudeControl"));
    const services::JavaRef effectClass = phone.FindClass("android.os.VibrationEffect");
    // The element types matter: Android's createWaveform takes its timings as long[] and its
    // amplitudes as int[].
    const services::JavaRef effect = phone.CallStaticObject(
        effectClass, "createWaveform", {std::vector<std::int64_t>{0, 5}, std::vector<int>{0, 9}, -1});
    phone.CallVoid(vibrator, "vibrate", {effect});
    phone.Release(effect);
    // Only the two vibration calls are listed; the class lookups, the SDK_INT read,
    // getSystemService and hasAmplitudeControl leave no entry.
    EXPECT_EQ(phone.calls(), (std::vector<std::string>{"android.os.VibrationEffect.createWaveform([0, 5], [0, 9], -1)",
                                                       "vibrator.vibrate(effect)"}));
    EXPECT_EQ(phone.liveRefs(), 3);  // activity, vibrator, effect class
}

TEST_F(StandInsTest, ScriptedReviewsStayOpenUntilFinished) {
    services::ScriptedReviewService service;
    auto request = service.RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    service.FinishAll();
    ASSERT_TRUE(request->ticket.has_value());
    auto launch = service.LaunchReviewFlow(*request->ticket);
    // Set after the launch but before FinishAll, so the error is taken when the operation
    // finishes, not when it starts.
    service.launchError = 7;
    service.FinishAll();
    EXPECT_EQ(launch->error, 7);
    EXPECT_EQ(service.launchedTickets(), std::vector<int>{request->ticket->id});
}

}  // namespace
