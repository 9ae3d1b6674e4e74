/*
 * Mixes synthesised tones and kick drums into a buffer of samples that the caller has already
 * sized. Both add to what is there, so voices can overlap, and both stop at the buffer's end
 * without growing it.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace content::audio {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
float Midi(int note) { return 440.0f * std::pow(2.0f, (static_cast<float>(note) - 69.0f) / 12.0f); }

void Tone(std::vector<float>& out, float start, float length, float hz, float gain, float brightness,
          const Voice& voice) {
    const int begin = static_cast<int>(start * kSynthRate);
    const int frames = static_cast<int>(length * kSynthRate);
    for (int i = 0; i < frames && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kSynthRate;
        const float phase = 2.0f * kPi * hz * t;
        float wave = std::sin(phase) + brightness * std::sin(3.0f * phase) / 3.0f;
        if (voice.fifth != 0.0f) wave += voice.fifth * brightness * std::sin(5.0f * phase) / 5.0f;
        const float attack = std::min(1.0f, t / voice.attack);
        // The last 0.02 seconds, 441 frames at 22050 Hz, fade linearly so the tone does not end in
        // a click.
        const float release = std::min(1.0f, static_cast<float>(frames - i) / (0.02f * kSynthRate));
        out[static_cast<std::size_t>(begin + i)] +=
            gain * wave * attack * release * std::exp(-voice.decay * t / length);
    }
}

void Kick(std::vector<float>& out, float start, float gain) {
    const int begin = static_cast<int>(start * kSynthRate);
    float phase = 0.0f;
    for (int i = 0; i < kSynthRate / 6 && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kSynthRate;
        out[static_cast<std::size_t>(begin + i)] += gain * std::sin(phase) * std::exp(-t * 14.0f);
        // Phase is summed step by step because the pitch moves, falling from 140 Hz towards 50 Hz.
        phase += 2.0f * kPi * (50.0f + 90.0f * std::exp(-t * 30.0f)) / kSynthRate;
    }
}

}  // namespace content::audio
