/*
 * Checks the saved player data and the skin catalogue built on it, from a fresh install through
 * later launches. `Relaunch` stands for closing and reopening the game: saved values must come
 * back, while registered assets have to be registered again. The catalogue finds skins by name,
 * and each skin's `data()` tells whether it is unlocked.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "game/data/DataAds.h"
#include "game/data/DataIap.h"
#include "game/data/DataMaster.h"
#include "game/data/DataSettings.h"
#include "game/skins/DataCharacterSkin.h"
#include "game/skins/FactoryCharacter.h"
#include "support/EngineFixture.h"

namespace {

using namespace Game;

class GameDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSkins();
    }
    // Hides the base version so that the skins are back after each launch. A test that wants an
    // empty catalogue calls `EngineTest::Relaunch` directly.
    void Relaunch() {
        EngineTest::Relaunch();
        RegisterSkins();
    }
    /// A catalogue of three skins, registered the way content registers its assets.
    void RegisterSkins() {
        engine::Assets& assets = engine::GetAssets();
        // The order matters: the first name is the one an unknown saved skin falls back to.
        for (const char* name : {"Skin_Bean", "Skin_Fox", "Skin_Robot"}) {
            // Capturing the bare pointer is enough, as it points to a string literal, which lives
            // as long as the program.
            assets.Register(std::string("Skins/") + name, [name] {
                return std::make_unique<CharacterSkinConfig>(name, CharacterSkinConfig::Fields{});
            });
        }
        assets.Register(FactoryCharacter::path(), [&assets] {
            FactoryCharacter::Fields fields;
            for (const char* name : {"Skin_Bean", "Skin_Fox", "Skin_Robot"}) {
                fields._skinNormal.emplace_back(assets.Load<CharacterSkinConfig>(std::string("Skins/") + name));
            }
            return std::make_unique<FactoryCharacter>(std::move(fields));
        });
    }
};

TEST_F(GameDataTest, FreshInstallHasItsDefaultsAndCountsEachLaunchOnce) {
    EXPECT_EQ(DataSettings::soundVolume().value(), 1.0f);
    EXPECT_EQ(DataSettings::musicVolume().value(), 1.0f);
    EXPECT_TRUE(DataSettings::vibration().value());
    EXPECT_TRUE(DataAds::rewardEnabled().value());
    EXPECT_TRUE(DataAds::interEnabled().value());
    EXPECT_TRUE(DataAds::bannerEnabled().value());
    EXPECT_EQ(DataIap::CheckpointAdsCount(), 0);
    EXPECT_EQ(DataMaster::openGameCount(), 1);
    // Read a second time on purpose: asking for the count must not add to it.
    EXPECT_EQ(DataMaster::openGameCount(), 1);

    DataSettings::musicVolume().SetValue(0.0f);
    // No explicit save comes between the change and the relaunch, so setting the value has to be
    // enough to keep it.
    Relaunch();
    EXPECT_EQ(DataMaster::openGameCount(), 2);
    EXPECT_EQ(DataSettings::musicVolume().value(), 0.0f);
}

TEST_F(GameDataTest, FreshInstallWearsTheStarterSkinAndOnlyItIsUnlocked) {
    EXPECT_EQ(DataCharacterSkin::current(), "Skin_Bean");
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent()->name(), "Skin_Bean");
    EXPECT_TRUE(FactoryCharacter::GetSkin("Skin_Bean")->data().isUnlocked());
    EXPECT_FALSE(FactoryCharacter::GetSkin("Skin_Fox")->data().isUnlocked());
    EXPECT_FALSE(FactoryCharacter::IsAllSkinUnlocked());
    EXPECT_EQ(FactoryCharacter::GetSkin("Skin_None"), nullptr);
}

TEST_F(GameDataTest, UnknownSavedSkinFallsBackToTheFirst) {
    // The name is stored though no such skin exists; the lookup is what deals with it.
    DataCharacterSkin::SetCurrent("Skin_Retired");
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent()->name(), "Skin_Bean");
}

TEST_F(GameDataTest, RandomLockedSkinIsLockedAndNoneOnceAllAreUnlocked) {
    // The pick is random, so one draw proves little. Twenty draws between Fox and Robot would very
    // likely show the unlocked Bean if it could be picked.
    for (int i = 0; i < 20; ++i) {
        CharacterSkinConfig* skin = FactoryCharacter::GetRandomSkinNotUnlocked();
        ASSERT_NE(skin, nullptr);
        EXPECT_FALSE(skin->data().isUnlocked());
    }
    FactoryCharacter::GetSkin("Skin_Fox")->data().Unlock();
    // Only Robot is still locked, so the random pick has one possible result.
    EXPECT_EQ(FactoryCharacter::GetRandomSkinNotUnlocked()->name(), "Skin_Robot");
    FactoryCharacter::GetSkin("Skin_Robot")->data().Unlock();
    EXPECT_EQ(FactoryCharacter::GetRandomSkinNotUnlocked(), nullptr);
    EXPECT_TRUE(FactoryCharacter::IsAllSkinUnlocked());

    DataCharacterSkin::Save();
    // All three skins must still be unlocked after the launch, so the unlocks live in the saved
    // data and not in the rebuilt configs.
    Relaunch();
    EXPECT_TRUE(FactoryCharacter::IsAllSkinUnlocked());
}

TEST_F(GameDataTest, EmptyCatalogueCountsAsAllUnlocked) {
    EngineTest::Relaunch();  // no skins registered this time
    EXPECT_TRUE(FactoryCharacter::IsAllSkinUnlocked());
    // With no first skin to fall back on, the current skin is null, so callers must be ready for
    // that.
    EXPECT_EQ(FactoryCharacter::GetSkinCurrent(), nullptr);
}

}  // namespace
