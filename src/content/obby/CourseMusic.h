#pragma once

namespace engine {
class Assets;
}

namespace content::obby {

inline constexpr const char* kMusicSummer = "obby/MusicSummer";
inline constexpr const char* kMusicHorror = "obby/MusicHorror";
inline constexpr const char* kMusicVolcano = "obby/MusicVolcano";
inline constexpr const char* kMusicWinter = "obby/MusicWinter";
inline constexpr const char* kPadChime = "obby/PadChime";

/// The courses' loops (melody, bass and drums, each its own mood) and the pad's chime, synthesised.
void RegisterCourseMusic(engine::Assets& assets);

}  // namespace content::obby
