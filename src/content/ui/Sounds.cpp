/*
 * Synthesises the home music and the button click as float sample buffers and registers them as
 * assets. Tone and Noise add into a buffer instead of overwriting it, so voices pile up and
 * HomeMusic limits the sum at the end. RegisterSounds hands over the generator functions
 * themselves, and also a factory that builds the shared FactoryAudio asset around the click.
 */
#include "content/ui/Sounds.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "content/audio/SoundAssets.h"
#include "content/audio/Synth.h"
#include "framework/audio/AudioConfig.h"
#include "game/data/FactoryAudio.h"

namespace content::ui {
namespace {

using audio::Kick;
using audio::Midi;
constexpr int kRate = audio::kSynthRate;

/// The interface's pluck: a softer attack and a quicker tail than the courses' tunes, no fifth.
void Tone(std::vector<float>& out, float start, float length, float hz, float gain, float brightness) {
    audio::Tone(out, start, length, hz, gain, brightness, {.attack = 0.008f, .decay = 3.0f, .fifth = 0.0f});
}

// Mixes in a burst of white noise whose level falls as exp(-5t / seconds), so it is down to about
// 0.7% when it ends, without an audible cut. Samples past the end of the buffer are dropped; start
// must not be negative, as only the upper bound is checked.
void Noise(std::vector<float>& out, float start, float seconds, float gain, std::mt19937& random) {
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    const int begin = static_cast<int>(start * kRate);
    for (int i = 0; i < static_cast<int>(seconds * kRate) && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[static_cast<std::size_t>(begin + i)] += gain * white(random) * std::exp(-t * 5.0f / seconds);
    }
}

/// 24 s at 120 beats a minute: a I-V-vi-IV loop in C with bass, a pentatonic tune and drums.
std::vector<float> HomeMusic() {
    constexpr float kBeat = 0.5f;
    constexpr int kBars = 12;
    std::vector<float> out(static_cast<std::size_t>(kBars * 4 * kBeat * kRate), 0.0f);
    std::mt19937 random(7);
    const int roots[] = {48, 55, 57, 53};  // C G A F
    const int tune[] = {72, 74, 76, 79, 76, 74, 72, 69, 72, 76, 79, 81, 79, 76, 74, 72};
    for (int bar = 0; bar < kBars; ++bar) {
        const float at = bar * 4 * kBeat;
        const int root = roots[bar % 4];
        for (int beat = 0; beat < 4; ++beat) {
            const float t = at + beat * kBeat;
            Tone(out, t, kBeat * 0.9f, Midi(root - 12 + (beat % 2 ? 7 : 0)), 0.22f, 0.6f);  // bass
            if (beat % 2 == 0)
                Kick(out, t, 0.55f);
            else
                Noise(out, t, 0.12f, 0.16f, random);                                                // snare
            Noise(out, t + kBeat / 2, 0.03f, 0.06f, random);                                        // hat
            for (int n : {0, 4, 7}) Tone(out, t, kBeat * 0.8f, Midi(root + 12 + n), 0.035f, 0.2f);  // chord
        }
        // The tune is silent in bars 3 and 7, but the last bar, 11, plays.
        if (bar % 4 != 3 || bar == kBars - 1)
            for (int step = 0; step < 8; ++step) {
                // Stepping by 3 through 16 notes reorders the tune, and odd bars start from its
                // middle. Before bar 8, odd bars also drop 3 semitones: bar 1, step 2 reads
                // tune[14] = 74 and plays 71.
                const int note = tune[(bar * 8 + step * 3) % 16] + (bar >= 8 ? 0 : (bar % 2 ? -3 : 0));
                if ((bar + step) % 5 == 4) continue;  // rests give it room to breathe
                Tone(out, at + step * kBeat / 2, kBeat * 0.45f, Midi(note), 0.11f, 0.35f);
            }
    }
    for (float& s : out) s = std::tanh(s * 1.2f) * 0.8f;  // gentle limiting, no hard clips
    return out;
}

std::vector<float> Click() {
    std::vector<float> out(static_cast<std::size_t>(0.09f * kRate), 0.0f);
    Tone(out, 0.0f, 0.08f, 1320.0f, 0.35f, 0.3f);
    Tone(out, 0.0f, 0.05f, 880.0f, 0.25f, 0.0f);
    return out;
}

}  // namespace

void RegisterSounds(engine::Assets& assets) {
    audio::RegisterSound(assets, kMusicHome, "content/audio/ClipMusicHome", HomeMusic, kRate,
                         {._type = LFramework::AudioType::Music, ._volumeScale = 0.6f});
    audio::RegisterSound(assets, kSfxClick, "content/audio/ClipClick", Click, kRate);
    // The lambda keeps a reference to assets, which must therefore stay alive for as long as this
    // factory can run.
    assets.Register(Game::FactoryAudio::path(), [&assets] {
        return std::make_unique<Game::FactoryAudio>(
            Game::FactoryAudio::Fields{._sfxUIButtonClick = assets.Load<LFramework::AudioConfig>(kSfxClick)});
    });
}

}  // namespace content::ui
