#include <string>

#include "ArenaFloorLaunch.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/player/BoosterButton.h"
#include "game/player/Player.h"

namespace arena_floor {
namespace {

using ArenaBoosterTest = ArenaFloorTest;

bool Captioned(const nlohmann::json& state, const std::string& caption) {
    for (const auto& button : state["buttons"])
        if (button["caption"] == caption) return true;
    return false;
}

Game::Character& Avatar() { return *Game::Player::Instance()->character(); }

engine::GameObject* Button(const char* name) {
    for (auto* button : engine::World::current->FindObjectsOfType<Game::BoosterButton>(true))
        if (button->gameObject().name() == name) return &button->gameObject();
    return nullptr;
}

// Both floor games sell a jetpack and jump shoes for a rewarded ad; the lava game shows them once a
// map is picked and the fly-over is done.
TEST_F(ArenaBoosterTest, AWatchedAdBuysABoosterForItsTimeAndAClosedOneBuysNothing) {
    struct Case {
        const char* game;
        const char* card;  // the map to pick first, if any
    };
    for (const Case& c : {Case{"ColorBlock", nullptr}, Case{"TheFloorIsLava", "Playground"}}) {
        SCOPED_TRACE(c.game);
        Open(c.game);
        if (c.card != nullptr) {
            ASSERT_TRUE(RunUntil(12, [&](const nlohmann::json& s) { return Captioned(s, c.card); }));
            Do(std::string("tap ") + c.card);
        }
        ASSERT_TRUE(TapWhenReachable("BoosterShoes", 30)) << State().dump();
        ASSERT_TRUE(RunUntil(6, [](const nlohmann::json& s) { return s["ad"] == "rewarded"; }));
        ASSERT_TRUE(TapWhenReachable("CloseAd"));  // before the reward is earned
        Do("wait 0.5");
        EXPECT_FALSE(Avatar().boosterShoesEnabled());
        EXPECT_TRUE(Reachable(State(), "BoosterJetPack"));

        ASSERT_TRUE(TapWhenReachable("BoosterJetPack"));
        ASSERT_TRUE(RunUntil(6, [](const nlohmann::json& s) { return s["ad"] == "rewarded"; }));
        Do("wait 3.5");
        ASSERT_TRUE(TapWhenReachable("CloseAd"));
        Do("wait 0.5");
        EXPECT_TRUE(Avatar().boosterJetpackEnabled());
        ASSERT_NE(Button("BoosterShoes"), nullptr);
        EXPECT_FALSE(Button("BoosterShoes")->activeSelf()) << "the other booster hides while one runs";

        // The jetpack lasts 15 s, whatever becomes of the player meanwhile; then both are for sale again.
        Do("wait 15");
        EXPECT_FALSE(Avatar().boosterJetpackEnabled());
        EXPECT_TRUE(Button("BoosterShoes")->activeSelf());
        EXPECT_EQ(State()["errors"], 0);
    }
}

}  // namespace
}  // namespace arena_floor
