/*
 * Taps the buttons of the win, lose and revive views and checks in which order the ad request, the
 * game's callback, the scene load and the closing of the view happen. The views are built from
 * small templates registered in code, and a scripted ads manager counts requests and holds back
 * the rewarded answer until the test gives it. Each test pushes a view, calls Construct with its
 * placements, settles it and then taps. Two counters raised by the scene builders show which scene
 * was loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/content/LoadingScreen.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/results/ResultViews.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/remote/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAds.h"

namespace {

using Game::AdsPlacement;

/// A result view with its two buttons, named as the views name them.
template <class Result, class Fields>
void RegisterResult(engine::Assets& assets, const char* key, const char* first, const char* second,
                    Fields (*fields)(engine::Button*, engine::Button*)) {
    // The builder keeps the three captures and runs later, when the key is loaded. The names are
    // raw pointers, so callers must pass strings that outlive the assets, as literals do.
    assets.RegisterTemplate(
        key,
        [first, second, fields](engine::GameObject& root) {
            root.Add<engine::Canvas>();
            root.Add<LFramework::View>();
            auto button = [&root](const char* name) {
                return &engine::GameObject::CreateUI(name, &root.transform()).Add<engine::Button>();
            };
            engine::Button* a = button(first);
            engine::Button* b = button(second);
            // Added last, because the result component takes its button pointers on construction
            // and both must exist by then.
            root.Add<Result>(fields(a, b));
        },
        true);
}

class ResultViewsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& assets = app().assets();
        LFramework::RegisterFrameworkContent(assets);
        // The plus turns the lambda into a plain function pointer. Without it the compiler could
        // not deduce Fields, since template deduction does not look through a lambda's conversion.
        RegisterResult<Game::ResultWin>(
            assets, "Win", "Continue", "Home", +[](engine::Button* a, engine::Button* b) {
                return Game::ResultWin::Fields{._btnContinue = a, ._btnHome = b, ._imgCharacter = {}};
            });
        RegisterResult<Game::ResultLose>(
            assets, "Lose", "Retry", "Home", +[](engine::Button* a, engine::Button* b) {
                return Game::ResultLose::Fields{._btnRetry = a, ._btnHome = b, ._imgCharacter = {}};
            });
        RegisterResult<Game::ResultRevive>(
            assets, "Revive", "Revive", "Cancel", +[](engine::Button* a, engine::Button* b) {
                return Game::ResultRevive::Fields{._btnRevive = a, ._btnCancel = b, ._imgCharacter = {}};
            });
        app().scenes().AddToBuild("Play", [this] { ++plays; });
        app().scenes().AddToBuild("Home", [this] { ++homes; });
        // This first load raises plays to 1, so the counter is cleared afterwards and a test sees
        // just the loads it caused.
        app().scenes().LoadScene("Play");
        plays = 0;
        Quoril::RemoteConfig::SetTestMode();  // no pacing waits
        // The manager belongs to the SDK from here on, but it shares the script with the fixture,
        // which is how a test reads the counts and answers an ad.
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>(ads));
        Frames(1);
    }
    // Opens the view registered under the key and gives it up to ten frames to arrive. Null comes
    // back when there is no view, so callers assert before using the result. The view is also
    // remembered for Settle, Tap and Open, which therefore act on the latest push.
    template <class Result>
    Result* Push(const char* key) {
        auto task = LFramework::ViewHelper::PushAsync({key});
        for (int i = 0; i < 10 && !task.IsDone(); ++i) Frames(1);
        LFramework::View* view = task.Result();
        if (view == nullptr) return nullptr;
        _view = view;
        return view->gameObject().Get<Result>();
    }
    /// Past the view's start and its open transition, which holds its buttons still.
    void Settle() {
        // The wait is bounded at 120 frames and also ends if the view goes away, so a view that
        // stays locked leads to a failed expectation instead of a hang.
        for (int i = 0; i < 120 && _view && !_view->interactable(); ++i) Frames(1);
        Frames(1);
    }
    /// Taps a button of the view pushed last, as a finger would.
    void Tap(const char* name) {
        // A missing view and a misnamed button both end in the assert below. The click is
        // delivered directly, so the handlers have run by the time Tap returns; that is what lets
        // tests check effects of the same call.
        engine::Transform* at = _view ? _view->transform().Find(name) : nullptr;
        ASSERT_NE(at, nullptr) << name;
        at->gameObject().Get<engine::Button>()->OnPointerClick({});
    }
    [[nodiscard]] bool Loading() const {
        // Before a loader exists there is nothing in transit, so a null instance counts as not
        // loading.
        const LFramework::SceneLoader* loader = LFramework::SceneLoader::Instance();
        return loader != nullptr && loader->isTransiting();
    }
    // False both for a view that is closing and for one already destroyed.
    [[nodiscard]] bool Open() const { return _view && !_view->isClosing(); }

    std::shared_ptr<testing_support::AdsScript> ads = [] {
        auto script = std::make_shared<testing_support::AdsScript>();
        script->holdRewarded = true;  // the test answers the rewarded ad
        return script;
    }();
    int plays = 0, homes = 0;
    // A Ref tests false once its object is destroyed, so the helpers can still ask about a view
    // that a scene load took away.
    engine::Ref<LFramework::View> _view;
};

TEST_F(ResultViewsTest, WinContinueAndHomeAskForTheirAdThenActInTheSameCall) {
    int continues = 0;
    auto* win = Push<Game::ResultWin>("Win");
    ASSERT_NE(win, nullptr);
    win->Construct(AdsPlacement::EasyObby_Win_Continue, AdsPlacement::EasyObby_Win_Home, [&] {
        // Checked inside the callback: a count of 1 at this point proves that the ad request came
        // before the game's action.
        EXPECT_EQ(ads->interstitials, 1) << "the ad is asked for first";
        ++continues;
    });
    Settle();
    Tap("Continue");
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(Loading());
    // Two frames in which the view could wrongly close itself.
    Frames(2);
    EXPECT_TRUE(Open()) << "the mini-game's action, not the view, replaces it";

    Tap("Home");
    EXPECT_EQ(ads->interstitials, 2);
    EXPECT_TRUE(Loading()) << "home loads in the same frame as the ad is asked for";
    // Long enough for the whole transition, after which the Home builder has run once.
    Run(5);
    EXPECT_EQ(homes, 1);

    // Without a callback continue still asks for its ad.
    auto* bare = Push<Game::ResultWin>("Win");
    ASSERT_NE(bare, nullptr);
    // With no callback the tap must neither crash nor skip the ad, hence a third request.
    bare->Construct(AdsPlacement::EasyObby_Win_Continue, AdsPlacement::EasyObby_Win_Home, nullptr);
    Settle();
    Tap("Continue");
    EXPECT_EQ(ads->interstitials, 3);
}

// The counters are not reset between the cases, so the table holds running totals: Retry leaves 1
// play and 0 homes, and Home then leaves that play and adds 1 home. The second case starts in the
// scene that Retry reloaded.
TEST_F(ResultViewsTest, LoseRetryReloadsTheSceneAndHomeGoesHomeEachAfterItsAd) {
    const struct {
        const char* button;
        int plays, homes;
    } cases[] = {{"Retry", 1, 0}, {"Home", 1, 1}};
    int asked = 0;
    for (const auto& c : cases) {
        auto* lose = Push<Game::ResultLose>("Lose");
        ASSERT_NE(lose, nullptr) << c.button;
        lose->Construct(AdsPlacement::ParkourRace_Lose_Retry, AdsPlacement::ParkourRace_Lose_Home);
        Settle();
        Tap(c.button);
        // Raised before the comparison, so the first case expects 1 request and the second 2.
        EXPECT_EQ(ads->interstitials, ++asked) << c.button;
        // The load is already under way when the tap returns.
        EXPECT_TRUE(Loading()) << c.button;
        Run(5);
        EXPECT_EQ(plays, c.plays) << c.button;
        EXPECT_EQ(homes, c.homes) << c.button;
    }
}

TEST_F(ResultViewsTest, ReviveClosesOnlyOnAnEarnedRewardAndCancelTellsTheGameBeforeItsAd) {
    std::vector<bool> answers;
    auto* revive = Push<Game::ResultRevive>("Revive");
    ASSERT_NE(revive, nullptr);
    revive->Construct(AdsPlacement::BladeBall_Revive_OK, AdsPlacement::BladeBall_Revive_Cancel,
                      [&](bool yes) { answers.push_back(yes); });
    Settle();
    // Not earned: the offer stays and the game hears nothing; earned: revive, then close.
    Tap("Revive");
    ASSERT_TRUE(ads->pending);
    // The callback is taken out and the slot emptied before it is called. The next check of
    // pending can then succeed just through a new request, not through this one left behind.
    std::exchange(ads->pending, nullptr)(false);
    Frames(2);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(answers.empty());
    Tap("Revive");
    ASSERT_TRUE(ads->pending);
    std::exchange(ads->pending, nullptr)(true);
    // Exactly one answer: the earlier refusal left no false in the list, and the reward was not
    // reported twice.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(Open());
    // Lets the closing view finish before the next one is pushed.
    Run(1);

    answers.clear();
    revive = Push<Game::ResultRevive>("Revive");
    ASSERT_NE(revive, nullptr);
    revive->Construct(AdsPlacement::BladeBall_Revive_OK, AdsPlacement::BladeBall_Revive_Cancel, [&](bool yes) {
        // Still zero at this point, because the revive offer uses rewarded ads and the
        // interstitial belongs to the decline.
        EXPECT_EQ(ads->interstitials, 0) << "the decline comes before the ad";
        answers.push_back(yes);
    });
    Settle();
    Tap("Cancel");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(Open());
    // Both rewarded requests came from the first view's two taps; cancelling asked for none.
    EXPECT_EQ(ads->rewarded, 2);
}

}  // namespace
