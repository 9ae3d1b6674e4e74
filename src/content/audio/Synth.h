#pragma once

#include <vector>

namespace content::audio {

/// The rate of the synthesised music and interface sounds: plenty for soft tones, half the memory.
inline constexpr int kSynthRate = 22050;

/// The frequency of a MIDI note number (69 is A at 440 Hz).
[[nodiscard]] float Midi(int note);

/// How a plucked tone speaks: its attack in seconds, how fast its tail falls over its length, and
/// how much of the fifth harmonic joins the third when it is bright.
struct Voice {
    float attack = 0.01f;
    float decay = 2.5f;
    float fifth = 0.5f;
};

/// Adds a plucked tone whose tail ends inside `length`, so nothing rings over a loop's seam.
/// `brightness` is the weight of the odd harmonics: 0 a soft flute, 1 reedy.
void Tone(std::vector<float>& out, float start, float length, float hz, float gain, float brightness,
          const Voice& voice = {});

/// Adds a falling-pitch kick drum. It starts from a zero crossing: a kick on a loop's first sample
/// must not step out of silence.
void Kick(std::vector<float>& out, float start, float gain);

}  // namespace content::audio
