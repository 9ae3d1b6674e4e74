#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/ads/AdsHelper.h"
#include "game/data/FactoryPrefab.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/remote/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAds.h"

namespace {

class AdsHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& assets = app().assets();
        assets.RegisterTemplate(
            "AdsBreak",
            [](engine::GameObject& root) {
                root.Add<engine::Canvas>();
                root.Add<LFramework::View>();
            },
            true);
        assets.Register(Game::FactoryPrefab::path(), [] {
            return std::make_unique<Game::FactoryPrefab>(Game::FactoryPrefab::Fields{
                ._adsBreakPopup = {"AdsBreak"}, ._gameInit = {}, ._uiNotificationText = {}, ._ratingView = {}});
        });
        app().scenes().AddToBuild("A", [] {});
        app().scenes().AddToBuild("B", [] {});
        app().scenes().LoadScene("A");
        Quoril::RemoteConfig::SetTestMode();  // no pacing waits
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>(counts));
        Frames(1);
    }
    std::size_t Views() { return LFramework::ViewContainer::Instance()->count(); }

    std::shared_ptr<testing_support::AdsScript> counts = std::make_shared<testing_support::AdsScript>();
};

TEST_F(AdsHelperTest, ABreakShowsItsPopupForTwoSecondsOfGameTimeThenTheAd) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = true;
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Checkpoint);
    Run(1.0);
    EXPECT_EQ(Views(), 1u);
    EXPECT_EQ(counts->interstitials, 0);
    Run(1.5);
    EXPECT_EQ(counts->interstitials, 1);
    Run(0.5);
    EXPECT_EQ(Views(), 0u);
}

TEST_F(AdsHelperTest, ABreakWhosePopupASceneChangeClosedStillShowsItsAdAndTouchesNothingDead) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = true;
    const int errorsBefore = engine::Log::errorCount();
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Die);
    Run(0.5);
    ASSERT_EQ(Views(), 1u);
    app().scenes().LoadScene("B");  // closes every view; the popup is destroyed mid-break
    Run(3.0);
    EXPECT_EQ(Views(), 0u);
    EXPECT_EQ(counts->interstitials, 1);
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore);
}

TEST_F(AdsHelperTest, WithoutTheRemoteBreakSwitchTheAdShowsAtOnce) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = false;
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::GrowObby_Checkpoint);
    EXPECT_EQ(counts->interstitials, 1);
    EXPECT_EQ(Views(), 0u);
}

TEST_F(AdsHelperTest, ARemovedAdsSwitchRefusesEveryInterstitial) {
    Quoril::QuorilAdsSdk::SetRemoveAds(true);
    Game::AdsHelper::ShowInterstitial(Game::AdsPlacement::Home);
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Checkpoint);
    Run(3.0);
    EXPECT_EQ(counts->interstitials, 0);
    EXPECT_EQ(Views(), 0u);
}

class AdsHelperNoRewardTest : public AdsHelperTest {
protected:
    void SetUp() override {
        counts->rewardedReady = false;
        AdsHelperTest::SetUp();
    }
};

TEST_F(AdsHelperNoRewardTest, NoRewardedAdReadyAnswersFalseAtOnceAndShowsNothing) {
    int answers = 0;
    bool earned = true;
    Game::AdsHelper::ShowRewarded(
        [&](bool e) {
            ++answers;
            earned = e;
        },
        Game::AdsPlacement::Shop_Skin_Unlock);
    Game::AdsHelper::ShowRewarded(nullptr, Game::AdsPlacement::Unset);  // no callback: only the toast
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(earned);
    EXPECT_EQ(counts->rewarded, 0);
}

}  // namespace
