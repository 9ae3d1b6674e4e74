#include <string>

#include "ArenaFloorLaunch.h"
#include "engine/core/World.h"
#include "game/ai/AI.h"
#include "game/character/Character.h"
#include "game/character/CharacterRenderer.h"

namespace arena_floor {
namespace {

using ArenaOpponentsTest = ArenaFloorTest;

// The computer-driven fighters and runners of the three arena games wear a skin each: without one
// an opponent is an invisible capsule that only its sword gives away.
TEST_F(ArenaOpponentsTest, EveryOpponentHasABody) {
    struct Case {
        const char* game;
        const char* card;  // the map to pick first, if any
        std::size_t opponents;
    };
    for (const Case& c :
         {Case{"BladeBall", nullptr, 2}, Case{"ColorBlock", nullptr, 5}, Case{"TheFloorIsLava", "Playground", 5}}) {
        SCOPED_TRACE(c.game);
        Open(c.game);
        if (c.card != nullptr) {
            ASSERT_TRUE(RunUntil(12, [&](const nlohmann::json& s) {
                for (const auto& button : s["buttons"])
                    if (button["caption"] == c.card) return true;
                return false;
            }));
            Do(std::string("tap ") + c.card);
        }
        ASSERT_TRUE(RunUntil(5, [&](const nlohmann::json& s) { return s["avatars"].size() >= c.opponents; }));
        Do("wait 1");
        const auto runners = engine::World::current->FindObjectsOfType<Game::AI>();
        ASSERT_EQ(runners.size(), c.opponents);
        for (const Game::AI* ai : runners) {
            const Game::CharacterRenderer* renderer = ai->character().rendererComp();
            ASSERT_NE(renderer, nullptr);
            EXPECT_NE(renderer->skin(), nullptr) << ai->gameObject().name();
        }
        EXPECT_EQ(State()["errors"], 0);
    }
}

}  // namespace
}  // namespace arena_floor
