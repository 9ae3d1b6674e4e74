/*
 * Reads the blade ball levels and arenas from JSON and turns them into registered assets.
 * RegisterArenas parses the level list, then the arena files it names, and registers a map
 * template for each arena and a config for each level. The parsing happens at registration, so
 * faults in the files show up then; the scene objects are created only when a template is built,
 * through BuildArena. The factory is registered last because it lists the finished configs.
 */
#include "content/blade_ball/BladeBallArenas.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "content/levels/JsonCursor.h"
#include "content/levels/LevelReader.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileIo.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "minigames/blade_ball/BladeBall_Map.h"

namespace content::blade_ball {

using namespace engine;

namespace {

constexpr float kMaxCoordinate = 200.0f;

// Only x and z are bounded, each on its own: 200 passes and 200.5 is refused. Height is not
// checked here.
Vector3 Point(const JsonCursor& at) {
    const Vector3 p = at.Vec3();
    if (std::abs(p.x) > kMaxCoordinate || std::abs(p.z) > kMaxCoordinate) at.Fail("lies outside any arena");
    return p;
}

/// The runners' waypoints, linked as the file says, under one manager.
void BuildWaypoints(GameObject& root, const std::vector<WaypointData>& data) {
    GameObject& holder = GameObject::Create("Waypoints", &root.transform());
    // Two passes are needed: a waypoint may link to one later in the list, so all of them must
    // exist before any link is set. Each number in next is an index into data and must be in
    // range.
    std::vector<Ref<Game::AIWaypoint>> waypoints;
    for (std::size_t i = 0; i < data.size(); ++i) {
        GameObject& spot = GameObject::Create(fmt::format("Waypoint{}", i), &holder.transform());
        spot.transform().SetLocalPosition(data[i].at);
        auto& waypoint = spot.Add<Game::AIWaypoint>();
        waypoint.SetSize(data[i].size.x, data[i].size.y);
        waypoints.emplace_back(&waypoint);
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::vector<Ref<Game::AIWaypoint>> next;
        for (int n : data[i].next) next.push_back(waypoints[static_cast<std::size_t>(n)]);
        waypoints[i]->SetNext(std::move(next));
    }
    // The list is moved into the manager, so this has to stay its last use.
    holder.Add<Game::AIWaypointManager>({._waypoints = std::move(waypoints)});
}

Transform& Marker(GameObject& root, const std::string& name, const Vector3& at) {
    GameObject& marker = GameObject::Create(name, &root.transform());
    // The position is local to the root, so the start points move with the arena if the root is
    // placed elsewhere.
    marker.transform().SetLocalPosition(at);
    return marker.transform();
}

void BuildArena(GameObject& root, const ArenaData& arena, Assets& assets) {
    const Theme& theme = FindTheme(arena.theme);
    ApplySky(theme);
    StageBuilder builder(assets, theme);
    builder.Build(arena.stage, Vector3(0.0f), 0.0f, &root.transform());
    BuildWaypoints(root, arena.stage.waypoints);
    Game::BladeBall_Map::Fields fields;
    fields.playerStartPosition = &Marker(root, "PlayerStart", arena.player);
    // Opponent starts keep the order of the file, so index 0 is the first start listed there.
    for (std::size_t i = 0; i < arena.opponents.size(); ++i)
        fields.AiStartPosition.emplace_back(&Marker(root, fmt::format("OpponentStart{}", i), arena.opponents[i]));
    root.Add<Game::BladeBall_Map>(std::move(fields));
}

}  // namespace

// Checks an arena file in full before anything is built from it. Unknown keys are refused, as are
// a stage without waypoints and an empty list of opponent starts.
ArenaData ParseArena(std::string_view file, std::string_view text) {
    nlohmann::json document = ParseDataFile(file, text);
    JsonCursor arena(document, file);
    arena.OnlyKeys({"stage", "theme", "player", "opponents"});
    ArenaData data;
    arena["stage"].OnlyKeys({"name", "idea", "exit", "pieces", "waypoints", "route"});
    // The stage reader takes text, so the stage object is written back out as JSON for it. The
    // file name goes along so that its errors can still name the source.
    data.stage = LevelReader::ParseStage(file, document["stage"].dump());
    if (data.stage.waypoints.empty()) arena["stage"].Fail("an arena needs waypoints for its opponents to walk");
    // The look-up that follows drops its result; it is made here so that a failure over the
    // theme's name comes up at parsing and not when the map is built.
    data.theme = arena["theme"].Text();
    (void)FindTheme(data.theme);
    data.player = Point(arena["player"]);
    JsonCursor opponents = arena["opponents"];
    if (opponents.Size() == 0) opponents.Fail("an arena needs at least one opponent start");
    for (std::size_t i = 0; i < opponents.Size(); ++i) data.opponents.push_back(Point(opponents.At(i)));
    return data;
}

// Levels come back in file order, and RegisterArenas numbers them by that order, so moving an
// entry in the file changes its level number.
std::vector<LevelEntry> ParseLevels(std::string_view file, std::string_view text) {
    nlohmann::json document = ParseDataFile(file, text);
    JsonCursor root(document, file);
    root.OnlyKeys({"levels"});
    JsonCursor levels = root["levels"];
    if (levels.Size() == 0) levels.Fail("there must be at least one level");
    std::vector<LevelEntry> out;
    for (std::size_t i = 0; i < levels.Size(); ++i) {
        JsonCursor level = levels.At(i);
        level.OnlyKeys({"title", "arena", "opponents"});
        LevelEntry entry{.title = level["title"].Text(), .arena = level["arena"].Text(), .opponents = {}};
        JsonCursor opponents = level["opponents"];
        if (opponents.Size() == 0) opponents.Fail("a level needs at least one opponent");
        for (std::size_t k = 0; k < opponents.Size(); ++k) {
            const std::string name = opponents.At(k).Text();
            const auto type = Game::ParseAIType(name);
            // This relies on Fail not returning, since the next line reads the value out of type.
            if (!type) opponents.At(k).Fail(fmt::format("'{}' is not a kind of opponent", name));
            entry.opponents.push_back(*type);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

float ArenaHalfWidth(const ArenaData& arena) {
    float half = 0.0f;
    for (const PieceData& piece : arena.stage.pieces)
        if (piece.kind == PieceKind::Block && piece.at.y > 0.5f)  // the walls stand on the floor
            half = std::max(half, std::max(std::abs(piece.at.x), std::abs(piece.at.z)));
    return half;
}

void RegisterArenas(Assets& assets, const std::filesystem::path& assetDir) {
    const std::filesystem::path folder = assetDir / "levels" / "blade_ball";
    // The parser gets a short name for its messages, while the file is read from its real path.
    const std::vector<LevelEntry> levels = ParseLevels("blade_ball/levels.json", ReadDataFile(folder / "levels.json"));
    std::vector<Ref<Game::BladeBall_LevelConfig>> configs;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelEntry& level = levels[i];
        const std::string key = kArenaKeyPrefix + level.arena;
        // Levels may name the same arena; they then share one template, and its file is read only
        // once.
        if (!assets.Contains(key)) {
            const std::string file = fmt::format("blade_ball/{}.json", level.arena);
            // The parsed arena is held by a shared pointer that the template's function captures,
            // so it stays alive after this function has returned.
            auto arena = std::make_shared<ArenaData>(ParseArena(file, ReadDataFile(folder / (level.arena + ".json"))));
            if (arena->opponents.size() < level.opponents.size())
                throw DataFileError(fmt::format("{}: {} starts for the {} opponents of '{}'", file,
                                                arena->opponents.size(), level.opponents.size(), level.title));
            assets.RegisterTemplate(key, [arena, &assets](GameObject& root) { BuildArena(root, *arena, assets); });
        }
        // Level paths count from one, so the first entry becomes BladeBall/Level1.
        const std::string configPath = fmt::format("BladeBall/Level{}", i + 1);
        assets.Register(configPath, [level, key] {
            return std::make_unique<Game::BladeBall_LevelConfig>(
                Game::BladeBall_LevelConfig::Fields{._title = level.title,
                                                    ._thumbnail = {},
                                                    ._prefabAsset = {key},
                                                    ._isReward = false,
                                                    ._listAI = level.opponents});
        });
        // The configs are loaded at once because the factory's maker captures references to them.
        // The map itself stays a key in the config, so no arena is built here.
        configs.emplace_back(assets.Load<Game::BladeBall_LevelConfig>(configPath));
    }
    assets.Register(Game::FactoryBladeBall::path(), [configs] {
        return std::make_unique<Game::FactoryBladeBall>(Game::FactoryBladeBall::Fields{._levelConfigs = configs});
    });
}

}  // namespace content::blade_ball
