#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A sound in memory: 16-bit PCM, mono or interleaved stereo. The device copy is made on first
/// play and freed with the clip; without a device the samples are all there is.
class AudioClip final : public Object {
public:
    /// From samples in -1..1 (clamped), `channels` interleaved.
    AudioClip(std::string name, const std::vector<float>& samples, int sampleRate, int channels = 1);
    ~AudioClip() override;

    [[nodiscard]] int sampleRate() const noexcept { return _sampleRate; }
    [[nodiscard]] int channels() const noexcept { return _channels; }
    [[nodiscard]] int frames() const noexcept { return static_cast<int>(_pcm.size()) / _channels; }
    /// Seconds at pitch 1.
    [[nodiscard]] float length() const noexcept {
        return static_cast<float>(frames()) / static_cast<float>(_sampleRate);
    }
    [[nodiscard]] const std::vector<std::int16_t>& pcm() const noexcept { return _pcm; }

    /// The device's buffer name, 0 until the audio system made one.
    [[nodiscard]] unsigned buffer() const noexcept { return _buffer; }
    void SetBuffer(unsigned buffer) noexcept { _buffer = buffer; }

private:
    std::vector<std::int16_t> _pcm;
    int _sampleRate;
    int _channels;
    unsigned _buffer = 0;
};

/// Makes sample arrays for clips: content's sounds are synthesised, not recorded.
namespace Synth {
/// A sine of `frequency` Hz at `amplitude`, with short fades so that it does not click.
[[nodiscard]] std::vector<float> Tone(float frequency, float seconds, int sampleRate, float amplitude = 0.5f);
/// A sweep from `from` to `to` Hz, for chirps and whooshes.
[[nodiscard]] std::vector<float> Sweep(float from, float to, float seconds, int sampleRate, float amplitude = 0.5f);
}  // namespace Synth

}  // namespace engine
