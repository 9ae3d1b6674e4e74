/*
 * Plays haptic feedback by calling the Android vibrator service through a bridge to the Java
 * runtime. A typed request passes the enabled switch, becomes a duration or a waveform with
 * strengths, and ends in an effect object or the older duration-only call, depending on the API
 * level. Handles and device facts live in one shared state that initialisation fills in. The
 * low-level play and create steps use the bridge and the handles unchecked, so they must come
 * after initialisation and a vibrator check.
 */
#include "framework/modules/Vibration.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "services/AndroidRuntime.h"

namespace LFramework {

namespace {

using services::JavaRef;

// Looked up only above API level 25, since Android has this class from level 26 on.
constexpr const char* kEffectClass = "android.os.VibrationEffect";

/// One launch's module state: a fresh launch (a test) starts uninitialised.
struct VibrationState {
    // Checked only by Vibration::Vibrate; direct calls to VibrationAndroid do not look at it.
    bool enabled = true;
    bool initialized = false;
    // 0 stands for no handle, here and in the class handle below.
    JavaRef _vibrator = 0;
    JavaRef _vibrationEffectClass = 0;
    int _defaultAmplitude = 255;
    // Stays below 26 until the platform has been read, which keeps the effect calls off.
    int _apiLevel = 1;
};

VibrationState& State() { return engine::AppStore<VibrationState>(); }

services::IAndroidRuntime* Bridge() { return services::AndroidRuntime(); }

/// The API level and the activity: a failure here reaches the caller and leaves the module
/// uninitialised, so that the next call tries again.
JavaRef ReadPlatform(services::IAndroidRuntime& bridge, VibrationState& s) {
    // The dollar sign is Java's runtime spelling of the nested class Build.VERSION.
    const JavaRef version = bridge.FindClass("android.os.Build$VERSION");
    s._apiLevel = bridge.GetStaticInt(version, "SDK_INT");
    bridge.Release(version);
    // The caller takes over this reference and has to release it.
    return bridge.CurrentActivity();
}

/// The service and the effect class: a failure here is swallowed, and the module keeps what it got.
void FetchVibrator(services::IAndroidRuntime& bridge, JavaRef activity, VibrationState& s) {
    try {
        // Stored first, so that a failure in the effect lookups below still leaves a vibrator
        // handle.
        s._vibrator = bridge.CallObject(activity, "getSystemService", {std::string("vibrator")});
        if (s._apiLevel > 25) {
            s._vibrationEffectClass = bridge.FindClass(kEffectClass);
            s._defaultAmplitude = std::clamp(bridge.GetStaticInt(s._vibrationEffectClass, "DEFAULT_AMPLITUDE"), 1, 255);
        }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a phone without the service
    }
}

}  // namespace

// --- Vibration -------------------------------------------------------------------------------

void Vibration::Init() { VibrationAndroid::Init(); }

void Vibration::Vibrate(VibrationType type) {
    if (!Enabled()) return;
    VibrationAndroid::Vibrate(type);
}

// Does not initialise, so it answers false until Init or a call that runs it has fetched the
// handle.
bool Vibration::HasVibrator() { return VibrationAndroid::HasVibrator(); }
bool Vibration::Enabled() { return State().enabled; }
void Vibration::SetEnabled(bool enabled) { State().enabled = enabled; }

// --- VibrationAndroid ------------------------------------------------------------------------

const std::vector<std::int64_t>& VibrationAndroid::_successPattern() {
    // Starts at once: 20 ms at strength 40, 20 ms of rest, 80 ms at 255. The list is built on
    // first use and shared afterwards.
    static const std::vector<std::int64_t> v{0, _lightDuration, _lightDuration, _heavyDuration};
    return v;
}
const std::vector<int>& VibrationAndroid::_successPatternAmplitude() {
    // One entry per duration: with lists of different lengths, Vibrate would drop the strengths.
    static const std::vector<int> v{0, _lightAmplitude, 0, _heavyAmplitude};
    return v;
}
const std::vector<std::int64_t>& VibrationAndroid::_warningPattern() {
    // 80 ms at strength 255, 20 ms of rest, 40 ms at 120.
    static const std::vector<std::int64_t> v{0, _heavyDuration, _lightDuration, _mediumDuration};
    return v;
}
const std::vector<int>& VibrationAndroid::_warningPatternAmplitude() {
    static const std::vector<int> v{0, _heavyAmplitude, 0, _mediumAmplitude};
    return v;
}
const std::vector<std::int64_t>& VibrationAndroid::_failurePattern() {
    // Four pulses split by 20 ms rests, 240 ms in all: 40 ms at strength 120 twice, 80 ms at 255,
    // then 20 ms at 40.
    static const std::vector<std::int64_t> v{0,
                                             _mediumDuration,
                                             _lightDuration,
                                             _mediumDuration,
                                             _lightDuration,
                                             _heavyDuration,
                                             _lightDuration,
                                             _lightDuration};
    return v;
}
const std::vector<int>& VibrationAndroid::_failurePatternAmplitude() {
    static const std::vector<int> v{0, _mediumAmplitude, 0, _mediumAmplitude, 0, _heavyAmplitude, 0, _lightAmplitude};
    return v;
}

int VibrationAndroid::apiLevel() { return State()._apiLevel; }
int VibrationAndroid::defaultAmplitude() { return State()._defaultAmplitude; }
bool VibrationAndroid::isInitialized() { return State().initialized; }
bool VibrationAndroid::_isSupportVibrationEffect() { return State()._apiLevel > 25; }

void VibrationAndroid::Init() {
    VibrationState& s = State();
    services::IAndroidRuntime* bridge = Bridge();
    // Without a bridge nothing is marked as done, so a later call tries again.
    if (s.initialized || bridge == nullptr) return;
    const JavaRef activity = ReadPlatform(*bridge, s);
    if (activity != 0) {
        FetchVibrator(*bridge, activity, s);
        bridge->Release(activity);
    }
    // Also reached without an activity or after a swallowed service failure, so those lookups are
    // not repeated. It comes last because an exception from ReadPlatform must leave the flag
    // unset.
    s.initialized = true;
}

void VibrationAndroid::Vibrate(VibrationType type) {
    switch (type) {
        case VibrationType::Default:
            // The bridge does this one without the vibrator handle, so neither Init nor the
            // vibrator check is needed.
            if (auto* bridge = Bridge()) bridge->DeviceVibrate();
            return;
        case VibrationType::ImpactLight:
            return Vibrate(_lightDuration, _lightAmplitude);
        case VibrationType::ImpactMedium:
            return Vibrate(_mediumDuration, _mediumAmplitude);
        case VibrationType::ImpactHeavy:
            return Vibrate(_heavyDuration, _heavyAmplitude);
        case VibrationType::Success:
            return Vibrate(_successPattern(), _successPatternAmplitude());
        case VibrationType::Failure:
            return Vibrate(_failurePattern(), _failurePatternAmplitude());
        case VibrationType::Warning:
            return Vibrate(_warningPattern(), _warningPatternAmplitude());
    }
}

void VibrationAndroid::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    // Must come first: the check below depends on the handle fetched here.
    Init();
    if (!HasVibrator()) return;
    if (cancel) Cancel();
    // The older call takes no strength, so the amplitude is dropped on this path.
    if (!_isSupportVibrationEffect()) return VibrateLegacy(milliseconds);
    // Out-of-range values, including the default -1, mean full strength, and so does a device
    // without amplitude control: there 40 becomes 255. Where control exists, 40 stays 40 and 0
    // picks the stored default.
    if (amplitude < 0 || amplitude > 255 || !HasAmplitudeControl()) {
        amplitude = 255;
    } else if (amplitude == 0) {
        amplitude = State()._defaultAmplitude;
    }
    VibrateEffect(milliseconds, amplitude);
}

void VibrationAndroid::Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int> amplitudes, int repeat,
                               bool cancel) {
    Init();
    if (!HasVibrator()) return;
    // Android rejects a waveform whose two lists differ in length, so a mismatch falls back to the
    // pattern alone. Testing for an empty list first spares the bridge call.
    const bool useAmplitudes = !amplitudes.empty() && HasAmplitudeControl() && amplitudes.size() == pattern.size();
    // The list is the by-value parameter, so clamping leaves the caller's list and the shared
    // pattern tables untouched.
    if (useAmplitudes) ClampAmplitudesArray(amplitudes);
    if (cancel) Cancel();
    if (!_isSupportVibrationEffect()) return VibrateLegacy(pattern, repeat);
    if (useAmplitudes) return VibrateEffect(pattern, amplitudes, repeat);
    VibrateEffect(pattern, repeat);
}

bool VibrationAndroid::HasVibrator() {
    const VibrationState& s = State();
    // The order matters: a missing handle or bridge ends the test before the bridge is used. The
    // device is asked again on each call.
    return s._vibrator != 0 && Bridge() != nullptr && Bridge()->CallBool(s._vibrator, "hasVibrator");
}

bool VibrationAndroid::HasAmplitudeControl() {
    const VibrationState& s = State();
    // The level test precedes the call because Android has hasAmplitudeControl only from API level
    // 26.
    return s._vibrator != 0 && _isSupportVibrationEffect() && Bridge() != nullptr &&
           Bridge()->CallBool(s._vibrator, "hasAmplitudeControl");
}

void VibrationAndroid::Cancel() {
    // Before initialisation there is no handle, so this does nothing.
    if (HasVibrator()) Bridge()->CallVoid(State()._vibrator, "cancel", {});
}

void VibrationAndroid::VibrateEffectPredefined(int effectId) {
    Init();
    if (!HasVibrator() || !_isSupportVibrationEffect()) return;
    PlayEffect(CreateEffect_Predefined(effectId));
}

void VibrationAndroid::VibrateEffect(std::int64_t milliseconds, int amplitude) {
    PlayEffect(CreateEffect_OneShot(milliseconds, amplitude));
}

void VibrationAndroid::VibrateEffect(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                     int repeat) {
    PlayEffect(CreateEffect_Waveform(pattern, amplitudes, repeat));
}

void VibrationAndroid::VibrateEffect(const std::vector<std::int64_t>& pattern, int repeat) {
    PlayEffect(CreateEffect_Waveform(pattern, repeat));
}

// Callers must have checked HasVibrator, which also establishes that the bridge exists.
void VibrationAndroid::VibrateLegacy(std::int64_t milliseconds) {
    Bridge()->CallVoid(State()._vibrator, "vibrate", {milliseconds});
}

void VibrationAndroid::VibrateLegacy(const std::vector<std::int64_t>& pattern, int repeat) {
    // The repeat value is the pattern index to loop from; -1 plays it once.
    Bridge()->CallVoid(State()._vibrator, "vibrate", {pattern, repeat});
}

// Takes over the effect reference: it is released here once the vibrator has been given it, so
// callers must not use it again. 0 means no effect was created, and nothing plays.
void VibrationAndroid::PlayEffect(unsigned effect) {
    if (effect == 0) return;
    Bridge()->CallVoid(State()._vibrator, "vibrate", {static_cast<JavaRef>(effect)});
    Bridge()->Release(effect);
}

// Like the other create functions, returns a reference that PlayEffect releases.
unsigned VibrationAndroid::CreateEffect_OneShot(std::int64_t milliseconds, int amplitude) {
    return Bridge()->CallStaticObject(State()._vibrationEffectClass, "createOneShot", {milliseconds, amplitude});
}

unsigned VibrationAndroid::CreateEffect_Waveform(const std::vector<std::int64_t>& pattern,
                                                 const std::vector<int>& amplitudes, int repeat) {
    return Bridge()->CallStaticObject(State()._vibrationEffectClass, "createWaveform", {pattern, amplitudes, repeat});
}

unsigned VibrationAndroid::CreateEffect_Waveform(const std::vector<std::int64_t>& pattern, int repeat) {
    return Bridge()->CallStaticObject(State()._vibrationEffectClass, "createWaveform", {pattern, repeat});
}

unsigned VibrationAndroid::CreateEffect_Predefined(int effectId) {
    return Bridge()->CallStaticObject(State()._vibrationEffectClass, "createPredefined", {effectId});
}

void VibrationAndroid::ClampAmplitudesArray(std::vector<int>& amplitudes) {
    // For example, {300, -5, 40} becomes {255, 0, 40}; 0 remains allowed because it marks a rest
    // in a waveform.
    for (int& a : amplitudes) a = std::clamp(a, 0, 255);
}

}  // namespace LFramework
