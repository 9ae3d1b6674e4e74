/*
 * Plays the obstacle courses through the driver's text commands and checks the JSON state, the
 * saves and the live scene objects. The tests cover saving and resuming, the growing course's hint
 * and scaling, the geometry of each laid-out course, the autopilot's run to the win and the
 * success rate of the computer's runners. The saved pad index ties several of them together: it is
 * checked after play, read back on the next launch, and written by the runner test between
 * launching and opening a course to choose where play begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <glm/gtx/string_cast.hpp>

#include "GameLaunch.h"
#include "content/levels/LevelReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/storage/FileIo.h"
#include "framework/data/LDataHelper.h"
#include "game/character/Character.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/easy_obby/EasyObbySaves.h"
#include "minigames/easy_obby/EasyObby_AI.h"
#include "minigames/grow_obby/GrowObby.h"

namespace {

/// The real game from the splash, played through the driver as a player would.
class CourseTest : public e2e::GameTest {
protected:
    // Hides the base class's Launch, which takes a settings struct, so that tests can pass a bare
    // seed. The call has to be qualified, since the plain name would find this function again.
    playtest::Driver& Launch(std::uint64_t seed = 7) { return GameTest::Launch({.seed = seed}); }
};

TEST_F(CourseTest, QuittingHalfWayResumesAtTheSavedPad) {
    Launch();
    Do("open EasyObby");
    nlohmann::json state = Do("play 45");
    const int reached = state["player"]["pad"];
    // A run that got nowhere would resume at the start anyway and prove nothing, so at least pad 2
    // is required.
    ASSERT_GE(reached, 2) << state.dump();
    EXPECT_EQ(Game::DataEasyObby::checkpointIndex().value(), reached);
    EXPECT_EQ(state["errors"], 0);
    // Each new pad is on disk as it is reached: a crash now would lose none of them.
    const engine::ReadResult file = engine::ReadFileBounded(dataDir() / "LFramework" / "Game.DataEasyObby", 1 << 20);
    ASSERT_TRUE(file.bytes) << file.error;
    const std::optional<nlohmann::json> saved = LFramework::LDataHelper::Decode(*file.bytes, nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["_checkpointIndex"], reached);

    Launch();
    state = Do("open EasyObby");
    state = Do("wait 1");
    EXPECT_EQ(state["player"]["pad"], reached) << state.dump();
    EXPECT_EQ(state["texts"][0], std::to_string(reached) + "/30") << state.dump();
}

TEST_F(CourseTest, TheGrowingCourseShowsTheShrinkHintAtItsFirstTunnel) {
    Launch();
    const nlohmann::json start = Do("open GrowObby");
    const auto hinted = [](const nlohmann::json& state) {
        return std::find(state["texts"].begin(), state["texts"].end(), "SHRINK!") != state["texts"].end();
    };
    // Checked before moving, so that the later check proves the hint appeared on the way and was
    // not there from the start.
    EXPECT_FALSE(hinted(start));
    const nlohmann::json mouth = Do("play 1.2");  // a few metres on, at the tunnel's mouth
    EXPECT_TRUE(hinted(mouth)) << mouth.dump();
}

TEST_F(CourseTest, TheMouseWheelGrowsAndShrinksTheAvatarOnADesktop) {
    Launch();
    Do("open GrowObby");
    const auto scale = [this] { return State()["player"]["scale"].get<float>(); };
    ASSERT_FLOAT_EQ(scale(), 1.0f);
    // As the window hands the wheel over: notches away from the user grow, towards shrink.
    engine::Input::Get().Queue(engine::WheelEvent{3.0f});
    Do("wait 2");
    EXPECT_GT(scale(), 1.2f);
    // These ten notches must also undo the three before them: the scale has to end below its
    // starting 1, not just below its last value.
    engine::Input::Get().Queue(engine::WheelEvent{-10.0f});
    Do("wait 2");
    EXPECT_LT(scale(), 0.8f);
}

/// A course scene keeps how it was laid out: one turn a stage, whose side is the side the next
/// pad faces; each stage's way out lands on the next pad and its box holds its runners' way.
template <class V>
void ExpectLayoutKept(Game::MiniGameType type) {
    using Direction = Game::CourseTurn::Direction;
    const auto* manager = V::StageManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->miniGameType(), type);
    const auto& pads = V::StageManager::checkpoints();
    const auto& stages = V::StageManager::stages();
    const auto& turns = manager->turns();
    // Stage i runs from pad i to pad i + 1 and owns turn i, so n stages need n turns and n + 1
    // pads. The loop indexes all three by i, so a mismatch has to stop the test here.
    ASSERT_EQ(turns.size(), stages.size());
    ASSERT_EQ(pads.size(), stages.size() + 1);
    std::map<Direction, int> sides;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turns[i].index(), static_cast<int>(i));
        const engine::Transform& from = pads[i]->transform();
        const engine::Transform& to = pads[i + 1]->transform();
        // Both are cosines between directions. Straight on allows about 8 degrees of error (0.99),
        // a side turn must face within 60 degrees of that side (0.5), and a turn back must differ
        // by more than about 134 degrees (-0.7).
        const float ahead = engine::Dot(to.forward(), from.forward());
        const float aside = engine::Dot(to.forward(), from.right());
        ++sides[turns[i].direction()];
        switch (turns[i].direction()) {
            case Direction::Foward:
                EXPECT_GT(ahead, 0.99f);
                break;
            case Direction::Right:
                EXPECT_GT(aside, 0.5f);
                break;
            case Direction::Left:
                EXPECT_LT(aside, -0.5f);
                break;
            case Direction::Back:
                EXPECT_LT(ahead, -0.7f);
                break;
        }
        const auto& stage = *stages[i];
        EXPECT_EQ(stage.startPointOffset(), engine::Vector3(0.0f));
        // The end offset is expressed in the next pad's frame, so it is turned by that pad's
        // rotation, not by the rotation of the pad the stage starts from.
        const engine::Vector3 exit = from.position() + to.rotation() * stage.endPointOffset();
        EXPECT_LT(engine::Distance(exit, to.position()), 0.001f);
        // Only this copy is widened; the pad check further down uses the stage's own box.
        engine::Bounds room = stage.bounds();
        room.Expand(4.0f);  // a waypoint stands a little over the ground it marks
        for (const auto& waypoint : stage.aiWaypoints()) {
            if (waypoint->transform().parent() == &stage.transform()) {  // not riding a mover
                EXPECT_TRUE(room.Contains(waypoint->transform().position()))
                    << glm::to_string(waypoint->transform().position()) << glm::to_string(room.min())
                    << glm::to_string(room.max());
            }
        }
        for (std::size_t j = 0; j < pads.size(); ++j) {
            // Pads i - 2 to i + 3 may lie in the box. For stage 5, pads 3 to 8 are exempt while 0
            // to 2 and 9 onwards are checked. The comparison adds to j because i - 3 would wrap
            // round for the first stages, the indices being unsigned.
            if (j + 3 <= i || j >= i + 4) {
                EXPECT_FALSE(stage.bounds().Contains(pads[j]->transform().position())) << "the box holds pad " << j;
            }
        }
    }
    EXPECT_GT(sides[Direction::Right] + sides[Direction::Left], 0) << "a course that never turns";
}

TEST_F(CourseTest, EveryCourseSceneKeepsHowItWasLaidOut) {
    for (const char* type : {"EasyObby", "HorrorObby", "LavaObby", "NoelObby", "NoJumpObby", "GrowObby"}) {
        SCOPED_TRACE(type);
        Launch();
        Do(std::string("open ") + type);
        const Game::MiniGameType mini = *Game::ParseMiniGameType(type);
        // The growing course has its own set of types; the other five share one set and differ in
        // the type their manager reports.
        if (mini == Game::MiniGameType::GrowObby) {
            ExpectLayoutKept<Game::GrowObbyCourse>(mini);
        } else {
            ExpectLayoutKept<Game::EasyObbyCourse>(mini);
        }
    }
}

// Pads count from 0, so the number of stages is also the index of the last pad, which a finished
// run must report: 30 stages end on pad 30.
struct CoursePlay {
    const char* type;
    int stages;
};

class CourseFinishTest : public CourseTest,
                         public ::testing::WithParamInterface<std::tuple<CoursePlay, std::uint64_t>> {};

// From the splash to the win view at the avatar's real reach: the autopilot never skips, never
// boosts and never buys a revive, so a stage it cannot pass is a level fault.
TEST_P(CourseFinishTest, TheAutopilotFinishesTheCourseFromTheSplash) {
    const auto& [course, seed] = GetParam();
    Launch(seed);
    const nlohmann::json start = Do(std::string("open ") + course.type);
    const bool noJump = std::string_view(course.type) == "NoJumpObby";
    bool jumpButton = false;
    for (const auto& button : start["buttons"]) jumpButton = jumpButton || button["name"] == "Action";
    // Two booleans that must differ: the button has to be there on every course but the no-jump
    // one, and missing on that one.
    EXPECT_NE(jumpButton, noJump) << start["buttons"].dump();
    const nlohmann::json state = Do("play 2400");
    ASSERT_EQ(state["result"], "win") << state.dump();
    EXPECT_EQ(state["player"]["pad"], course.stages);
    EXPECT_EQ(state["errors"], 0);
    if (noJump) {
        EXPECT_EQ(state["player"]["jumps"], 0);
    }
}

// Each course is paired with each seed. The seed is part of the name, as in EasyObby_7, because
// test names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Courses, CourseFinishTest,
                         ::testing::Combine(::testing::Values(CoursePlay{"EasyObby", 30}, CoursePlay{"HorrorObby", 20},
                                                              CoursePlay{"LavaObby", 20}, CoursePlay{"NoelObby", 20},
                                                              CoursePlay{"NoJumpObby", 20}, CoursePlay{"GrowObby", 15}),
                                            ::testing::ValuesIn(e2e::Seeds({7}))),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).type) + "_" +
                                    std::to_string(std::get<1>(test.param));
                         });

// The name the open command takes, the name the course's levels are loaded by, and the accessor of
// its saved pad, which the test writes through the returned reference.
struct RunnerCourse {
    const char* type;
    const char* file;
    LFramework::LValue<int>& (*saved)();
};

class RunnerReachTest : public CourseTest, public ::testing::WithParamInterface<RunnerCourse> {};

// Runners keep near the player's saved pad, so the player stands at a few pads along the course
// while its runners are watched: each stage a runner sets out on counts as a try, reaching the
// next pad alive as a success and a death on the way as a failure.
TEST_P(RunnerReachTest, RunnersReachTheNextPadInMostTriesOnEveryDesign) {
    const RunnerCourse& course = GetParam();
    std::vector<std::string> designs;
    // designs[i] is the design of the stage that starts at pad i, so a runner's pad index looks up
    // the stage it is on. Stages that share a design share one tally.
    for (const std::string& stage : content::LevelReader::LoadCourse(HOPYARD_ASSET_DIR, course.file).stages)
        designs.push_back(content::LevelReader::LoadStage(HOPYARD_ASSET_DIR, stage).design);
    struct Tally {
        int reached = 0;
        int died = 0;
    };
    std::map<std::string, Tally> tally;
    for (std::uint64_t seed : {1, 2}) {
        // Every fourth pad is a starting point: 20 stages give pads 0, 4, 8, 12 and 16.
        for (std::size_t from = 0; from < designs.size(); from += 4) {
            Launch(seed);
            // Has to come after the launch and before the open command, which places the player by
            // the saved pad.
            course.saved().SetValue(static_cast<int>(from));
            Do(std::string("open ") + course.type);
            struct Seen {
                int pad;
                bool alive;
            };
            // Keyed by pointers to characters of the current launch, so it is made anew for each
            // one. The tally outside the loops keeps adding up.
            std::map<const Game::EasyObby_Character*, Seen> seen;
            // 5400 frames of a sixtieth of a second, 90 seconds of game time per starting point.
            // Looking after every frame catches each change of pad or state as it happens.
            for (int frame = 0; frame < 90 * 60; ++frame) {
                driver().Run(1.0 / 60.0);
                for (auto* runner : engine::World::current->FindObjectsOfType<Game::EasyObby_Character_AI>()) {
                    auto* tracker = runner->gameObject().Get<Game::EasyObby_Character>();
                    if (tracker == nullptr || tracker->checkpointCurrent() == nullptr) continue;
                    const Seen now{tracker->checkpointCurrent()->index(),
                                   tracker->character()->state() == Game::Character::State::Normal};
                    // try_emplace leaves an existing entry alone, so the previous frame's state
                    // can be copied out before it is overwritten.
                    auto [it, first] = seen.try_emplace(tracker, now);
                    const Seen before = it->second;
                    it->second = now;
                    // A first sighting has nothing to compare with, and a runner already down was
                    // counted when it fell, so one death scores once. A runner on the last pad has
                    // no stage ahead, and its index would run past the designs.
                    if (first || !before.alive || before.pad >= static_cast<int>(designs.size())) continue;
                    const std::string& design = designs[static_cast<std::size_t>(before.pad)];
                    if (!now.alive) {
                        ++tally[design].died;
                    } else if (now.pad == before.pad + 1) {
                        ++tally[design].reached;
                    }
                }
            }
        }
    }
    // Asked with contains, since indexing would insert an empty tally and hide a design that no
    // runner tried.
    for (const std::string& design : designs) EXPECT_TRUE(tally.contains(design)) << design << ": never tried";
    // Successes must outnumber deaths: 5 reached against 4 died passes, 5 against 5 fails.
    for (const auto& [design, t] : tally)
        EXPECT_GT(t.reached, t.died) << design << ": reached " << t.reached << ", died " << t.died;
}

INSTANTIATE_TEST_SUITE_P(
    Courses, RunnerReachTest,
    ::testing::Values(RunnerCourse{"EasyObby", "easy_obby", &Game::DataEasyObby::checkpointIndex},
                      RunnerCourse{"HorrorObby", "horror_obby", &Game::DataHorrorObby::checkpointIndex},
                      RunnerCourse{"LavaObby", "lava_obby", &Game::DataLavaObby::checkpointIndex},
                      RunnerCourse{"NoelObby", "noel_obby", &Game::DataNoelObby::checkpointIndex},
                      RunnerCourse{"NoJumpObby", "nojump_obby", &Game::DataNoJumpObby::checkpointIndex}),
    [](const auto& test) { return std::string(test.param.type); });

}  // namespace
