#pragma once

#include <cstdint>
#include <vector>

namespace LFramework {

enum class VibrationType {
    Default = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Failure = 5,
    Warning = 6
};

/// Typed haptic feedback. `Enabled` follows the player's setting and silences everything.
class Vibration {
public:
    static void Init();
    static void Vibrate(VibrationType type);
    [[nodiscard]] static bool HasVibrator();

    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);
};

/// The Android vibrator, reached through the runtime bridge by Android's own names. Amplitude
/// effects from API level 26 on, the older duration-only calls below. Without a bridge (a
/// desktop) or an activity it stays without a vibrator and every call but `Default` is skipped.
class VibrationAndroid {
public:
    static void Init();
    static void Vibrate(VibrationType type);
    static void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::vector<int> amplitudes = {}, int repeat = -1,
                        bool cancel = false);
    [[nodiscard]] static bool HasVibrator();
    [[nodiscard]] static bool HasAmplitudeControl();
    static void Cancel();
    /// No vibration type uses the device's predefined effects; they are here for callers that do.
    static void VibrateEffectPredefined(int effectId);

    [[nodiscard]] static int apiLevel();
    [[nodiscard]] static int defaultAmplitude();
    [[nodiscard]] static bool isInitialized();

    static constexpr std::int64_t _lightDuration = 20;
    static constexpr std::int64_t _mediumDuration = 40;
    static constexpr std::int64_t _heavyDuration = 80;
    static constexpr int _lightAmplitude = 40;
    static constexpr int _mediumAmplitude = 120;
    static constexpr int _heavyAmplitude = 255;

    // Waveforms alternate pause and pulse: even entries are off (amplitude 0), odd ones on.
    static const std::vector<std::int64_t>& _successPattern();
    static const std::vector<int>& _successPatternAmplitude();
    static const std::vector<std::int64_t>& _warningPattern();
    static const std::vector<int>& _warningPatternAmplitude();
    static const std::vector<std::int64_t>& _failurePattern();
    static const std::vector<int>& _failurePatternAmplitude();

private:
    [[nodiscard]] static bool _isSupportVibrationEffect();
    static void VibrateEffect(std::int64_t milliseconds, int amplitude);
    static void VibrateEffect(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    static void VibrateEffect(const std::vector<std::int64_t>& pattern, int repeat);
    static void VibrateLegacy(std::int64_t milliseconds);
    static void VibrateLegacy(const std::vector<std::int64_t>& pattern, int repeat);
    static void PlayEffect(unsigned effect);
    [[nodiscard]] static unsigned CreateEffect_OneShot(std::int64_t milliseconds, int amplitude);
    [[nodiscard]] static unsigned CreateEffect_Waveform(const std::vector<std::int64_t>& pattern,
                                                        const std::vector<int>& amplitudes, int repeat);
    [[nodiscard]] static unsigned CreateEffect_Waveform(const std::vector<std::int64_t>& pattern, int repeat);
    [[nodiscard]] static unsigned CreateEffect_Predefined(int effectId);
    static void ClampAmplitudesArray(std::vector<int>& amplitudes);
};

}  // namespace LFramework
