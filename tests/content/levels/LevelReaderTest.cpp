/*
 * Reads stage and course JSON out of strings and checks both the values that come out and the
 * wording of the refusals. One good stage, kStage, serves two tests: the first reads it as it
 * stands, the second swaps one fragment of it per case and expects a DataFileError that names the
 * spoilt field. The later tests bring their own text, or point the reader at a folder without the
 * wanted file. Plain tests are enough here, with no engine fixture behind them.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelReader.h"

namespace {

using content::DataFileError;
using content::LevelReader;
using content::PieceKind;

// The table of broken stages finds its fragments here as exact text, spaces included, so
// reformatting this literal makes those cases fail. References are indices counted from 0: the
// teleporters are pieces 2 and 3 and link to each other, "next": [1] means the second waypoint,
// and "on": 1 means the first mover. Adding or moving a piece shifts them.
constexpr const char* kStage = R"({
  "name": "ferry", "idea": "wait for the ferry",
  "exit": [0, 1, 30],
  "pieces": [
    {"kind": "block", "at": [0, 0, 8], "size": [2, 1, 4], "color": "ground"},
    {"kind": "mover", "at": [0, 0, 14], "size": [3, 0.5, 3], "path": [[0, 0, 8]], "legSeconds": 3},
    {"kind": "teleporter", "at": [2, 0, 20], "link": 3},
    {"kind": "teleporter", "at": [2, 0, 26], "link": 2},
    {"kind": "spinner", "at": [0, 1, 24], "size": [6, 0.4, 0.4], "spin": 90, "deadly": true},
    {"kind": "mover", "at": [-6, 1, 28], "size": [6, 1.6, 1.2], "path": [[6, 0, 0]], "deadly": true}
  ],
  "waypoints": [
    {"at": [0, 1, 8], "size": [2, 3], "next": [1], "waitForDistance": true, "radius": 3},
    {"at": [0, 1, 14], "on": 1}
  ],
  "route": [{"to": [0, 1, 8]}, {"to": [0, 1, 14], "wait": 2, "jump": true, "hop": true}, {"to": [0, 1, 30], "clear": true}]
})";

TEST(LevelReaderTest, ReadsEveryPartOfAStage) {
    content::StageData stage = LevelReader::ParseStage("stages/ferry.json", kStage);
    EXPECT_EQ(stage.name, "ferry");
    EXPECT_EQ(stage.exit, engine::Vector3(0, 1, 30));
    ASSERT_EQ(stage.pieces.size(), 6u);
    EXPECT_EQ(stage.pieces[1].kind, PieceKind::Mover);
    EXPECT_EQ(stage.pieces[1].legSeconds, 3.0f);
    EXPECT_EQ(stage.pieces[1].path.at(0), engine::Vector3(0, 0, 8));
    EXPECT_EQ(stage.pieces[2].link, 3);
    EXPECT_TRUE(stage.pieces[4].deadly);
    // Piece 1 leaves "deadly" out, so this checks the default. Piece 5 is a mover too, with the
    // field set.
    EXPECT_FALSE(stage.pieces[1].deadly);
    EXPECT_TRUE(stage.pieces[5].deadly);  // a piston
    ASSERT_EQ(stage.waypoints.size(), 2u);
    EXPECT_TRUE(stage.waypoints[0].waitForDistance);
    EXPECT_EQ(stage.waypoints[0].next, std::vector<int>{1});
    // This waypoint gives no size and gets 1 by 1.
    EXPECT_EQ(stage.waypoints[1].size, engine::Vector2(1, 1));
    // Without "on" the value is -1, because 0 would already mean the first piece.
    EXPECT_EQ(stage.waypoints[0].on, -1);
    EXPECT_EQ(stage.waypoints[1].on, 1);  // rides the mover
    ASSERT_EQ(stage.route.size(), 3u);
    EXPECT_EQ(stage.route[1].wait, 2.0f);
    EXPECT_TRUE(stage.route[1].hop);
    EXPECT_FALSE(stage.route[1].clear);
    EXPECT_TRUE(stage.route[2].clear);
}

/// Each broken stage, by replacing one piece of the good one, and what the refusal must name.
struct Broken {
    // `from` must occur in kStage, `to` takes its place, and `names` is a part of the message, not
    // the whole of it.
    std::string from, to, names;
};

TEST(LevelReaderTest, RefusesABrokenStageNamingTheFileAndField) {
    // An index can fail in two ways. Link 4 lies within the six pieces but is a spinner, so the
    // message is about what a teleporter must link to; link 9 lies beyond them and is "outside".
    // In the same way "next": [2] fails with two waypoints, 0 and 1. The last case drops the comma
    // after the exit, which breaks the JSON itself instead of a field.
    const Broken cases[] = {
        {R"("exit": [0, 1, 30])", R"("exit": [0, 1])", "stages/ferry.json: exit: expected a list of 3 numbers"},
        {R"("kind": "block")", R"("kind": "blok")", "pieces[0].kind: 'blok' is not a kind of piece"},
        {R"("size": [2, 1, 4])", R"("size": [2, 0, 4])", "pieces[0].size: every extent must be above 0"},
        {R"("color": "ground")", R"("colour": "ground")", "pieces[0].colour: unknown field"},
        {R"("color": "ground")", R"("color": "red")", "pieces[0].color: 'red' is not a palette slot"},
        {R"("path": [[0, 0, 8]])", R"("path": [])", "pieces[1].path: a mover needs"},
        {R"("legSeconds": 3)", R"("legSeconds": -1)", "pieces[1].legSeconds: -1 is outside"},
        {R"("link": 3})", R"("link": 4})", "pieces[2].link: a teleporter must link"},
        {R"("link": 2})", R"("link": 9})", "pieces[3].link: 9 is outside"},
        {R"("spin": 90)", R"("spin": "fast")", "pieces[4].spin: expected a number, found string"},
        {R"("next": [1])", R"("next": [2])", "waypoints[0].next[0]: 2 is outside"},
        {R"("radius": 3)", R"("radiu": 3)", "waypoints[0].radiu: unknown field"},
        {R"("on": 1)", R"("on": 6)", "waypoints[1].on: 6 is outside"},
        {R"("route": [{"to": [0, 1, 8]}, {"to": [0, 1, 14], "wait": 2, "jump": true, "hop": true}, {"to": [0, 1, 30], "clear": true}])",
         R"("route": [])", "route: a stage needs a route"},
        {R"("wait": 2, )", R"("board": 1, )", "route[1].board: expected"},
        {R"("wait": 2, )", R"("board": true, "ride": true, )", "route[1].ride: a step either boards"},
        {R"("wait": 2, )", R"("size": 3, )", "route[1].size: 3 is outside"},
        {R"("clear": true)", R"("clear": "soon")", "route[2].clear: expected"},
        {R"("name": "ferry", )", "", "stages/ferry.json: name: missing"},
        {R"("exit": [0, 1, 30],)", R"("exit": [0, 1, 30])", "stages/ferry.json: not valid JSON"},
    };
    // Each case starts from a fresh copy of the good stage, so the damage of one never reaches the
    // next.
    for (const Broken& c : cases) {
        std::string text = kStage;
        auto at = text.find(c.from);
        // Stops on a fragment that kStage no longer holds; replace() would throw out_of_range on
        // npos and hide which case was stale.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        try {
            (void)LevelReader::ParseStage("stages/ferry.json", text);
            // Reached when the parser returns instead of throwing. The failure isn't fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
    }
}

TEST(LevelReaderTest, RefusesDeepNestingAndUnsafeStageNames) {
    // The brackets balance, so this is well-formed JSON, 5000 arrays deep. It has to end in an
    // ordinary DataFileError; a stack exhausted by recursion could not be caught here.
    std::string deep =
        R"({"name": "x", "exit": [0,0,1], "pieces": )" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_THROW((void)LevelReader::ParseStage("stages/deep.json", deep), DataFileError);

    // The first entry is a plain name, so the error must point at index 1. Joined to a folder,
    // "../../x" would climb out of it.
    const char* course =
        R"({"name": "Easy", "theme": "summer", "stages": [{"stage": "ferry", "turn": 90}, {"stage": "../../x"}]})";
    try {
        (void)LevelReader::ParseCourse("courses/Easy.json", course);
        ADD_FAILURE() << "accepted a path as a stage name";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("courses/Easy.json: stages[1].stage"), std::string::npos)
            << error.what();
    }
}

TEST(LevelReaderTest, AMissingFileIsRefusedByName) {
    try {
        (void)LevelReader::LoadStage(std::filesystem::temp_directory_path() / "no-such-assets", "ferry");
        ADD_FAILURE();
    } catch (const DataFileError& error) {
        // The message has to carry the file name built from the stage name "ferry".
        EXPECT_NE(std::string(error.what()).find("ferry.json"), std::string::npos) << error.what();
    }
}

}  // namespace
