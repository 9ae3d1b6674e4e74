#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/levels/LevelReader.h"

namespace {

using content::LevelReader;

struct Course {
    const char* file;
    std::size_t stages;
    bool noJump;
    bool grows;
};

// Every course file of the game reads whole, with the stage count the design asks for, and the
// routes keep to each course's rule.
TEST(CourseFilesTest, EveryCourseReadsWithItsStagesAndItsRule) {
    const std::filesystem::path dir = HOPYARD_ASSET_DIR;
    const Course courses[] = {{"easy_obby", 30, false, false},  {"horror_obby", 20, false, false},
                              {"lava_obby", 20, false, false},  {"noel_obby", 20, false, false},
                              {"nojump_obby", 20, true, false}, {"grow_obby", 15, false, true}};
    for (const Course& c : courses) {
        SCOPED_TRACE(c.file);
        const content::CourseData course = LevelReader::LoadCourse(dir, c.file);
        ASSERT_EQ(course.stages.size(), c.stages);
        for (const std::string& name : course.stages) {
            SCOPED_TRACE(name);
            const content::StageData stage = LevelReader::LoadStage(dir, name);
            bool jumps = false;
            bool resizes = false;
            for (const content::RouteStep& step : stage.route) {
                jumps = jumps || step.jump;
                resizes = resizes || step.size > 0.0f;
            }
            if (c.noJump) {
                EXPECT_FALSE(jumps) << "a jump on the course without jumping";
            }
            if (c.grows) {
                EXPECT_TRUE(resizes) << "a growing-course stage passable at size 1";
            }
            EXPECT_GT(stage.exit.z, 8.0f) << "the next pad overlaps this one";
            // A runner gives up a chase after 5 s: its waypoints stand at most 18 m apart, pad to
            // pad, unless a teleporter carries it most of the way.
            bool teleports = false;
            for (const content::PieceData& piece : stage.pieces)
                teleports = teleports || piece.kind == content::PieceKind::Teleporter;
            engine::Vector3 from(0.0f, 0.5f, 0.0f);
            for (const content::WaypointData& w : stage.waypoints) {
                if (!teleports) {
                    EXPECT_LE(engine::Distance(from, w.at), 18.0f) << "a waypoint too far on";
                }
                from = w.at;
            }
            EXPECT_LE(engine::Distance(from, stage.exit + engine::Vector3(0, 0.5f, 0)), 18.0f) << "the pad too far on";
        }
    }
}

}  // namespace
