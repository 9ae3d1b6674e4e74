// The game's avatar template wearing a real skin: it dresses, dies into scattered pieces, and
// comes back whole with nothing left behind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/character/CharacterContent.h"
#include "content/player/PlayerContent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "game/character/Character.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterSkin.h"
#include "game/skins/FactoryCharacter.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Gives the avatars a floor to stand on; without it they would have nothing below them while the
// tests let time run.
class AvatarLifeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::InstallCharacter(app().assets());
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        // One unit thick and centred at -0.5, the box has its top at y = 0, just below the 0.02 at
        // which the avatars are placed.
        floor.Add<BoxCollider>({._size = {60, 1, 60}});
    }
};

TEST_F(AvatarLifeTest, DiesIntoPiecesAndRevivesWholeWithNothingLeftBehind) {
    GameObject& avatar = Instantiate(*GetAssets().Load<Template>(content::kAvatarTemplate));
    auto& character = *avatar.Get<Game::Character>();
    auto& renderer = *avatar.Get<Game::CharacterRenderer>();
    character.Revive({0, 0.02f, 0}, kIdentity);
    (void)renderer.LoadSkin(Game::FactoryCharacter::GetSkinCurrent());
    // The skin is looked up after half a second of frames, not straight after LoadSkin, whose
    // result is dropped.
    Run(0.5);
    ASSERT_NE(renderer.skin(), nullptr);
    EXPECT_NE(renderer.skin()->transform().Find("Rig/Hips/Torso/Head"), nullptr);

    character.Die();
    Run(1.0);
    EXPECT_FALSE(renderer.skin()->gameObject().activeSelf()) << "the skin hides behind its ragdoll";
    std::vector<Game::CharacterSkin*> bodies;
    // The skin itself is inactive by now, so the search has to include inactive objects for the
    // count to reach two.
    avatar.GetAllInChildren(bodies, true);
    ASSERT_EQ(bodies.size(), 2u) << "the skin and its ragdoll copy";

    character.Revive({3, 0.02f, 0}, kIdentity);
    Frames(2);
    // Emptied so that pointers from the first count, one of them to a body that should be gone,
    // cannot be counted again.
    bodies.clear();
    avatar.GetAllInChildren(bodies, true);
    EXPECT_EQ(bodies.size(), 1u) << "no pieces left behind";
    EXPECT_TRUE(renderer.skin()->gameObject().activeSelf());
    // Searches the whole world and not just the avatar's children, so a ragdoll left lying outside
    // the avatar is found too. The one that remains belongs to the living skin.
    EXPECT_EQ(World::current->FindObjectsOfType<Game::CharacterRagdoll>().size(), 1u);
}

// A runner may wear any skin of the catalogue, the player's own among them.
TEST_F(AvatarLifeTest, RunnersDressFromTheWholeCatalogue) {
    content::InstallPlayer(app().assets());
    const Template& runner = *GetAssets().Load<Template>(content::kRunnerTemplate);
    std::vector<Game::CharacterRenderer*> renderers;
    // Eight rows of twelve, two units apart: runner 13 stands at x = 2, z = 2. With a catalogue of
    // twelve skins that makes eight runners to a skin on average, so one that is never worn stands
    // out.
    for (int i = 0; i < 96; ++i) {
        GameObject& avatar = Instantiate(runner);
        avatar.transform().SetPosition({static_cast<float>(i % 12) * 2.0f, 0.02f, static_cast<float>(i / 12) * 2.0f});
        renderers.push_back(avatar.Get<Game::CharacterRenderer>());
    }
    Frames(2);
    std::set<std::string> worn;
    for (const Game::CharacterRenderer* renderer : renderers) {
        ASSERT_NE(renderer->skinConfig(), nullptr);
        // Names go into a set, so it does not matter how many runners share a skin.
        worn.insert(renderer->skinConfig()->name());
    }
    for (const Game::CharacterSkinConfig* skin : Game::FactoryCharacter::Skins())
        EXPECT_TRUE(worn.contains(skin->name())) << skin->name() << " is never worn";
    // Stated on its own because the player's current skin must not be held back from the runners.
    EXPECT_TRUE(worn.contains(Game::FactoryCharacter::GetSkinCurrent()->name()));
}

}  // namespace
