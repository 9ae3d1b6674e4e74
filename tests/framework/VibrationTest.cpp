/*
 * Checks which Android calls each vibration produces, by installing a recording runtime and
 * comparing its list of call strings. Phone installs the recorder for a described device, and the
 * first vibration or an explicit Init then sets the vibration code up against it. A successful
 * setup lasts for the run, so tests call Relaunch before moving on to another device. The cases
 * cover the API level, amplitude control, switching off, clamping, released references and
 * failures during setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/modules/Vibration.h"
#include "services/AndroidRuntime.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

using Calls = std::vector<std::string>;

class VibrationTest : public testing_support::EngineTest {
protected:
    services::RecordingAndroidRuntime& Phone(services::AndroidDevice device) {
        auto phone = std::make_unique<services::RecordingAndroidRuntime>(device);
        // The reference is taken before the move because the pointer is null afterwards. The
        // object itself stays where it is, but the reference is good only while that runtime
        // remains installed.
        services::RecordingAndroidRuntime& ref = *phone;
        services::SetAndroidRuntime(std::move(phone));
        return ref;
    }
    // Hides the fixture's own Run, which takes seconds. The calls are returned by value, so they
    // outlive the recorder when a later case replaces it.
    Calls Run(services::AndroidDevice device, VibrationType type) {
        auto& phone = Phone(device);
        Vibration::Vibrate(type);
        return phone.calls();
    }
};

// These three devices select the three paths: duration-only calls below 26, effects with
// amplitudes, and effects without them.
constexpr services::AndroidDevice kApi25{.apiLevel = 25, .hasAmplitudeControl = false};
constexpr services::AndroidDevice kApi26{.apiLevel = 26, .hasAmplitudeControl = true};
constexpr services::AndroidDevice kApi26Plain{.apiLevel = 26, .hasAmplitudeControl = false};

TEST_F(VibrationTest, CallSequencesPerApiLevelAndAmplitudeControl) {
    struct Case {
        services::AndroidDevice device;
        VibrationType type;
        Calls calls;
    };
    const std::string effect = "android.os.VibrationEffect";
    // Patterns alternate pauses and pulses in milliseconds: [0, 20, 20, 80] starts at once, pulses
    // for 20, rests for 20 and pulses for 80. The final -1 means no repeat.
    const Case cases[] = {
        // Below 26: the duration-only calls, amplitudes never reach the device.
        {kApi25, VibrationType::ImpactHeavy, {"vibrator.vibrate(80)"}},
        {kApi25, VibrationType::ImpactLight, {"vibrator.vibrate(20)"}},
        {kApi25, VibrationType::Success, {"vibrator.vibrate([0, 20, 20, 80], -1)"}},
        {kApi25, VibrationType::Failure, {"vibrator.vibrate([0, 40, 20, 40, 20, 80, 20, 20], -1)"}},
        // 26 with amplitude control: effects with their amplitudes.
        {kApi26, VibrationType::ImpactLight, {effect + ".createOneShot(20, 40)", "vibrator.vibrate(effect)"}},
        {kApi26, VibrationType::ImpactMedium, {effect + ".createOneShot(40, 120)", "vibrator.vibrate(effect)"}},
        {kApi26,
         VibrationType::Warning,
         {effect + ".createWaveform([0, 80, 20, 40], [0, 255, 0, 120], -1)", "vibrator.vibrate(effect)"}},
        // 26 without: full strength one-shots, waveforms from their timings only.
        {kApi26Plain, VibrationType::ImpactLight, {effect + ".createOneShot(20, 255)", "vibrator.vibrate(effect)"}},
        {kApi26Plain,
         VibrationType::Success,
         {effect + ".createWaveform([0, 20, 20, 80], -1)", "vibrator.vibrate(effect)"}},
        // The plain device vibration needs no vibrator object.
        {kApi25, VibrationType::Default, {"Handheld.Vibrate()"}},
    };
    for (const Case& c : cases) {
        // Without a fresh run the setup made for the previous case's device would still be in
        // force.
        Relaunch();
        EXPECT_EQ(Run(c.device, c.type), c.calls)
            << "api " << c.device.apiLevel << " type " << static_cast<int>(c.type);
    }
}

TEST_F(VibrationTest, DisabledSilencesEveryTypeDefaultIncluded) {
    auto& phone = Phone(kApi26);
    Vibration::SetEnabled(false);
    // Goes through the types by number, so a type numbered above 6 is covered only once this bound
    // is raised.
    for (int t = 0; t <= 6; ++t) Vibration::Vibrate(static_cast<VibrationType>(t));
    EXPECT_TRUE(phone.calls().empty());
    Vibration::SetEnabled(true);
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    // One call creates the effect and the other plays it.
    EXPECT_EQ(phone.calls().size(), 2u);
}

TEST_F(VibrationTest, AmplitudesAreClampedAndZeroMeansTheDevicesDefault) {
    auto& phone = Phone({.apiLevel = 30, .defaultAmplitude = 300});
    VibrationAndroid::Vibrate(10, 300);
    // In a one-shot, 0 is replaced by the device's default: 300 here, clamped to 255.
    VibrationAndroid::Vibrate(10, 0);
    // In a waveform, 0 stays 0, since it marks a silent stretch; -5 rises to 0, 999 drops to 255
    // and 7 passes unchanged.
    VibrationAndroid::Vibrate({0, 10, 10, 10}, {-5, 999, 0, 7});
    VibrationAndroid::Vibrate({0, 10, 10, 10}, {0, 255});  // counts differ: timings only
    const std::string effect = "android.os.VibrationEffect";
    EXPECT_EQ(phone.calls(),
              (Calls{effect + ".createOneShot(10, 255)", "vibrator.vibrate(effect)", effect + ".createOneShot(10, 255)",
                     "vibrator.vibrate(effect)", effect + ".createWaveform([0, 10, 10, 10], [0, 255, 0, 7], -1)",
                     "vibrator.vibrate(effect)", effect + ".createWaveform([0, 10, 10, 10], -1)",
                     "vibrator.vibrate(effect)"}));
    EXPECT_EQ(VibrationAndroid::defaultAmplitude(), 255);
    // Android's own default (-1) clamps up to 1.
    Relaunch();
    Phone({.apiLevel = 26});
    // Nothing vibrates in this part, so the setup that reads the default amplitude has to be asked
    // for.
    VibrationAndroid::Init();
    EXPECT_EQ(VibrationAndroid::defaultAmplitude(), 1);
}

TEST_F(VibrationTest, CancelComesFirstAndEffectsAreReleased) {
    auto& phone = Phone(kApi26);
    // The third argument asks for a cancel, which has to be recorded before the effect is even
    // created.
    VibrationAndroid::Vibrate(30, 100, true);
    EXPECT_EQ(phone.calls(), (Calls{"vibrator.cancel()", "android.os.VibrationEffect.createOneShot(30, 100)",
                                    "vibrator.vibrate(effect)"}));
    // Held for the run: the vibrator and the effect class; the effect, the version class and the
    // activity were each released after their one use.
    EXPECT_EQ(phone.liveRefs(), 2);
}

TEST_F(VibrationTest, WithoutABridgeOrAnActivityNothingVibrates) {
    Vibration::Init();  // a desktop: no bridge at all
    EXPECT_FALSE(VibrationAndroid::isInitialized());
    EXPECT_FALSE(Vibration::HasVibrator());
    Vibration::Vibrate(VibrationType::ImpactHeavy);

    // No relaunch is needed: the Init above left the code uninitialized, so the next vibration
    // sets it up with this phone. Without an activity setup still completes and knows the API
    // level, but there is nothing to vibrate.
    auto& phone = Phone({.apiLevel = 28, .hasActivity = false});
    Vibration::Vibrate(VibrationType::Success);
    EXPECT_TRUE(VibrationAndroid::isInitialized());
    EXPECT_EQ(VibrationAndroid::apiLevel(), 28);
    EXPECT_TRUE(phone.calls().empty());

    Relaunch();
    auto& mute = Phone({.hasVibrator = false});
    Vibration::Vibrate(VibrationType::ImpactLight);
    // Cancelling is also silent when the device has no vibrator.
    VibrationAndroid::Cancel();
    EXPECT_TRUE(mute.calls().empty());
}

TEST_F(VibrationTest, PlatformFailuresReachTheCallerAndServiceFailuresDoNot) {
    auto& phone = Phone({.failActivityReads = 1});
    // The single failing activity read escapes to the caller and leaves setup undone, which is
    // what lets the next vibration try again.
    EXPECT_THROW(Vibration::Vibrate(VibrationType::ImpactLight), std::runtime_error);
    EXPECT_FALSE(VibrationAndroid::isInitialized());
    Vibration::Vibrate(VibrationType::ImpactLight);  // tried again, and this time it works
    EXPECT_EQ(phone.calls().size(), 2u);

    Relaunch();
    auto& broken = Phone({.failService = true});
    // A failing service is swallowed instead. Setup counts as done, and the device is treated as
    // having no vibrator.
    EXPECT_NO_THROW(Vibration::Vibrate(VibrationType::ImpactLight));
    EXPECT_TRUE(VibrationAndroid::isInitialized());
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_TRUE(broken.calls().empty());
}

}  // namespace
