#include "content/ui/Sounds.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioConfig.h"
#include "game/data/FactoryAudio.h"

namespace content::ui {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

float Midi(int note) { return 440.0f * std::pow(2.0f, (static_cast<float>(note) - 69.0f) / 12.0f); }

/// Adds a plucked tone: a soft square-ish wave with a quick attack and an exponential tail that
/// ends before `length`, so nothing rings over the loop's seam.
void Tone(std::vector<float>& out, float start, float length, float hz, float gain, float brightness) {
    const int begin = static_cast<int>(start * kRate);
    const int frames = static_cast<int>(length * kRate);
    for (int i = 0; i < frames && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float phase = 2.0f * kPi * hz * t;
        const float wave = std::sin(phase) + brightness * std::sin(3.0f * phase) / 3.0f;
        const float attack = std::min(1.0f, t / 0.008f);
        const float release = std::min(1.0f, static_cast<float>(frames - i) / (0.02f * kRate));
        out[static_cast<std::size_t>(begin + i)] += gain * wave * attack * release * std::exp(-3.0f * t / length);
    }
}

void Kick(std::vector<float>& out, float start) {
    const int begin = static_cast<int>(start * kRate);
    float phase = 0.0f;
    for (int i = 0; i < kRate / 6 && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += 2.0f * kPi * (50.0f + 90.0f * std::exp(-t * 30.0f)) / kRate;
        out[static_cast<std::size_t>(begin + i)] += 0.55f * std::sin(phase) * std::exp(-t * 14.0f);
    }
}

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
                Kick(out, t);
            else
                Noise(out, t, 0.12f, 0.16f, random);                                                // snare
            Noise(out, t + kBeat / 2, 0.03f, 0.06f, random);                                        // hat
            for (int n : {0, 4, 7}) Tone(out, t, kBeat * 0.8f, Midi(root + 12 + n), 0.035f, 0.2f);  // chord
        }
        if (bar % 4 != 3 || bar == kBars - 1)
            for (int step = 0; step < 8; ++step) {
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
    assets.Register("content/audio/ClipMusicHome",
                    [] { return std::make_unique<engine::AudioClip>("MusicHome", HomeMusic(), kRate); });
    assets.Register("content/audio/ClipClick",
                    [] { return std::make_unique<engine::AudioClip>("Click", Click(), kRate); });
    assets.Register(kMusicHome, [&assets] {
        return std::make_unique<LFramework::AudioConfig>(
            LFramework::AudioConfig::Fields{._clip = assets.Load<engine::AudioClip>("content/audio/ClipMusicHome"),
                                            ._type = LFramework::AudioType::Music,
                                            ._volumeScale = 0.6f});
    });
    assets.Register(kSfxClick, [&assets] {
        return std::make_unique<LFramework::AudioConfig>(
            LFramework::AudioConfig::Fields{._clip = assets.Load<engine::AudioClip>("content/audio/ClipClick")});
    });
    assets.Register(Game::FactoryAudio::path(), [&assets] {
        return std::make_unique<Game::FactoryAudio>(
            Game::FactoryAudio::Fields{._sfxUIButtonClick = assets.Load<LFramework::AudioConfig>(kSfxClick)});
    });
}

}  // namespace content::ui
