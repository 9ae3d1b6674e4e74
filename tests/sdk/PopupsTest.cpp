/*
 * Exercises the rating, no-connection and privacy popups through their buttons and the passing of
 * time. SetUp configures the store and privacy addresses and swaps in a URL opener that records
 * instead of opening. A popup has to be built before it can show, and tests then compare its
 * visibility, the stored preferences and the recorded addresses.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "sdk/SdkFixture.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/Reachability.h"
#include "services/UrlOpener.h"

using namespace Quoril;

namespace {

class PopupsTest : public sdk_testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Quoril::SdkSettings settings = BaseSettings();
        settings.storePageUrl = "https://store.example.com/details?id=";
        settings.packageId = "com.example.hopyard";
        settings.privacyUrlFernStalk = "https://fernstalk.example.com/privacy-policy/";
        Configure(settings);
        auto recorder = std::make_unique<services::RecordingUrlOpener>();
        // The raw pointer is taken before ownership moves to the service, and stays good only
        // while this opener remains installed.
        _recorder = recorder.get();
        services::SetUrlOpener(std::move(recorder));
    }
    [[nodiscard]] const std::vector<std::string>& opened() const { return _recorder->opened(); }
    static void Tap(engine::GameObject& object) { object.Get<engine::Button>()->OnPointerClick({}); }
    static std::vector<engine::GameObject*> Stars() {
        // Needs a built rating popup. Its buttons are the five stars, lowest first, so index 4 is
        // the top one; inactive ones are included.
        std::vector<engine::GameObject*> stars;
        for (engine::Button* b : PopupRating::INSTANCE()->gameObject().GetAllInChildren<engine::Button>(true))
            stars.push_back(&b->gameObject());
        return stars;
    }
    services::RecordingUrlOpener* _recorder = nullptr;
};

TEST_F(PopupsTest, RatingPromptKeepsItsIntervalAndTheTopStarEndsIt) {
    PopupRating::ShowRate();
    EXPECT_FALSE(engine::AppStore<engine::Preferences>().HasKey(PopupRating::PrefLastShowKey))
        << "no prompt object: skipped and not counted";
    BuildPopupRating();
    PopupRating::ShowRate();
    PopupRating& popup = *PopupRating::INSTANCE();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_FLOAT_EQ(popup.popupScale(), 0.85f);
    Run(0.3);
    EXPECT_FLOAT_EQ(popup.popupScale(), 1.0f);
    ASSERT_EQ(Stars().size(), 5u);
    // The third star closes the prompt without opening the store page, and leaves later prompts
    // possible.
    Tap(*Stars()[2]);
    Run(0.5);
    EXPECT_TRUE(popup.IsShown()) << "it hides 0.6 s after the tap";
    Run(0.5);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(PopupRating::isShowRating());
    EXPECT_TRUE(opened().empty());
    PopupRating::ShowRate();
    EXPECT_FALSE(popup.IsShown()) << "within 300 s";
    // The prompt first appeared about 1.3 s before this wait, so the total is just over the 300 s
    // interval.
    Run(300);
    PopupRating::ShowRate();
    ASSERT_TRUE(popup.IsShown());
    Run(0.3);
    Tap(*Stars()[4]);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://store.example.com/details?id=com.example.hopyard"});
    Run(1);
    // Waits out the interval again, so only the rating already given can stop the prompt.
    Run(301);
    PopupRating::ShowRate();
    EXPECT_FALSE(popup.IsShown()) << "rated: no more prompts";
}

TEST_F(PopupsTest, NoConnectionPopupFollowsChangesWhenTheSwitchAllows) {
    PopupNoInternet& popup = BuildPopupNoInternet();
    auto& network = engine::AppStore<services::Reachability>();
    network.SetReachable(false);
    Run(1.1);
    EXPECT_FALSE(popup.IsShown()) << "the remote switch is off by default";
    // The popup follows changes, so the connection is restored first to make the next loss a new
    // change.
    network.SetReachable(true);
    Run(1.1);
    RemoteConfig::CONFIG()->checkNoInternetEnable = true;
    network.SetReachable(false);
    Run(1.1);
    ASSERT_TRUE(popup.IsShown());
    engine::GameObject* spinner = nullptr;
    for (engine::Transform* t : popup.gameObject().GetAllInChildren<engine::Transform>(true))
        if (t->gameObject().name() == "Loading") spinner = &t->gameObject();
    ASSERT_NE(spinner, nullptr);
    const float before = spinner->transform().localEulerAngles().z;
    Run(0.1);
    EXPECT_NE(spinner->transform().localEulerAngles().z, before) << "the spinner turns";
    network.SetReachable(true);
    Run(1.5);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(PopupsTest, PrivacyContinuesAtOnceAndItsButtonsDoTheirWork) {
    PopupPrivacy& popup = BuildPopupPrivacy();
    int continued = 0;
    // Show calls the continuation at once and displays nothing.
    popup.Show([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popup.IsShown()) << "never displayed";
    // The qualified name reaches the base class's Show, which does display the popup.
    popup.PopupBase::Show();  // a build that did display it: its buttons work
    for (engine::Button* b : popup.gameObject().GetAllInChildren<engine::Button>(true)) Tap(b->gameObject());
    EXPECT_EQ(opened(), std::vector<std::string>{"https://fernstalk.example.com/privacy-policy/"});
    EXPECT_EQ(engine::AppStore<engine::Preferences>().GetInt("show_privacy_popup"), 1);
    // One call came from Show and one from a button, so the popup keeps its continuation after the
    // first use.
    EXPECT_EQ(continued, 2);
}

}  // namespace
