/*
 * Turns stage and course JSON into the plain structs of the level data. The Load methods read a
 * file and pass its text to the matching Parse method, which walks the document with a
 * `JsonCursor` and throws at the first fault, so a caller gets a complete struct or none. Fields
 * are checked one by one as they are read; links between pieces are checked afterwards, once the
 * whole list is known. Optional fields that are absent keep the defaults of their struct.
 */
#include "content/levels/LevelReader.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/storage/FileIo.h"

namespace content {

namespace {

constexpr std::size_t kMaxPieces = 2000;

// Maps the names used in files to kinds. A new kind needs an entry here, a larger array size and,
// if it has fields of its own, a case in `ReadPiece`.
constexpr std::array<std::pair<std::string_view, PieceKind>, 11> kKinds = {{
    {"block", PieceKind::Block},
    {"kill", PieceKind::Kill},
    {"fade", PieceKind::Fade},
    {"glass", PieceKind::Glass},
    {"ladder", PieceKind::Ladder},
    {"mover", PieceKind::Mover},
    {"spinner", PieceKind::Spinner},
    {"teleporter", PieceKind::Teleporter},
    {"planet", PieceKind::Planet},
    {"decor", PieceKind::Decor},
    {"hint", PieceKind::Hint},
}};

PieceKind ReadKind(const JsonCursor& field) {
    std::string name = field.Text();
    for (const auto& [key, kind] : kKinds) {
        if (key == name) return kind;
    }
    // `Fail` never returns, so an unknown name cannot fall off the end of the function without a
    // value.
    field.Fail(fmt::format("'{}' is not a kind of piece", name));
}

engine::Vector3 ReadSize(const JsonCursor& field) {
    engine::Vector3 size = field.Vec3();
    // `Vec3` accepts zero and negative numbers, since positions need them; extents are narrowed
    // further here.
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) field.Fail("every extent must be above 0");
    return size;
}

/// The fields every piece may have, then those of its kind.
PieceData ReadPiece(const JsonCursor& piece, std::size_t pieceCount) {
    // `pieceCount` is the length of the whole list, not the number read so far, so a piece may
    // refer to one that comes later.
    PieceData data;
    data.kind = ReadKind(piece["kind"]);
    data.at = piece["at"].Vec3();
    if (piece.Has("size")) data.size = ReadSize(piece["size"]);
    if (piece.Has("rotation")) data.rotation = piece["rotation"].Vec3();
    if (piece.Has("color")) {
        JsonCursor color = piece["color"];
        data.color = color.Text();
        if (std::find(std::begin(kPaletteSlots), std::end(kPaletteSlots), data.color) == std::end(kPaletteSlots))
            color.Fail(fmt::format("'{}' is not a palette slot", data.color));
    }
    // Each case lists its complete set of allowed keys, the shared ones included. A field of
    // another kind is therefore refused: "spin" on a block is an error, not ignored. A new shared
    // field has to be added to every list.
    switch (data.kind) {
        case PieceKind::Mover: {
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "path", "legSeconds", "pauseSeconds", "deadly"});
            JsonCursor path = piece["path"];
            // `path` is required for a mover, and an empty list is refused as well, so there is at
            // least one offset to travel to.
            if (path.Size() == 0) path.Fail("a mover needs at least one point to travel to");
            for (std::size_t i = 0; i < path.Size(); ++i) data.path.push_back(path.At(i).Vec3());
            if (piece.Has("legSeconds")) data.legSeconds = piece["legSeconds"].Number(0.1f, 120.0f);
            if (piece.Has("pauseSeconds")) data.pauseSeconds = piece["pauseSeconds"].Number(0.0f, 60.0f);
            if (piece.Has("deadly")) data.deadly = piece["deadly"].Bool();
            break;
        }
        case PieceKind::Spinner:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "spin", "deadly"});
            // Required, unlike `deadly`: a spinner without a speed is refused. The sign is kept,
            // so it can turn either way, up to two full turns a second.
            data.spin = piece["spin"].Number(-720.0f, 720.0f);
            if (piece.Has("deadly")) data.deadly = piece["deadly"].Bool();
            break;
        case PieceKind::Glass:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "breakable"});
            if (piece.Has("breakable")) data.breakable = piece["breakable"].Bool();
            break;
        case PieceKind::Teleporter:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "link"});
            // Only the range is checked here, because the partner may not have been read yet;
            // `CheckLinks` looks at what the index points to. In a list of 10 pieces, 0 to 9 are
            // accepted.
            data.link = piece["link"].Integer(0, static_cast<int>(pieceCount) - 1);
            break;
        case PieceKind::Planet:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "in", "out"});
            data.in = piece["in"].Integer(0, static_cast<int>(pieceCount) - 1);
            data.out = piece["out"].Integer(0, static_cast<int>(pieceCount) - 1);
            break;
        case PieceKind::Decor:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "decor"});
            data.decor = piece["decor"].Text();
            break;
        case PieceKind::Hint:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "text"});
            data.text = piece["text"].Text();
            break;
        case PieceKind::Fade:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color", "fadeSeconds"});
            if (piece.Has("fadeSeconds")) data.fadeSeconds = piece["fadeSeconds"].Number(0.1f, 10.0f);
            break;
        // Block, kill and ladder have no fields beyond the shared ones.
        default:
            piece.OnlyKeys({"kind", "at", "size", "rotation", "color"});
            break;
    }
    return data;
}

/// Teleporters link in pairs, both ways; a planet names the two that take avatars on and off it.
void CheckLinks(const JsonCursor& pieces, const std::vector<PieceData>& data) {
    // Runs after all pieces are read, since links may point forward. Entry `i` of `data` comes
    // from entry `i` of the JSON list, which lets a complaint be traced back to its field.
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].kind != PieceKind::Teleporter) continue;
        // The index is in range because `ReadPiece` bounded it by the list's length.
        const PieceData& other = data[static_cast<std::size_t>(data[i].link)];
        // Three ways to fail: linking to itself, to another kind of piece, or to a teleporter
        // paired elsewhere. Pieces 3 and 7 pass when 3 links to 7 and 7 to 3; if 7 links to 9
        // instead, piece 3 is refused.
        if (data[i].link == static_cast<int>(i) || other.kind != PieceKind::Teleporter ||
            other.link != static_cast<int>(i))
            pieces.At(i)["link"].Fail("a teleporter must link to a teleporter that links back");
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].kind != PieceKind::Planet) continue;
        // Pairs each index with its key, so that the complaint points at "in" or "out", whichever
        // is wrong.
        for (const auto& [key, index] : {std::pair{"in", data[i].in}, std::pair{"out", data[i].out}}) {
            if (data[static_cast<std::size_t>(index)].kind != PieceKind::Teleporter)
                pieces.At(i)[key].Fail("a planet is entered and left by teleporters");
        }
    }
}

// `count` is the number of waypoints and bounds `next`; `pieces` is the number of pieces and
// bounds `on`. Swapping the two would still compile.
WaypointData ReadWaypoint(const JsonCursor& waypoint, std::size_t count, std::size_t pieces) {
    waypoint.OnlyKeys({"at", "size", "next", "waitForDistance", "radius", "on"});
    WaypointData data;
    data.at = waypoint["at"].Vec3();
    if (waypoint.Has("size")) {
        JsonCursor size = waypoint["size"];
        data.size = size.Vec2();
        if (data.size.x <= 0.0f || data.size.y <= 0.0f) size.Fail("both extents must be above 0");
    }
    if (waypoint.Has("next")) {
        JsonCursor next = waypoint["next"];
        for (std::size_t i = 0; i < next.Size(); ++i)
            data.next.push_back(next.At(i).Integer(0, static_cast<int>(count) - 1));
    }
    if (waypoint.Has("waitForDistance")) data.waitForDistance = waypoint["waitForDistance"].Bool();
    // The radius becomes required once `waitForDistance` is true; otherwise it stays 0.
    if (data.waitForDistance) data.radius = waypoint["radius"].Number(0.1f, 100.0f);
    // In a stage without pieces the range is 0 to -1, so any `on` is refused.
    if (waypoint.Has("on")) data.on = waypoint["on"].Integer(0, static_cast<int>(pieces) - 1);
    return data;
}

RouteStep ReadStep(const JsonCursor& step) {
    step.OnlyKeys({"to", "jump", "jumpAt", "wait", "board", "ride", "size", "hop", "clear"});
    RouteStep data;
    data.to = step["to"].Vec3();
    if (step.Has("jump")) data.jump = step["jump"].Bool();
    if (step.Has("jumpAt")) data.jumpAt = step["jumpAt"].Number(0.0f, 1.0f);
    if (step.Has("wait")) data.wait = step["wait"].Number(0.0f, 60.0f);
    if (step.Has("board")) data.board = step["board"].Bool();
    if (step.Has("ride")) data.ride = step["ride"].Bool();
    // An absent size leaves 0, which means keep the current one; 0 itself cannot be written in the
    // file, as the range starts at 0.5.
    if (step.Has("size")) data.size = step["size"].Number(0.5f, 2.0f);
    if (step.Has("hop")) data.hop = step["hop"].Bool();
    if (step.Has("clear")) data.clear = step["clear"].Bool();
    // Both flags make the avatar stand still, but for different ends: one waits for ground under
    // `to`, the other to be carried near it.
    if (data.board && data.ride) step["ride"].Fail("a step either boards a mover or rides it");
    return data;
}

}  // namespace

StageData LevelReader::ParseStage(std::string_view file, std::string_view text) {
    // Declared before the cursors and kept to the end of the function, because they point into it.
    nlohmann::json document = ParseDataFile(file, text);
    JsonCursor stage(document, file);
    stage.OnlyKeys({"name", "design", "idea", "exit", "pieces", "waypoints", "route"});
    StageData data;
    data.name = stage["name"].Text();
    if (stage.Has("design")) data.design = stage["design"].Text();
    if (stage.Has("idea")) data.idea = stage["idea"].Text();
    data.exit = stage["exit"].Vec3();
    JsonCursor pieces = stage["pieces"];
    // Checked before the first piece is read, so an oversized list costs no further work. Exactly
    // 2000 pieces are accepted.
    if (pieces.Size() > kMaxPieces) pieces.Fail(fmt::format("more than {} pieces", kMaxPieces));
    for (std::size_t i = 0; i < pieces.Size(); ++i) data.pieces.push_back(ReadPiece(pieces.At(i), pieces.Size()));
    // Must come after the loop, when every index can be followed.
    CheckLinks(pieces, data.pieces);
    if (stage.Has("waypoints")) {
        JsonCursor waypoints = stage["waypoints"];
        for (std::size_t i = 0; i < waypoints.Size(); ++i)
            data.waypoints.push_back(ReadWaypoint(waypoints.At(i), waypoints.Size(), data.pieces.size()));
    }
    JsonCursor route = stage["route"];
    // `route` is required and must have a step, while `waypoints` may be left out altogether.
    if (route.Size() == 0) route.Fail("a stage needs a route that shows it can be finished");
    for (std::size_t i = 0; i < route.Size(); ++i) data.route.push_back(ReadStep(route.At(i)));
    return data;
}

CourseData LevelReader::ParseCourse(std::string_view file, std::string_view text) {
    nlohmann::json document = ParseDataFile(file, text);
    JsonCursor course(document, file);
    course.OnlyKeys({"name", "theme", "stages"});
    CourseData data;
    data.name = course["name"].Text();
    data.theme = course["theme"].Text();
    JsonCursor stages = course["stages"];
    if (stages.Size() == 0) stages.Fail("a course needs at least one stage");
    for (std::size_t i = 0; i < stages.Size(); ++i) {
        JsonCursor entry = stages.At(i);
        entry.OnlyKeys({"stage", "turn"});
        JsonCursor stage = entry["stage"];
        std::string name = stage.Text();
        // Stage names become file names: plain words only.
        bool plain =
            !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
        if (!plain) stage.Fail(fmt::format("'{}' is not a stage name (lower-case letters, digits, _)", name));
        data.stages.push_back(std::move(name));
        // Pushes 0 when no turn is given, so that `turns` stays as long as `stages` and one index
        // serves both.
        data.turns.push_back(entry.Has("turn") ? entry["turn"].Number(-180.0f, 180.0f) : 0.0f);
    }
    return data;
}

StageData LevelReader::LoadStage(const std::filesystem::path& assetDir, std::string_view name) {
    std::filesystem::path path = assetDir / "levels" / "stages" / (std::string(name) + ".json");
    // The label keeps the folder name, so that a stage and a course with the same name can be told
    // apart in parse complaints.
    return ParseStage(fmt::format("stages/{}.json", name), ReadDataFile(path));
}

CourseData LevelReader::LoadCourse(const std::filesystem::path& assetDir, std::string_view name) {
    std::filesystem::path path = assetDir / "levels" / "courses" / (std::string(name) + ".json");
    return ParseCourse(fmt::format("courses/{}.json", name), ReadDataFile(path));
}

}  // namespace content
