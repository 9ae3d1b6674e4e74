/*
 * Synthesises the course music and a short chime in code, then registers them as sounds. Each loop
 * is described by a `Mood`, which `Compose` renders into a buffer of samples by adding bass, tune
 * and drums on top of one another. All randomness comes from a generator seeded by the mood, so a
 * mood gives the same music on every run of the same build.
 */
#include "content/obby/CourseMusic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/audio/SoundAssets.h"
#include "content/audio/Synth.h"
#include "engine/assets/Assets.h"
#include "framework/audio/AudioConfig.h"

namespace content::obby {
namespace {

using audio::Kick;
using audio::Midi;
using audio::Tone;
constexpr int kRate = audio::kSynthRate;

// Adds a burst of at most 50 ms, cut short at the buffer's end. Its decay has reached about 5% by
// then, so it stops without a marked click.
void Hat(std::vector<float>& out, float start, float gain, std::mt19937& random) {
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    const int begin = static_cast<int>(start * kRate);
    float last = 0.0f;
    for (int i = 0; i < kRate / 20 && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float n = white(random);
        out[static_cast<std::size_t>(begin + i)] += gain * (n - last) * std::exp(-t * 60.0f);  // high-passed
        last = n;
    }
}

/// 16 bars: bass on the roots, a tune that steps along the scale near the chord, drums.
std::vector<float> Compose(const Mood& mood) {
    // Needs a `bpm` above 0 and at least one root and one scale note, since all three are divided
    // by. At 128 bpm a beat is 0.46875 s, so 64 beats last 30 s.
    const float beat = 60.0f / mood.bpm;
    constexpr int kBars = 16;
    std::vector<float> out(static_cast<std::size_t>(kBars * 4 * beat * kRate), 0.0f);
    std::mt19937 random(mood.seed);
    int degree = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = mood.roots[static_cast<std::size_t>(bar) % mood.roots.size()];
        const float t0 = static_cast<float>(bar) * 4 * beat;
        for (int b = 0; b < 4; ++b)
            Tone(out, t0 + b * beat, beat * 0.9f, Midi(root - 12 + (b % 2 ? 7 : 0)), 0.16f, 0.2f);
        // A phrase of eight notes, the second half of each four bars answering the first.
        std::uniform_int_distribution<int> step(-2, 2);
        for (int n = 0; n < 8; ++n) {
            if (bar % 4 == 3 && n >= 6) break;  // a breath at the end of each phrase
            // `degree` carries over from bar to bar, so the tune moves on without leaps at bar
            // lines. The hats draw from the same generator: one more or one fewer draw changes all
            // later notes.
            degree = std::clamp(degree + step(random), -2, 9);
            const int size = static_cast<int>(mood.scale.size());
            // Adding four octaves before dividing makes negative degrees round down. In a
            // five-note scale, degree -2 gives 18 / 5 - 4 = -1, and the index below wraps to 3;
            // with key 60 and the major scale the note is 60 + 12 - 12 + 7 = 67.
            const int octave = (degree + size * 4) / size - 4;
            const int note =
                mood.key + 12 + octave * 12 + mood.scale[static_cast<std::size_t>((degree % size + size) % size)];
            const float swing = (n % 2) ? mood.swing * beat * 0.5f : 0.0f;
            Tone(out, t0 + n * beat * 0.5f + swing, beat * 0.48f, Midi(note), 0.13f, mood.brightness);
        }
        if (!mood.drums) continue;
        // Kicks fall on beats 0 and 2, soft hats between the beats and louder hats on beats 1 and
        // 3.
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0) Kick(out, t0 + b * beat, 0.5f);
            Hat(out, t0 + b * beat + beat * 0.5f, 0.12f, random);
            if (b % 2 == 1) Hat(out, t0 + b * beat, 0.22f, random);
        }
    }
    for (float& s : out) s = std::tanh(s * 1.2f) * 0.8f;  // gentle glue, never a clip
    return out;
}

std::vector<float> Chime() {
    // The last note starts at 0.24 s and lasts 0.6 s, so it ends at 0.84 s, inside the buffer.
    std::vector<float> out(static_cast<std::size_t>(0.9f * kRate), 0.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Tone(out, 0.08f * i, 0.6f, Midi(notes[i]), 0.22f, 0.3f);
    return out;
}

}  // namespace

void RegisterMusicLoop(engine::Assets& assets, const char* key, const Mood& mood) {
    // The mood is captured by value because callers pass temporaries, which a reference would
    // outlive.
    audio::RegisterSound(assets, key, std::string(key) + "Clip", [mood] { return Compose(mood); }, kRate,
                         {._type = LFramework::AudioType::Music, ._volumeScale = 0.55f});
}

void RegisterCourseMusic(engine::Assets& assets) {
    const std::vector<int> major{0, 2, 4, 7, 9};  // pentatonic: bright, nothing clashes
    const std::vector<int> minor{0, 3, 5, 7, 10};
    const std::vector<int> eerie{0, 1, 3, 6, 7, 10};  // a flattened second and fifth
    RegisterMusicLoop(assets, kMusicSummer, {128, {48, 53, 55, 53}, major, 60, 0.6f, 0.2f, true, 11});
    RegisterMusicLoop(assets, kMusicHorror, {84, {45, 45, 46, 44}, eerie, 57, 0.15f, 0.0f, false, 13});
    RegisterMusicLoop(assets, kMusicVolcano, {140, {40, 40, 43, 38}, minor, 52, 0.9f, 0.0f, true, 17});
    RegisterMusicLoop(assets, kMusicWinter, {104, {53, 48, 50, 46}, major, 65, 0.25f, 0.3f, true, 19});
    audio::RegisterSound(assets, kPadChime, "obby/PadChimeClip", Chime, kRate);
}

}  // namespace content::obby
