/*
 * Plays the part of an Android phone by handing out numbered references that stand for named
 * objects. `_live` maps each reference to its name, and the calls decide by that name what to
 * answer. Calls that act on the device are also written to `_calls` as text. The bridge in use is
 * kept in one slot of the application's store.
 */
#include "services/AndroidRuntime.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Application.h"

namespace services {

namespace {

// Owns the installed bridge; as a type of its own it gets its own entry in the application's
// store.
struct RuntimeSlot {
    std::unique_ptr<IAndroidRuntime> runtime;
};

template <class T>
std::string List(const std::vector<T>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

}  // namespace

RecordingAndroidRuntime::RecordingAndroidRuntime(AndroidDevice device) : _device(device) {}

// Numbers start at 1 because 0 means none. Each lookup makes a new reference, even for a name
// already live, so each has to be released for liveRefs() to return to 0.
JavaRef RecordingAndroidRuntime::Make(std::string name) {
    const JavaRef ref = _next++;
    _live.emplace_back(ref, std::move(name));
    return ref;
}

std::string RecordingAndroidRuntime::NameOf(JavaRef ref) const {
    auto it = std::find_if(_live.begin(), _live.end(), [ref](const auto& e) { return e.first == ref; });
    // A released reference, an unknown one and 0 all read as "null", so a call through one shows
    // in the record as `null.method(...)`.
    return it == _live.end() ? "null" : it->second;
}

// Writes one call as text: method `vibrate` on a vibrator with a long[] of 0 and 40 and an int of
// -1 gives `vibrator.vibrate([0, 40], -1)`.
std::string RecordingAndroidRuntime::Format(JavaRef target, std::string_view method,
                                            const std::vector<JavaArg>& args) const {
    std::vector<std::string> parts;
    for (const JavaArg& arg : args) {
        parts.push_back(std::visit(
            [this](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                // References are unsigned, numbers signed, so the variant keeps them apart and an
                // object prints as its name, not its number.
                if constexpr (std::is_same_v<V, JavaRef>) {
                    return NameOf(v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    return fmt::format("\"{}\"", v);
                } else if constexpr (std::is_same_v<V, std::vector<std::int64_t>> ||
                                     std::is_same_v<V, std::vector<int>>) {
                    return List(v);
                } else {
                    return fmt::format("{}", v);
                }
            },
            arg));
    }
    return fmt::format("{}.{}({})", NameOf(target), method, fmt::join(parts, ", "));
}

JavaRef RecordingAndroidRuntime::FindClass(std::string_view className) { return Make(std::string(className)); }

int RecordingAndroidRuntime::GetStaticInt(JavaRef javaClass, std::string_view field) {
    // The class is known by the name it was found under, so FindClass needs this exact spelling,
    // `$` included. Other fields read as 0.
    const std::string owner = NameOf(javaClass);
    if (owner == "android.os.Build$VERSION" && field == "SDK_INT") return _device.apiLevel;
    if (owner == "android.os.VibrationEffect" && field == "DEFAULT_AMPLITUDE") return _device.defaultAmplitude;
    return 0;
}

JavaRef RecordingAndroidRuntime::CurrentActivity() {
    // Counts down with each failure: set to 2, the first two calls throw and the third answers as
    // `hasActivity` says.
    if (_device.failActivityReads > 0) {
        --_device.failActivityReads;
        throw std::runtime_error("no current activity yet");
    }
    return _device.hasActivity ? Make("activity") : 0;
}

JavaRef RecordingAndroidRuntime::CallObject(JavaRef target, std::string_view method, std::vector<JavaArg> args) {
    // Comes before the check of the target, so with `failService` set any getSystemService call
    // throws.
    if (_device.failService && method == "getSystemService") throw std::runtime_error("service lookup failed");
    // Only the activity asked for "vibrator" by string gives an object; other calls return 0. The
    // size and type are tested first, so that reading `args[0]` is valid.
    if (NameOf(target) == "activity" && method == "getSystemService" && args.size() == 1 &&
        std::get_if<std::string>(&args[0]) && std::get<std::string>(args[0]) == "vibrator")
        return Make("vibrator");
    return 0;
}

JavaRef RecordingAndroidRuntime::CallStaticObject(JavaRef javaClass, std::string_view method,
                                                  std::vector<JavaArg> args) {
    // Recorded whatever the class or method, and the result is named "effect", so a later vibrate
    // call shows it as `vibrator.vibrate(effect)`.
    _calls.push_back(Format(javaClass, method, args));
    return Make("effect");
}

bool RecordingAndroidRuntime::CallBool(JavaRef target, std::string_view method) {
    if (NameOf(target) != "vibrator") return false;
    if (method == "hasVibrator") return _device.hasVibrator;
    // Amplitude control arrived with API level 26, so at level 25 the answer is false even when
    // the device is set to have it.
    if (method == "hasAmplitudeControl") return _device.apiLevel >= 26 && _device.hasAmplitudeControl;
    return false;
}

void RecordingAndroidRuntime::CallVoid(JavaRef target, std::string_view method, std::vector<JavaArg> args) {
    // The names are copied into the text now, so releasing the references later does not change
    // the record.
    _calls.push_back(Format(target, method, args));
}

void RecordingAndroidRuntime::Release(JavaRef ref) {
    // Releasing 0 or a reference already released removes nothing and raises no error.
    std::erase_if(_live, [ref](const auto& e) { return e.first == ref; });
}

void RecordingAndroidRuntime::DeviceVibrate() { _calls.emplace_back("Handheld.Vibrate()"); }

// The slot keeps ownership: the pointer is valid only until SetAndroidRuntime installs another
// bridge.
IAndroidRuntime* AndroidRuntime() { return engine::AppStore<RuntimeSlot>().runtime.get(); }

void SetAndroidRuntime(std::unique_ptr<IAndroidRuntime> runtime) {
    // Destroys the bridge installed before; passing null leaves none.
    engine::AppStore<RuntimeSlot>().runtime = std::move(runtime);
}

}  // namespace services
