#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/data/DataAds.h"
#include "game/debug/DebugPage.h"
#include "game/settings/GameInit.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/remote/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/GameInitPrefab.h"
#include "support/ScriptedAds.h"

namespace {

/// The debug pages over the running game's ad switches, with the start-up hooks in place so that
/// the interstitial switch reaches the ads facade as it does in play.
class DebugPageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::RegisterGameInitPrefab(app().assets());
        app().scenes().AddToBuild("Home", [] {});
        app().scenes().LoadScene("Home");
        Quoril::RemoteConfig::SetTestMode();  // no pacing waits
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>(ads));
        Game::RunStartupHooks();
        Frames(2);
    }

    static const Game::DebugItem& Item(Game::DebugPage& page, const std::string& label) {
        for (const Game::DebugItem& item : page.items())
            if (item.label == label) return item;
        throw std::runtime_error("no item " + label);
    }
    static std::vector<std::string> Labels(Game::DebugPage& page) {
        std::vector<std::string> labels;
        for (const Game::DebugItem& item : page.items()) labels.push_back(item.label);
        return labels;
    }

    std::shared_ptr<testing_support::AdsScript> ads = std::make_shared<testing_support::AdsScript>();
};

TEST_F(DebugPageTest, TheAdsSwitchesOpenInTheSavedStateAndActAtOnce) {
    Game::DataAds::bannerEnabled().SetValue(false);  // saved off before the page is built
    Game::DebugPageAds page;
    EXPECT_EQ(page.title(), "Ads");
    EXPECT_EQ(Labels(page),
              (std::vector<std::string>{"Reward Enabled", "Interstitial Enabled", "Banner Enabled", "Show Interstitial",
                                        "Show Reward", "Show Banner", "Hide Banner"}));
    EXPECT_TRUE(Item(page, "Reward Enabled").get());
    EXPECT_FALSE(Item(page, "Banner Enabled").get());

    const Game::DebugItem& inter = Item(page, "Interstitial Enabled");
    inter.set(false);
    EXPECT_FALSE(Game::DataAds::interEnabled().value());
    EXPECT_TRUE(Quoril::QuorilAdsSdk::IsRemoveAds());
    Item(page, "Show Interstitial").press();
    EXPECT_EQ(ads->interstitials, 0);  // refused while switched off
    inter.set(true);
    EXPECT_FALSE(Quoril::QuorilAdsSdk::IsRemoveAds());
    EXPECT_TRUE(inter.get());
}

// The test ads go out under the unset placement: the interstitial by the member's name, the
// rewarded ad by it in lower case.
TEST_F(DebugPageTest, TheTestAdsNameTheUnsetPlacement) {
    Game::DebugPageAds page;
    Item(page, "Show Interstitial").press();
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(Quoril::QuorilAdsSdk::placementTemp(), std::optional<std::string>("Unset"));
    Item(page, "Show Reward").press();
    EXPECT_EQ(ads->rewarded, 1);
    EXPECT_EQ(Quoril::QuorilAdsSdk::placementTemp(), std::optional<std::string>("unset"));
}

TEST_F(DebugPageTest, TheToolsPageLinksEveryDiagnosticPageAndEachShowsLiveLines) {
    Game::DebugPageTools page;
    EXPECT_EQ(page.title(), "Tools");
    EXPECT_EQ(Labels(page),
              (std::vector<std::string>{"Performance", "Console", "System Info", "Time", "Application", "Screen",
                                        "Quality Settings", "Input", "Physics", "Physics 2D", "Graphics"}));
    for (const Game::DebugItem& item : page.items()) {
        SCOPED_TRACE(item.label);
        EXPECT_EQ(item.kind, Game::DebugItem::Kind::Link);
        ASSERT_TRUE(item.live);
        EXPECT_FALSE(item.live().empty());
    }
    // The application page follows the game as it runs.
    const Game::DebugItem& application = Item(page, "Application");
    EXPECT_EQ(application.live()[0], "Paused: false");
    app().SetPaused(true);
    EXPECT_EQ(application.live()[0], "Paused: true");
}

}  // namespace
