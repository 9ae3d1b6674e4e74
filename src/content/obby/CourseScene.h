#pragma once

#include <string>

#include "game/data/MiniGameType.h"

namespace engine {
class Assets;
class Application;
}  // namespace engine

namespace content::obby {

/// What sets one checkpoint course apart: its file, music, runners and rules of movement.
struct CourseVariant {
    Game::MiniGameType type;
    const char* file;     // levels/courses/<file>.json
    const char* music;    // audio asset of its loop
    int runners = 5;      // computer-driven avatars on the course
    bool noJump = false;  // the course is run without jumping
};

/// The six checkpoint courses, in home order of their save names.
[[nodiscard]] const CourseVariant* FindCourse(Game::MiniGameType type);

/// Registers the courses' views, player, tunables (the pad counts come from the course files) and
/// music, and puts the six course scenes into the build.
void InstallCourses(engine::Application& application);

/// Builds the scene of a course: sky and sun of its theme, the stages along their turns, a
/// numbered pad between each two, the scenery around, and the course's rules on a master object.
void BuildCourseScene(const CourseVariant& course);

}  // namespace content::obby
