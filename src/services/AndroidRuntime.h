#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// An object or class of the Android runtime, held by the bridge until released; 0 is none.
using JavaRef = std::uint32_t;

/// One argument of a call into the runtime: long, int, string, long[], int[] or an object.
using JavaArg = std::variant<std::int64_t, int, std::string, std::vector<std::int64_t>, std::vector<int>, JavaRef>;

/// The bridge to the Android runtime, spoken in Android's own class, field and method names. A
/// phone build backs it with the native interface; a desktop has none, and tests use the recording
/// device below.
class IAndroidRuntime {
public:
    virtual ~IAndroidRuntime() = default;

    [[nodiscard]] virtual JavaRef FindClass(std::string_view className) = 0;
    [[nodiscard]] virtual int GetStaticInt(JavaRef javaClass, std::string_view field) = 0;
    /// The activity in front, or 0.
    [[nodiscard]] virtual JavaRef CurrentActivity() = 0;
    [[nodiscard]] virtual JavaRef CallObject(JavaRef target, std::string_view method, std::vector<JavaArg> args) = 0;
    [[nodiscard]] virtual JavaRef CallStaticObject(JavaRef javaClass, std::string_view method,
                                                   std::vector<JavaArg> args) = 0;
    [[nodiscard]] virtual bool CallBool(JavaRef target, std::string_view method) = 0;
    virtual void CallVoid(JavaRef target, std::string_view method, std::vector<JavaArg> args) = 0;
    virtual void Release(JavaRef ref) = 0;
    /// The engine's own plain vibration, of the platform's default length.
    virtual void DeviceVibrate() = 0;
};

/// What the recording device pretends to be.
struct AndroidDevice {
    int apiLevel = 26;
    bool hasActivity = true;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    int defaultAmplitude = -1;  // Android's own DEFAULT_AMPLITUDE
    int failActivityReads = 0;  // so many lookups of the activity throw first
    bool failService = false;   // the vibrator service lookup throws
};

/// A pretend phone: answers as `AndroidDevice` says and writes every call down as
/// "target.method(args)", so that a test can read the exact order of calls.
class RecordingAndroidRuntime final : public IAndroidRuntime {
public:
    explicit RecordingAndroidRuntime(AndroidDevice device = {});

    JavaRef FindClass(std::string_view className) override;
    int GetStaticInt(JavaRef javaClass, std::string_view field) override;
    JavaRef CurrentActivity() override;
    JavaRef CallObject(JavaRef target, std::string_view method, std::vector<JavaArg> args) override;
    JavaRef CallStaticObject(JavaRef javaClass, std::string_view method, std::vector<JavaArg> args) override;
    bool CallBool(JavaRef target, std::string_view method) override;
    void CallVoid(JavaRef target, std::string_view method, std::vector<JavaArg> args) override;
    void Release(JavaRef ref) override;
    void DeviceVibrate() override;

    /// The calls that act on the device (vibrate, cancel, effect factories, the plain vibration);
    /// lookups and questions are left out so that sequences read as what the motor was told.
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return _calls; }
    void ClearCalls() { _calls.clear(); }
    /// References handed out and not yet released.
    [[nodiscard]] int liveRefs() const noexcept { return static_cast<int>(_live.size()); }

private:
    JavaRef Make(std::string name);
    [[nodiscard]] std::string NameOf(JavaRef ref) const;
    [[nodiscard]] std::string Format(JavaRef target, std::string_view method, const std::vector<JavaArg>& args) const;

    AndroidDevice _device;
    std::vector<std::pair<JavaRef, std::string>> _live;
    std::vector<std::string> _calls;
    JavaRef _next = 1;
};

/// The launch's bridge: null unless one was installed (there is none on a desktop).
[[nodiscard]] IAndroidRuntime* AndroidRuntime();
void SetAndroidRuntime(std::unique_ptr<IAndroidRuntime> runtime);

}  // namespace services
