/*
 * Opens the popup that offers a locked skin and checks the progress it earns, the unlock through a
 * rewarded ad and what it does when nothing is left to unlock. The fixture registers two skins, a
 * popup template and the factory that ties them together, so the popup is pushed by the same
 * reference the factory gives out. Skin_A counts as unlocked from the start, which leaves Skin_B
 * as the one on offer. The test answers the rewarded ad itself, and can do so after the popup is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/shop/CharacterSkinUnlockView.h"
#include "game/skins/DataCharacterSkin.h"
#include "game/skins/FactoryCharacter.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAds.h"

namespace {

class SkinUnlockTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& assets = app().assets();
        // The lambda copies the pointer, not the loop variable's address, and the literals outlive
        // the assets.
        for (const char* name : {"Skin_A", "Skin_B"})
            assets.Register(name, [name] {
                return std::make_unique<Game::CharacterSkinConfig>(name, Game::CharacterSkinConfig::Fields{});
            });
        assets.RegisterTemplate(
            "Unlock",
            [](engine::GameObject& root) {
                root.Add<engine::Canvas>();
                root.Add<LFramework::View>();
                auto button = [&root](const char* name) -> engine::Button* {
                    return &engine::GameObject::CreateUI(name, &root.transform()).Add<engine::Button>();
                };
                auto& text = engine::GameObject::CreateUI("Text", &root.transform()).Add<engine::Text>();
                auto& image = engine::GameObject::CreateUI("Fill", &root.transform()).Add<engine::Image>();
                root.Add<Game::CharacterSkinUnlockView>({._imgSkinBackground = {},
                                                         ._imgSkinProgress = &image,
                                                         ._txtProgress = &text,
                                                         ._btnUnlockNow = button("UnlockNow"),
                                                         ._btnUnlock = button("Unlock"),
                                                         ._btnClose = button("Close")});
            },
            true);
        // The builder runs when the factory is first loaded, and it loads the skins in turn, so
        // both must be registered under these names. The key of the view has to match the template
        // above.
        assets.Register(Game::FactoryCharacter::path(), [&assets] {
            Game::FactoryCharacter::Fields fields;
            fields._skinNormal = {assets.Load<Game::CharacterSkinConfig>("Skin_A"),
                                  assets.Load<Game::CharacterSkinConfig>("Skin_B")};
            fields._unlockView = {"Unlock"};
            return std::make_unique<Game::FactoryCharacter>(std::move(fields));
        });
        // Two scenes, so that a test can load the other one and destroy an open popup.
        app().scenes().AddToBuild("A", [] {});
        app().scenes().AddToBuild("B", [] {});
        app().scenes().LoadScene("A");
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>(ads));
        Frames(1);
    }
    // Waits up to ten frames for the popup; callers assert that the result is not null.
    LFramework::View* Push() {
        auto task = LFramework::ViewHelper::PushAsync(Game::FactoryCharacter::unlockView());
        for (int i = 0; i < 10 && !task.IsDone(); ++i) Frames(1);
        return task.Result();
    }
    /// A rewarded ad whose answer the test gives, when it likes.
    std::shared_ptr<testing_support::AdsScript> ads = [] {
        auto script = std::make_shared<testing_support::AdsScript>();
        // With no interstitial ready, the rewarded ad is the one that matters in these tests.
        script->interstitialReady = false;
        script->holdRewarded = true;
        return script;
    }();
};

TEST_F(SkinUnlockTest, EachShowingEarnsFivePercentOfTheSameLockedSkin) {
    // Progress carries over from one showing to the next: 5, then 10, then 15 percent, with Skin_B
    // on offer each time. A popup that picked anew or started from zero would fail in the second
    // round.
    for (int showing = 1; showing <= 3; ++showing) {
        LFramework::View* view = Push();
        ASSERT_NE(view, nullptr);
        Run(2.0);
        EXPECT_EQ(Game::DataCharacterSkin::unlocking(), "Skin_B");
        EXPECT_EQ(Game::DataCharacterSkin::unlockingProgress(), 5 * showing);
        view->gameObject().Get<Game::CharacterSkinUnlockView>()->BtnClose_OnClick();
        // Time for the popup to close before the next one is pushed.
        Run(0.5);
    }
}

TEST_F(SkinUnlockTest, AnAdAnswerThatComesAfterTheViewHasGoneStillUnlocksTheSkin) {
    LFramework::View* view = Push();
    ASSERT_NE(view, nullptr);
    Run(2.0);
    view->gameObject().Get<Game::CharacterSkinUnlockView>()->BtnUnlock_OnClick();
    ASSERT_TRUE(ads->pending);
    app().scenes().LoadScene("B");  // the popup closes and is destroyed before the ad answers
    Run(1.0);
    // The view that asked is gone by now, so the answer must work on the saved skin data without
    // touching the view. The unlocked skin also becomes the current one.
    ads->pending(true);
    EXPECT_TRUE(Game::DataCharacterSkin::Get("Skin_B").isUnlocked());
    EXPECT_EQ(Game::DataCharacterSkin::current(), "Skin_B");
    // Nothing is saved by hand before the relaunch, so the unlock must have been written when the
    // answer came.
    Relaunch();  // saved at once
    EXPECT_TRUE(Game::DataCharacterSkin::Get("Skin_B").isUnlocked());
}

TEST_F(SkinUnlockTest, WithEverySkinUnlockedThePopupClosesItself) {
    // Skin_B was the last locked skin, so the popup has nothing to offer.
    Game::DataCharacterSkin::Get("Skin_B").Unlock();
    LFramework::View* view = Push();
    ASSERT_NE(view, nullptr);
    Run(1.0);
    EXPECT_EQ(LFramework::ViewContainer::Instance()->count(), 0u);
    // A popup that closes itself earns no five percent.
    EXPECT_EQ(Game::DataCharacterSkin::unlockingProgress(), 0);
}

}  // namespace
