/*
 * Follows the store review flow with a scripted review service and a recording URL opener, so
 * nothing leaves the process. A review without a ticket takes two rounds, a request and then a
 * launch, and each round needs a call to Finish. Failures show up as pages recorded by the opener.
 */
#include <gtest/gtest.h>

#include "framework/modules/AppStore.h"
#include "services/ReviewService.h"
#include "services/UrlOpener.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class AppStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto service = std::make_unique<services::ScriptedReviewService>();
        // Ownership moves to the services on the next line; this pointer is for looking in, and
        // must be set again whenever a test installs another scripted service.
        _service = service.get();
        services::SetReviewService(std::move(service));
    }
    // Casts to a reference, so an opener of another kind throws std::bad_cast and fails the test.
    size_t Opened() { return dynamic_cast<services::RecordingUrlOpener&>(services::UrlOpener()).opened().size(); }
    // The first frame lets waiting work reach the service, FinishAll completes it, and the two
    // frames after let the results be acted on.
    void Finish() {
        Frames(1);
        _service->FinishAll();
        Frames(2);
    }
    services::ScriptedReviewService* _service = nullptr;
};

TEST_F(AppStoreTest, InitThenReviewShowsTheCardWithTheTicket) {
    AppStore::Init();
    Finish();
    EXPECT_TRUE(AppStore::hasTicket());
    // The ticket from Init is already there, so the request count stays at 1 and one Finish covers
    // the launch.
    AppStore::Review();
    Finish();
    EXPECT_EQ(_service->requests(), 1);
    EXPECT_EQ(_service->launches(), 1);
    EXPECT_FALSE(AppStore::hasTicket());  // used once
    EXPECT_EQ(Opened(), 0u);
}

TEST_F(AppStoreTest, ReviewRightAfterInitRequestsAgainThenLaunches) {
    AppStore::Init();
    AppStore::Review();  // the first request is cancelled before it finished
    Finish();
    Finish();
    EXPECT_EQ(_service->requests(), 2);
    EXPECT_EQ(_service->launches(), 1);
    EXPECT_EQ(Opened(), 0u);
}

TEST_F(AppStoreTest, FailuresOpenTheStorePageOnce) {
    struct Case {
        int requestError, launchError;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        auto service = std::make_unique<services::ScriptedReviewService>();
        _service = service.get();
        _service->requestError = c.requestError;
        _service->launchError = c.launchError;
        services::SetReviewService(std::move(service));
        AppStore::Review();
        Finish();
        Finish();
        EXPECT_EQ(Opened(), 1u) << c.requestError << c.launchError;
        EXPECT_EQ(dynamic_cast<services::RecordingUrlOpener&>(services::UrlOpener()).opened().back(),
                  "https://store.example.com/store/apps/details?id=com.example.hopyard");
        // The recorder counts from its creation, so a new one lets the next case expect 1 again.
        services::SetUrlOpener(std::make_unique<services::RecordingUrlOpener>());
    }
}

TEST_F(AppStoreTest, TwoReviewsInOneFrameEndTheFirstQuietly) {
    _service->requestError = 1;
    AppStore::Review();
    AppStore::Review();
    Finish();
    EXPECT_EQ(_service->requests(), 2);
    EXPECT_EQ(Opened(), 1u);  // only the second one falls back
}

TEST_F(AppStoreTest, TheDesktopHasNoCardSoTheStorePageOpens) {
    // This replaces the scripted service, so the test steps frames itself and leaves _service and
    // Finish alone.
    services::SetReviewService(std::make_unique<services::DesktopReviewService>());
    AppStore::Review();
    Frames(3);
    EXPECT_EQ(Opened(), 1u);
}

}  // namespace
