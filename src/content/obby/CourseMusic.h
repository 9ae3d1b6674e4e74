#pragma once

#include <vector>

namespace engine {
class Assets;
}

namespace content::obby {

inline constexpr const char* kMusicSummer = "obby/MusicSummer";
inline constexpr const char* kMusicHorror = "obby/MusicHorror";
inline constexpr const char* kMusicVolcano = "obby/MusicVolcano";
inline constexpr const char* kMusicWinter = "obby/MusicWinter";
inline constexpr const char* kPadChime = "obby/PadChime";

/// A loop's mood: tempo, chords (bass roots, MIDI) and the scale the tune walks on.
struct Mood {
    float bpm;
    std::vector<int> roots;  // one per bar, repeated
    std::vector<int> scale;  // semitones above the key
    int key;
    float brightness;  // odd harmonics of the lead: 0 soft flute .. 1 reedy
    float swing;       // 0 straight
    bool drums;
    unsigned seed;
};

/// Registers a 16-bar loop of that mood (melody, bass and drums) as a music asset under `key`.
void RegisterMusicLoop(engine::Assets& assets, const char* key, const Mood& mood);

/// The courses' loops (melody, bass and drums, each its own mood) and the pad's chime, synthesised.
void RegisterCourseMusic(engine::Assets& assets);

}  // namespace content::obby
