/*
 * Converts float samples into the 16-bit PCM that a clip keeps, and synthesises such samples as
 * faded sine tones and sweeps. Tone is a sweep whose two ends are equal, so both share one
 * generator.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate, int channels)
    : Object(std::move(name)), _sampleRate(std::max(1, sampleRate)), _channels(std::clamp(channels, 1, 2)) {
    _pcm.reserve(samples.size());
    for (float s : samples)
        _pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    // Drops an incomplete last frame: 5 samples in stereo become 4, or 2 frames.
    _pcm.resize(_pcm.size() - _pcm.size() % static_cast<std::size_t>(_channels));
}

AudioClip::~AudioClip() {
    // A clip may outlive the audio system, in which case there is nothing left to hand the buffer
    // to.
    if (_buffer != 0 && AudioSystem::current != nullptr) AudioSystem::current->ReleaseBuffer(*this);
}

namespace Synth {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kFadeSeconds = 0.005f;

float Fade(int i, int count, int sampleRate) {
    // At 44100 Hz the fade is 220 samples long. The gain is the lowest of full level, the rise and
    // the fall, so the first and last samples are zero and short sounds never reach full level.
    const int fade = std::max(1, static_cast<int>(kFadeSeconds * static_cast<float>(sampleRate)));
    return std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade),
                     static_cast<float>(count - 1 - i) / static_cast<float>(fade)});
}

}  // namespace

std::vector<float> Tone(float frequency, float seconds, int sampleRate, float amplitude) {
    return Sweep(frequency, frequency, seconds, sampleRate, amplitude);
}

std::vector<float> Sweep(float from, float to, float seconds, int sampleRate, float amplitude) {
    const int count = std::max(0, static_cast<int>(seconds * static_cast<float>(sampleRate)));
    std::vector<float> out(static_cast<std::size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // Phase is summed in cycles, so a changing frequency bends the wave without jumps. Taking
        // only its fraction below keeps the float sine precise in long sounds.
        phase += static_cast<double>(from + (to - from) * t) / sampleRate;
        out[static_cast<std::size_t>(i)] =
            amplitude * Fade(i, count, sampleRate) * std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase)));
    }
    return out;
}

}  // namespace Synth
}  // namespace engine
