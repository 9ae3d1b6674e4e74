/*
 * Synthesises the arena's five sound effects as mono sample buffers and registers them under their
 * paths. Each generator fills a buffer sample by sample from sines, filtered noise and decaying
 * envelopes. RegisterSounds has to run before Sound or another load asks for one of these paths.
 */
#include "content/blade_ball/BladeBallSounds.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/audio/SoundAssets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "framework/audio/AudioConfig.h"

namespace content::blade_ball {

using namespace engine;

namespace {

// Samples per second, used both to generate the waves and to register the clips; if the two
// differed, pitch and length would shift.
constexpr int kRate = 44100;
constexpr float kTau = 2.0f * kPi;

// Zero-filled, with a fraction of a sample dropped: 0.26 s gives about 11,466 samples.
std::vector<float> Samples(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); }

/// A swish: noise swept from dull to bright and back, loudest in the middle.
std::vector<float> Swing() {
    auto out = Samples(0.26f);
    // A fixed seed, so the swish is the same on every run.
    std::mt19937 noise(5);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(out.size());
        // The share of each new noise value let through goes from 0.05 at the ends to 0.55 in the
        // middle; higher sounds brighter.
        const float cut = 0.05f + 0.5f * std::sin(kPi * k);  // the one-pole filter opens and closes
        low += cut * (white(noise) - low);
        // The same half sine sets the volume, so the sound starts and ends near zero without a
        // click.
        out[i] = 0.55f * low * std::sin(kPi * k);
    }
    return out;
}

/// A clang: a click of noise over inharmonic metal partials.
std::vector<float> Hit() {
    auto out = Samples(0.45f);
    std::mt19937 noise(9);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    const float partials[4] = {880.0f, 1390.0f, 2210.0f, 3170.0f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float ring = 0.0f;
        // Higher partials fade faster, at 8, 12, 16 and 20 per second, as in struck metal.
        // Dividing by 4 keeps their sum within 1.
        for (int p = 0; p < 4; ++p) ring += std::sin(kTau * partials[p] * t) * std::exp(-t * (8.0f + 4.0f * p)) / 4.0f;
        out[i] = 0.5f * ring + 0.35f * white(noise) * std::exp(-t * 60.0f);
    }
    return out;
}

/// Two quick rising beeps: the ball is coming for you.
std::vector<float> Warning() {
    auto out = Samples(0.3f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const bool second = t >= 0.15f;
        // Time since the current beep began, so the second gets its own attack and decay.
        const float local = second ? t - 0.15f : t;
        const float f = second ? 1320.0f : 990.0f;
        // The 5 ms ramp avoids a click at each beep's start.
        const float env = std::min(local / 0.005f, 1.0f) * std::exp(-local * 18.0f);
        const float square = std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 3.0f * f * t);
        out[i] = 0.3f * square * env;
    }
    return out;
}

/// A three-note fanfare for the last one standing.
std::vector<float> Solo() {
    auto out = Samples(0.7f);
    const float notes[3] = {523.25f, 659.25f, 783.99f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Each note lasts 0.14 s, but the index stops at 2: at 0.5 s the division gives 3, which
        // becomes 2. The last note thus rings from 0.28 s to the end, with a slower decay.
        const int n = std::min(static_cast<int>(t / 0.14f), 2);
        const float local = t - 0.14f * static_cast<float>(n);
        const float f = notes[n];
        const float env = std::min(local / 0.01f, 1.0f) * std::exp(-local * (n == 2 ? 4.0f : 9.0f));
        out[i] = 0.3f * (std::sin(kTau * f * t) + 0.4f * std::sin(kTau * 2.0f * f * t)) * env;
    }
    return out;
}

/// A soft boom: low noise with a falling thump.
std::vector<float> Boom() {
    auto out = Samples(0.7f);
    std::mt19937 noise(13);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.08f * (white(noise) - low);
        // The pitch heard is the rate of change of the phase, 90 - 100t, not the bracket's 90 -
        // 50t: it falls from 90 Hz to 20 Hz over the 0.7 s.
        const float thump = std::sin(kTau * (90.0f - 50.0f * t) * t) * std::exp(-t * 7.0f);
        out[i] = 0.6f * (0.7f * thump + 1.4f * low * std::exp(-t * 5.0f));
    }
    return out;
}

void RegisterSound(Assets& assets, const std::string& path, std::vector<float> (*make)(), float volume) {
    // Two names are passed, the path for the config that callers load and path + "/Clip" for the
    // samples.
    audio::RegisterSound(assets, path, path + "/Clip", make, kRate, {._volumeScale = volume});
}

}  // namespace

void RegisterSounds(Assets& assets) {
    RegisterSound(assets, kSfxSwing, Swing, 0.7f);
    RegisterSound(assets, kSfxHit, Hit, 0.9f);
    RegisterSound(assets, kSfxWarning, Warning, 0.8f);
    RegisterSound(assets, kSfxSolo, Solo, 0.8f);
    RegisterSound(assets, kSfxBoom, Boom, 0.9f);
}

Ref<LFramework::AudioConfig> Sound(const char* path) { return GetAssets().Load<LFramework::AudioConfig>(path); }

}  // namespace content::blade_ball
