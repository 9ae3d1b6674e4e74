/*
 * Reads the race courses from JSON and lays their stages end to end in world axes. RaceLevels
 * loads the files named in race.json through ReadLevel, which throws on a course that breaks its
 * rules. Pads then chains the stages' turns and exits into frames, and WorldRoute uses those
 * frames to carry each stage's route into the world.
 */
#include "content/parkour_race/RaceLevels.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/levels/LevelReader.h"
#include "engine/core/Application.h"

namespace content::race {

using engine::Vector3;

namespace {

RaceLevelData ReadLevel(const std::filesystem::path& dir, const std::string& name) {
    const std::string file = name + ".json";
    const auto json = nlohmann::json::parse(ReadDataFile(dir / file));
    RaceLevelData level;
    level.name = json.at("name").get<std::string>();
    level.title = json.at("title").get<std::string>();
    level.theme = json.at("theme").get<std::string>();
    // Each stage goes through the stage reader, so a broken one is named with its field.
    for (const auto& stage : json.at("stages")) level.stages.push_back(LevelReader::ParseStage(file, stage.dump()));
    level.turns = json.at("turns").get<std::vector<float>>();
    // Scenery is read as a stage of its own, so its pieces are checked the same way; nobody runs it.
    const nlohmann::json scenery = {{"name", level.name + "_scenery"},
                                    {"exit", {0, 0, 1}},
                                    {"pieces", json.at("scenery")},
                                    {"route", {{{"to", {0, 0, 0}}}}}};
    level.scenery = LevelReader::ParseStage(file, scenery.dump());
    // Pads reads turns[i] for every stage, so the two lists must match in length.
    if (level.turns.size() != level.stages.size()) throw std::runtime_error(file + ": one turn per stage");
    // Pads outnumber stages by one, so four stages make the five pads.
    if (level.stages.size() < 4) throw std::runtime_error(file + ": a race needs five pads or more");
    return level;
}

}  // namespace

// Turns the point about up by the pad's yaw first, then shifts it, so `local` is measured from the
// pad's top centre.
Vector3 ToWorld(const PadFrame& frame, const Vector3& local) {
    return frame.at + engine::Euler({0.0f, frame.yaw, 0.0f}) * local;
}

std::vector<PadFrame> RaceLevelData::Pads() const {
    std::vector<PadFrame> pads;
    PadFrame frame;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // Turns add up, and each applies before its pad is stored, so a pad faces along the stage
        // that leaves it. With turns 0 and 90 and both exits at (0, 0, 20), the second pad lies 20
        // ahead with yaw 90, and the third 20 to the side of that.
        frame.yaw += turns[i];
        pads.push_back(frame);
        frame.at = ToWorld(frame, stages[i].exit);
    }
    // The finish has no stage of its own and keeps the last one's yaw.
    pads.push_back(frame);
    return pads;
}

std::vector<RouteStep> RaceLevelData::WorldRoute() const {
    std::vector<RouteStep> route;
    const std::vector<PadFrame> pads = Pads();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        for (RouteStep step : stages[i].route) {
            step.to = ToWorld(pads[i], step.to);
            route.push_back(step);
        }
    }
    return route;
}

const std::vector<RaceLevelData>& RaceLevels() {
    // If a file throws, the static stays unset and the next call reads again.
    static const std::vector<RaceLevelData> levels = [] {
        const auto dir = engine::Application::Current().assetDir() / "levels" / "parkour_race";
        std::vector<RaceLevelData> list;
        const auto index = nlohmann::json::parse(ReadDataFile(dir / "race.json"));
        for (const auto& name : index.at("levels")) list.push_back(ReadLevel(dir, name.get<std::string>()));
        return list;
    }();
    return levels;
}

}  // namespace content::race
