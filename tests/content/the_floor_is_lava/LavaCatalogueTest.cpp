/*
 * Checks the catalogue of lava maps from two sides: ParseCatalogue gets text made up here, to see
 * what it refuses and how it says so, and LoadCatalogue reads the game's own maps, to see that
 * they can be climbed. The made-up entries all use the key and theme "playground" and carry no
 * pieces or route, so parsing them is given the real level folder as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/levels/JsonCursor.h"
#include "content/the_floor_is_lava/LavaContent.h"
#include "support/EngineFixture.h"

namespace {

using content::DataFileError;
using content::lava::LavaMapEntry;

class LavaCatalogueTest : public testing_support::EngineTest {
protected:
    std::filesystem::path Dir() { return app().assetDir() / "levels" / "the_floor_is_lava"; }
};

// Repeats one entry `maps` times, with a comma before each but the first; 0 gives an empty list.
// The copies share a key, which the parser has to accept for three of them to pass.
std::string Catalogue(int maps) {
    std::string list;
    for (int i = 0; i < maps; ++i)
        list += std::string(i ? "," : "") +
                R"({"key": "playground", "title": "P", "theme": "playground", "spawn": [0,0,0], "highest": [0,12,0],
                    "camera": [0,5,-5], "cameraEuler": [20,0,0], "boundsMin": [-5,-1,-5], "boundsMax": [5,12,5]})";
    return R"({"maps": [)" + list + "]}";
}

TEST_F(LavaCatalogueTest, FewerThanThreeMapsAreRefusedNamingTheFileAndTheList) {
    for (int maps : {0, 1, 2}) {
        try {
            (void)content::lava::ParseCatalogue("maps.json", Catalogue(maps), Dir());
            FAIL() << maps << " maps were taken";
        } catch (const DataFileError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("maps.json"), std::string::npos) << what;
            EXPECT_NE(what.find("maps"), std::string::npos) << what;
            EXPECT_NE(what.find("at least 3"), std::string::npos) << what;
        }
    }
    // The same entry three times over is accepted, so the refusals above come from the count and
    // not from the entry.
    EXPECT_EQ(content::lava::ParseCatalogue("maps.json", Catalogue(3), Dir()).size(), 3u);
}

TEST_F(LavaCatalogueTest, AnUnknownThemeOrAGoalUnderTheLavaIsRefusedByField) {
    std::string theme = Catalogue(3);
    // The 21 is the length of the text being replaced and must change with it. find() returns the
    // first match, so one map of the three is spoilt.
    theme.replace(theme.find(R"("theme": "playground")"), 21, R"("theme": "moon")");
    EXPECT_THROW((void)content::lava::ParseCatalogue("maps.json", theme, Dir()), DataFileError);
    std::string low = Catalogue(3);
    // Lowers the first map's goal from 12 to 9, by replacing the 8 characters of "[0,12,0]".
    low.replace(low.find("[0,12,0]"), 8, "[0,9,0]");
    try {
        (void)content::lava::ParseCatalogue("maps.json", low, Dir());
        FAIL() << "a goal under the lava was taken";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("highest"), std::string::npos) << error.what();
    }
}

/// Every map: a reward map among them, routes that end above the lava, and several ways up (the
/// runners' waypoint graph has more than one summit above the lava's height).
TEST_F(LavaCatalogueTest, TheFiveMapsEachHaveSeveralWaysAboveTheLavaAndOneIsARewardMap) {
    // Takes the asset root, not the level folder that Dir() gives.
    const auto maps = content::lava::LoadCatalogue(app().assetDir());
    ASSERT_EQ(maps.size(), 5u);
    int rewards = 0;
    for (const LavaMapEntry& map : maps) {
        rewards += map.reward ? 1 : 0;
        // Fatal, because back() on an empty route is undefined.
        ASSERT_FALSE(map.stage.route.empty()) << map.key;
        EXPECT_GT(map.stage.route.back().to.y, map.lavaHeight + 1.0f) << map.key;
        int summits = 0;
        // A summit is a waypoint with nothing after it that stands above the lava. A path that
        // ends lower down doesn't count as a way up.
        for (const auto& waypoint : map.stage.waypoints)
            summits += waypoint.next.empty() && waypoint.at.y > map.lavaHeight ? 1 : 0;
        EXPECT_GE(summits, 2) << map.key;
        int high = 0;  // solid pieces whose tops stand above the lava: the summits and the hopping trail's last posts
        // A block's top is its centre plus half its height: at y 9 and 3 high it reaches 10.5.
        for (const auto& piece : map.stage.pieces)
            high += piece.kind == content::PieceKind::Block && piece.at.y + piece.size.y / 2 > map.lavaHeight ? 1 : 0;
        EXPECT_GE(high, 3) << map.key;
        EXPECT_LT(map.bounds.min().y, 0.0f) << map.key << ": the lava starts under the floor";
    }
    EXPECT_GE(rewards, 1);
}

}  // namespace
