/*
 * Registers the checkpoint's sparkle burst and its synthesised chime under fixed asset keys, and
 * loads them back by those keys. RegisterCheckpointEffects has to run before either getter is
 * used.
 */
#include "content/parkour_race/CheckpointEffects.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/audio/SoundAssets.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kBurst = "World/CheckpointBurst";
constexpr const char* kChime = "World/Audio/CheckpointChime";
constexpr int kRate = 44100;

/// Two bell notes a fifth apart, the second struck as the first rings: a "got it" that rises.
std::vector<float> RisingChime() {
    constexpr float kTau = 2.0f * kPi;
    std::vector<float> out(static_cast<std::size_t>(0.7f * kRate));
    // The ratio 1174.66 / 783.99 is about 1.5, the fifth.
    const float notes[2] = {783.99f, 1174.66f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float sample = 0.0f;
        for (int n = 0; n < 2; ++n) {
            // Time since this note's own strike: the second is silent until 0.11 s, sample 4851.
            const float local = t - 0.11f * static_cast<float>(n);
            if (local < 0.0f) continue;
            const float ring = std::sin(kTau * notes[n] * local) + 0.25f * std::sin(kTau * 3.0f * notes[n] * local);
            // The 3 ms ramp keeps the strike from clicking, and the decay leaves under 3% by the
            // end of the buffer. A note peaks at no more than 0.3 * 1.25 = 0.375, so both together
            // stay within 0.75.
            sample += 0.3f * ring * std::min(local / 0.003f, 1.0f) * std::exp(-local * 6.0f);
        }
        out[i] = sample;
    }
    return out;
}

}  // namespace

void RegisterCheckpointEffects(Assets& assets) {
    // Safe to call again: the burst's key stands for both effects, as they are registered
    // together.
    if (assets.Contains(kBurst)) return;
    assets.RegisterTemplate(kBurst, [](GameObject& root) {
        GameObject& sparkles = GameObject::Create("Sparkles", &root.transform());
        sparkles.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        sparkles.Add<ParticleSystem>(particles::CheckpointSparkles());
        Destroy(root, 2.0f);  // the burst is over by then
    });
    audio::RegisterSound(assets, kChime, std::string(kChime) + "/Clip", RisingChime, kRate, {._volumeScale = 0.9f});
}

Ref<Template> CheckpointBurst(Assets& assets) { return assets.Load<Template>(kBurst); }

Ref<LFramework::AudioConfig> CheckpointChime(Assets& assets) { return assets.Load<LFramework::AudioConfig>(kChime); }

}  // namespace content
