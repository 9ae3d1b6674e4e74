/*
 * Computes the chimes and glass breaks as sample buffers instead of reading them from audio files.
 * RegisterWorldSounds files each sound under a numbered path together with a function that makes
 * its samples, and FadeChimes and GlassBreaks later load the configs by the same path functions
 * and counts. Registration therefore has to come before loading, and the two must keep sharing
 * those paths and counts.
 */
#include "content/world/WorldSounds.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "content/audio/SoundAssets.h"
#include "engine/assets/Assets.h"

namespace content::world {

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 2.0f * kPi;
constexpr int kChimeCount = 8;
constexpr int kBreakCount = 3;

/// A bell-like note: a sine with a touch of its octave, struck and ringing out.
std::vector<float> Chime(float frequency) {
    std::vector<float> out(static_cast<std::size_t>(0.45f * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float ring = std::sin(kTau * frequency * t) + 0.3f * std::sin(kTau * 2.0f * frequency * t);
        // The 4 ms ramp lets the note start from silence without a click. The decay leaves about
        // 4% of the level after 0.45 s (exp(-3.15)), so the cut at the end is hardly heard.
        out[i] = 0.35f * ring * std::min(t / 0.004f, 1.0f) * std::exp(-t * 7.0f);
    }
    return out;
}

/// A crack of bright noise over a few glassy partials that die away at different rates.
std::vector<float> Shatter(unsigned seed) {
    std::vector<float> out(static_cast<std::size_t>(0.6f * kRate));
    // A fixed seed makes the same samples on every run. The partials are drawn from the same
    // generator before the noise, so changing the order or number of draws changes the whole
    // sound.
    std::mt19937 noise(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    std::uniform_real_distribution<float> partial(2400.0f, 5200.0f);
    const float partials[3] = {partial(noise), partial(noise), partial(noise)};
    float previous = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float n = white(noise);
        const float bright = n - previous;  // a first difference tilts the noise towards the treble
        previous = n;
        float tinkle = 0.0f;
        // Decay rates are 9, 14 and 19 per second, so the third partial fades first.
        for (int k = 0; k < 3; ++k) tinkle += std::sin(kTau * partials[k] * t) * std::exp(-t * (9.0f + 5.0f * k));
        out[i] = 0.4f * bright * std::exp(-t * 14.0f) + 0.12f * tinkle;
    }
    return out;
}

std::string ChimePath(int i) { return fmt::format("World/Audio/FadeChime{}", i); }
std::string BreakPath(int i) { return fmt::format("World/Audio/GlassBreak{}", i); }

void Register(Assets& assets, const std::string& path, std::function<std::vector<float>()> make, float volume) {
    audio::RegisterSound(assets, path, path + "/Clip", std::move(make), kRate,
                         {._is3D = true, ._distance = {4.0f, 30.0f}, ._volumeScale = volume});
}

// Configs come back in index order, which keeps the chimes a rising scale.
std::vector<Ref<LFramework::AudioConfig>> Load(Assets& assets, int count, std::string (*path)(int)) {
    std::vector<Ref<LFramework::AudioConfig>> configs;
    for (int i = 0; i < count; ++i) configs.emplace_back(assets.Load<LFramework::AudioConfig>(path(i)));
    return configs;
}

}  // namespace

void RegisterWorldSounds(Assets& assets) {
    // A major scale from middle C: a row of fading tiles plays it upwards.
    const float semitones[kChimeCount] = {0, 2, 4, 5, 7, 9, 11, 12};
    for (int i = 0; i < kChimeCount; ++i) {
        // Twelve semitones double the frequency: the first chime is 523.25 Hz, the fifth (7
        // semitones) about 784 Hz and the last 1046.5 Hz.
        const float hz = 523.25f * std::pow(2.0f, semitones[i] / 12.0f);
        Register(
            assets, ChimePath(i), [hz] { return Chime(hz); }, 0.8f);
    }
    for (int i = 0; i < kBreakCount; ++i)
        Register(
            assets, BreakPath(i), [i] { return Shatter(17u + static_cast<unsigned>(i)); }, 0.9f);
}

std::vector<Ref<LFramework::AudioConfig>> FadeChimes(Assets& assets) { return Load(assets, kChimeCount, ChimePath); }

std::vector<Ref<LFramework::AudioConfig>> GlassBreaks(Assets& assets) { return Load(assets, kBreakCount, BreakPath); }

}  // namespace content::world
