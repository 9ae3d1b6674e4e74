#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace content {

/// What a piece of a stage is. Each kind reads the fields it needs; see `LevelReader`.
enum class PieceKind {
    Block,       // solid ground: beams, stones, stairs, ramps, walls
    Kill,        // glowing red: touching it kills
    Fade,        // fades away under whoever touches it, and comes back
    Glass,       // a pane that holds or shatters
    Ladder,      // a climbable face
    Mover,       // a platform that travels along a path and carries its riders
    Spinner,     // turns about its up axis: turntables, and sweepers when deadly
    Teleporter,  // sends an avatar to its linked partner
    Planet,      // a small world with its own gravity, entered and left by teleporters
    Decor,       // scenery that nothing collides with: trees, arches, flags, islands
    Hint,        // a sign floating over the route
};

/// The palette slots a piece may name; a theme gives each its colour.
inline constexpr std::string_view kPaletteSlots[] = {"ground", "path", "accent", "trim", "foliage", "glass"};

struct PieceData {
    PieceKind kind = PieceKind::Block;
    engine::Vector3 at{0.0f};           // centre, metres, in the stage's frame
    engine::Vector3 size{1.0f};         // extents, metres
    engine::Vector3 rotation{0.0f};     // Euler angles, degrees
    std::string color;                  // a palette slot of the theme: "ground", "accent", ...
    std::vector<engine::Vector3> path;  // mover: offsets from `at` visited in turn, then back
    float legSeconds = 2.0f;            // mover: seconds per leg
    float fadeSeconds = 0.75f;          // fade: seconds from a touch until it has gone
    float pauseSeconds = 0.5f;          // mover: rest at each end of a leg
    float spin = 0.0f;                  // spinner: degrees a second about the piece's up axis
    bool deadly = false;                // spinner or mover: a sweeper or a piston that kills
    bool breakable = true;              // glass: shatters when entered
    int link = -1;                      // teleporter: index of its partner among the pieces
    int in = -1;                        // planet: the teleporter that sends avatars onto it
    int out = -1;                       // planet: the teleporter that sends them back
    std::string decor;                  // decor: "tree", "arch", "flag", "island", ...
    std::string text;                   // hint: the words shown
};

/// A rectangle that runners walk to, linked to the ones that follow it.
struct WaypointData {
    engine::Vector3 at{0.0f};
    engine::Vector2 size{1.0f};  // along the stage's x and z
    std::vector<int> next;       // indices of successors; none at the stage's end
    bool waitForDistance = false;
    float radius = 0.0f;  // the distance the next waypoint must come within before moving on
    int on = -1;          // index of the piece it rides with (a mover), or none
};

/// One leg of the autopilot's authored route.
struct RouteStep {
    engine::Vector3 to{0.0f};
    bool jump = false;  // jump on the way, at `jumpAt` of the leg (0..1)
    float jumpAt = 0.5f;
    float wait = 0.0f;   // seconds to stand before the leg, for a mover or a fade to come round
    bool board = false;  // stand until there is ground under `to` (a mover has come), then go
    bool ride = false;   // stand still, carried, until within a metre of `to`
    float size = 0.0f;   // the avatar's size to take with the slider before the leg; 0 keeps it
    bool hop = false;    // on the way, jump whatever deadly thing sweeps in close
    bool clear = false;  // stand until something deadly has crossed the leg and left it, then go
};

/// A reusable stretch of course from one pad to the next. The entry pad's centre is the origin;
/// `exit` is where the next pad's centre lies.
struct StageData {
    std::string name;
    std::string design;  // the design it was made from ("stones", "glass", ...), one per kind of stage
    std::string idea;    // what the stage asks of the player, for designers
    engine::Vector3 exit{0.0f, 0.0f, 24.0f};
    std::vector<PieceData> pieces;
    std::vector<WaypointData> waypoints;
    std::vector<RouteStep> route;
};

/// A course: its theme and its stages in order, each with the turn taken before it.
struct CourseData {
    std::string name;
    std::string theme;
    std::vector<std::string> stages;
    std::vector<float> turns;  // degrees about up before each stage; as many as `stages`
};

}  // namespace content
