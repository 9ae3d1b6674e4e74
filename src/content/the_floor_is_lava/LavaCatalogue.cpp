/*
 * Turns the map list and the stage files it refers to into LavaMapEntry values, checking them
 * while loading so that bad data surfaces before a round starts. LoadCatalogue finds the directory
 * and reads the list, ParseCatalogue checks its shape and length, and ReadEntry handles one map
 * and pulls in its stage. Entries keep the order of the list.
 */
#include <fmt/format.h>

#include "content/levels/JsonCursor.h"
#include "content/levels/LevelReader.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "engine/storage/FileIo.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

namespace content::lava {
namespace {

// Fields guarded by Has are optional and keep the defaults of LavaMapEntry, such as a delay of 10;
// the others are read unconditionally.
LavaMapEntry ReadEntry(const JsonCursor& map, const std::filesystem::path& stageDir) {
    map.OnlyKeys({"key", "title", "theme", "reward", "spawn", "spawnYaw", "highest", "camera", "cameraEuler",
                  "boundsMin", "boundsMax", "lavaDelay", "lavaDuration", "lavaHeight"});
    LavaMapEntry entry;
    entry.key = map["key"].Text();
    // The key also names the stage file, hence the narrow alphabet: "old_ship" passes and "Map1"
    // fails. Empty needs its own test, as find_first_not_of finds nothing wrong in it.
    if (entry.key.empty() || entry.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos)
        map["key"].Fail(fmt::format("'{}' is not a map key (lower-case letters and _)", entry.key));
    entry.title = map["title"].Text();
    entry.theme = map["theme"].Text();
    try {
        (void)LavaTheme(entry.theme);  // refused now, not at the first round
    } catch (const std::invalid_argument& error) {
        // Reported through the cursor so that the error points at the theme field.
        map["theme"].Fail(error.what());
    }
    if (map.Has("reward")) entry.reward = map["reward"].Bool();
    entry.spawn = map["spawn"].Vec3();
    if (map.Has("spawnYaw")) entry.spawnYaw = map["spawnYaw"].Number(-360.0f, 360.0f);
    entry.highest = map["highest"].Vec3();
    entry.camera = map["camera"].Vec3();
    entry.cameraEuler = map["cameraEuler"].Vec3();
    entry.bounds = engine::Bounds::FromMinMax(map["boundsMin"].Vec3(), map["boundsMax"].Vec3());
    if (map.Has("lavaDelay")) entry.lavaDelay = map["lavaDelay"].Integer(0, 60);
    if (map.Has("lavaDuration")) entry.lavaDuration = map["lavaDuration"].Number(1.0f, 300.0f);
    if (map.Has("lavaHeight")) entry.lavaHeight = map["lavaHeight"].Number(1.0f, 100.0f);
    // Must follow the optional lavaHeight. With the default of 10, a goal at y = 10 is refused and
    // one at 10.5 accepted.
    if (entry.highest.y <= entry.lavaHeight) map["highest"].Fail("the goal must stand above the lava's height");
    const std::string stageFile = entry.key + ".json";
    entry.stage = LevelReader::ParseStage(stageFile, ReadDataFile(stageDir / stageFile));
    return entry;
}

}  // namespace

// The name in `file` only labels errors; the list comes from `text`, but the stages are still read
// from `stageDir`.
std::vector<LavaMapEntry> ParseCatalogue(std::string_view file, std::string_view text,
                                         const std::filesystem::path& stageDir) {
    const nlohmann::json document = ParseDataFile(file, text);
    JsonCursor catalogue(document, file);
    catalogue.OnlyKeys({"maps"});
    JsonCursor maps = catalogue["maps"];
    // The carousel stops on three different maps.
    if (maps.Size() < Game::FactoryTheFloorIsLava::kMinimumMaps)
        maps.Fail(fmt::format("lists {} map(s); the map carousel needs at least {}", maps.Size(),
                              Game::FactoryTheFloorIsLava::kMinimumMaps));
    std::vector<LavaMapEntry> entries;
    for (std::size_t i = 0; i < maps.Size(); ++i) entries.push_back(ReadEntry(maps.At(i), stageDir));
    return entries;
}

std::vector<LavaMapEntry> LoadCatalogue(const std::filesystem::path& assetDir) {
    const std::filesystem::path dir = assetDir / "levels" / "the_floor_is_lava";
    return ParseCatalogue("maps.json", ReadDataFile(dir / "maps.json"), dir);
}

}  // namespace content::lava
