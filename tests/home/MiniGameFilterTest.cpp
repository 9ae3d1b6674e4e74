/*
 * Checks which home tiles a remote list leaves on screen, and when a tile is marked as coming
 * soon. The filter test builds a catalogue entry by entry, runs every list over that same
 * catalogue and compares the resulting pointers in order. The second test builds its configs
 * directly and depends on which scenes the running application has in its build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/data/MiniGameConfig.h"
#include "home/MiniGameSelection.h"
#include "support/EngineFixture.h"

namespace {

using Game::MiniGameType;

class MiniGameFilterTest : public testing_support::EngineTest {
protected:
    Game::MiniGameConfig& Add(MiniGameType type) {
        // Each config has its own heap allocation, so the reference returned here and the pointers
        // in _configs stay valid when a later Add makes either vector reallocate.
        _owned.push_back(std::make_unique<Game::MiniGameConfig>(Game::MiniGameConfig::Fields{._type = type,
                                                                                             ._title = {},
                                                                                             ._thumbnail = {},
                                                                                             ._isMostPlayed = false,
                                                                                             ._sceneName = {},
                                                                                             ._isComingSoon = false}));
        _configs.push_back(_owned.back().get());
        return *_owned.back();
    }
    std::vector<Game::MiniGameConfig*> Filter(std::optional<std::string> list) {
        return Game::MiniGameSelection::Filter(_configs, list);
    }
    std::vector<std::unique_ptr<Game::MiniGameConfig>> _owned;
    std::vector<Game::MiniGameConfig*> _configs;
};

TEST_F(MiniGameFilterTest, TheRemoteListPicksTilesInCatalogueOrderEachEntryOnce) {
    Game::MiniGameConfig& easy = Add(MiniGameType::EasyObby);
    Game::MiniGameConfig& lava = Add(MiniGameType::TheFloorIsLava);
    Game::MiniGameConfig& ball = Add(MiniGameType::BladeBall);
    Game::MiniGameConfig& easyAgain = Add(MiniGameType::EasyObby);
    // Copied after the last Add, since a list that selects nothing has to give back the full
    // catalogue, both EasyObby tiles included.
    const std::vector<Game::MiniGameConfig*> all = _configs;
    struct Case {
        std::optional<std::string> list;
        std::vector<Game::MiniGameConfig*> shown;
    };
    // Results are compared by address, which tells easy from easyAgain although their types match.
    // "BladeBall,easyobby" gives easy, then ball: its single easyobby entry is spent on the first
    // such tile, so easyAgain stays out.
    const Case cases[] = {
        {std::nullopt, all},
        {"  ", all},
        {"BladeBall,easyobby", {&easy, &ball}},  // catalogue order, any case
        {"EasyObby, BladeBall", {&easy}},        // " BladeBall" names nothing
        {"EasyObby", {&easy}},                   // one entry opens one tile
        {"EasyObby,EasyObby", {&easy, &easyAgain}},
        {"Nothing,At All", all},  // never an empty home screen
        {",TheFloorIsLava,", {&lava}},
    };
    for (const Case& c : cases) EXPECT_EQ(Filter(c.list), c.shown) << (c.list ? *c.list : "(none)");
}

TEST_F(MiniGameFilterTest, ATileIsComingSoonWhileItsSceneIsNotInTheBuildOrItSaysSo) {
    // Without this registration the first expectation below would fail, because the scene named by
    // the config would not be in the build. An empty builder is enough, as the test never loads
    // the scene.
    engine::Application::Current().scenes().AddToBuild("MiniGame_EasyObby", [] {});
    auto config = [](std::string scene, bool soon) {
        return Game::MiniGameConfig(Game::MiniGameConfig::Fields{._type = MiniGameType::EasyObby,
                                                                 ._title = {},
                                                                 ._thumbnail = {},
                                                                 ._isMostPlayed = false,
                                                                 ._sceneName = std::move(scene),
                                                                 ._isComingSoon = soon});
    };
    EXPECT_FALSE(Game::MiniGameSelectionItem::IsComingSoon(config("MiniGame_EasyObby", false)));
    EXPECT_TRUE(Game::MiniGameSelectionItem::IsComingSoon(config("MiniGame_EasyObby", true)));
    EXPECT_TRUE(Game::MiniGameSelectionItem::IsComingSoon(config("MiniGame_NotBuilt", false)));
}

}  // namespace
