#include "content/character/AvatarSounds.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "content/audio/SoundAssets.h"
#include "engine/assets/Assets.h"
#include "framework/audio/AudioConfig.h"

namespace content::avatar {

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 2.0f * kPi;

/// A soft footfall at `start` seconds: a low thump under a short scuff of darkened noise.
void AddStep(std::vector<float>& out, float start, float pitch, unsigned seed) {
    std::mt19937 noise(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float dark = 0.0f;
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto length = static_cast<std::size_t>(0.12f * kRate);
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        dark += 0.18f * (white(noise) - dark);  // one-pole low-pass: grass, not hiss
        const float thump = std::sin(kTau * 95.0f * pitch * t) * std::exp(-t * 45.0f);
        const float scuff = dark * std::exp(-t * 32.0f);
        const float attack = std::min(t / 0.003f, 1.0f);
        out[first + i] += attack * (0.5f * thump + 0.9f * scuff);
    }
}

/// Brings the last `seconds` down to silence, so a sound never ends on a click.
std::vector<float> FadeOut(std::vector<float> samples, float seconds = 0.015f) {
    const auto n = std::min(samples.size(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    return samples;
}

/// Two steps per run cycle, silent at both ends so the loop has no seam.
std::vector<float> Footsteps() {
    std::vector<float> out(static_cast<std::size_t>(0.5f * kRate), 0.0f);
    AddStep(out, 0.01f, 1.0f, 7u);
    AddStep(out, 0.26f, 0.92f, 11u);
    return out;
}

/// A springy rising chirp with a wobble.
std::vector<float> JumpBoing() {
    const float seconds = 0.24f;
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = 260.0f + 520.0f * std::pow(t / seconds, 0.6f) + 25.0f * std::sin(kTau * 28.0f * t);
        phase += kTau * f / kRate;
        const float envelope = std::min(t / 0.005f, 1.0f) * std::exp(-t * 9.0f);
        out[i] = 0.45f * envelope * (std::sin(phase) + 0.25f * std::sin(2.0f * phase));
    }
    return FadeOut(std::move(out));
}

/// A pop, then a falling "womp" as the pieces fly.
std::vector<float> DeathPop() {
    const float seconds = 0.55f;
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    std::mt19937 noise(3u);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = 520.0f * std::exp(-t * 3.2f) + 90.0f;
        phase += kTau * f / kRate;
        const float womp = std::sin(phase) * std::min(t / 0.01f, 1.0f) * std::exp(-t * 4.5f);
        const float pop = white(noise) * std::exp(-t * 60.0f);
        out[i] = 0.5f * womp + 0.45f * pop;
    }
    return FadeOut(std::move(out));
}

void Register(Assets& assets, const char* config, const char* name, std::vector<float> (*make)(), float volume) {
    audio::RegisterSound(assets, config, std::string("Character/Sound/") + name, make, kRate,
                         {._is3D = true, ._distance = {2.0f, 25.0f}, ._volumeScale = volume});
}

}  // namespace

void RegisterSounds(Assets& assets) {
    Register(assets, kSfxFootsteps, "Footsteps", Footsteps, 0.6f);
    Register(assets, kSfxJump, "Jump", JumpBoing, 0.8f);
    Register(assets, kSfxDie, "Die", DeathPop, 1.0f);
}

}  // namespace content::avatar
