// Level files: a broken one is refused naming the file and the field, by that error alone.
#include "FuzzSupport.h"
#include "content/blade_ball/BladeBallArenas.h"
#include "content/levels/LevelReader.h"
#include "content/the_floor_is_lava/LavaContent.h"

// The first byte modulo 5 picks the parser: a byte of 7 sends the remaining bytes to case 2, and
// empty input runs case 0 on empty text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::App();
    const auto [choice, text] = fuzz::Choose(data, size, 5);
    // Only DataFileError counts as a refusal. An exception of another type leaves this function
    // uncaught and ends the run as a crash.
    try {
        switch (choice) {
            case 0:
                (void)content::LevelReader::ParseStage("stage.json", text);
                break;
            case 1:
                (void)content::LevelReader::ParseCourse("course.json", text);
                break;
            case 2:
                (void)content::blade_ball::ParseArena("arena.json", text);
                break;
            case 3:
                (void)content::blade_ball::ParseLevels("levels.json", text);
                break;
            default:
                (void)content::lava::ParseCatalogue("maps.json", text, HOPYARD_ASSET_DIR "/levels/stages");
                break;
        }
    } catch (const content::DataFileError&) {
    }
    return 0;
}
