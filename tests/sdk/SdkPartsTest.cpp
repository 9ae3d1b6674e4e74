/*
 * Checks separate parts of the SDK that need no server: the shipped settings, the version code,
 * the fan-out logger, the remote texts and the user queries. The tests install settings or build
 * objects and then read results directly, or through the lines that the analytics and attribution
 * services record. Where work is spread over frames, a fixed number of frames is run before the
 * result is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/analytics/Loggers.h"
#include "sdk/core/AppUtils.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"
#include "sdk/session/ServerLogger.h"
#include "services/Analytics.h"

using namespace Quoril;

namespace {

class SdkPartsTest : public sdk_testing::SdkTest {};

TEST_F(SdkPartsTest, ShippedSettingsKeepEverythingOnThisMachineOrExampleHosts) {
    // A missing or empty file cannot pass unnoticed, since parse throws on empty input and that
    // fails the test.
    std::ifstream file(HOPYARD_SETTINGS_FILE);
    const SdkSettings settings = ReadSdkSettings(nlohmann::json::parse(file));
    EXPECT_EQ(settings.logServerUrl, "https://localhost:8181/log/v2");
    // The dot in front and the slash behind pin the end of the host name: a name that merely
    // begins with example.com and goes on would not match.
    EXPECT_NE(settings.storePageUrl.find(".example.com/"), std::string::npos);
    EXPECT_NE(settings.privacyUrlM7R.find(".example.com/privacy-policy/"), std::string::npos);
    EXPECT_NE(settings.privacyUrlFernStalk.find(".example.com/privacy-policy/"), std::string::npos);
    EXPECT_EQ(settings.recordPassphrase, "ExamplePassphrase123");
    EXPECT_FALSE(settings.attributionToken.empty()) << "the start-up needs it";
    for (const std::string* unit : {&settings.bannerUnit, &settings.interstitialUnit, &settings.rewardedUnit,
                                    &settings.mrecUnit, &settings.appOpenUnit})
        EXPECT_FALSE(unit->empty());
    EXPECT_EQ(settings.ads, AdsMode::Normal);
    // An unknown word for the ads mode and a number where text belongs are both refused with an
    // exception, not replaced by a default.
    EXPECT_THROW((void)ReadSdkSettings(nlohmann::json{{"ads", "sometimes"}}), std::invalid_argument);
    EXPECT_THROW((void)ReadSdkSettings(nlohmann::json{{"appToken", 5}}), std::invalid_argument);
}

TEST_F(SdkPartsTest, AbTestVariantFoldsIntoTheVersionCode) {
    Configure(BaseSettings());
    QuorilSdk::SetAbTestId(2);
    // The base settings have version 1.25. Its 25 moves up three digits and the variant is added:
    // 25 * 1000 + 2 = 25002.
    EXPECT_EQ(AppUtils::GetAppVersion(), 25002);
}

TEST_F(SdkPartsTest, TheClientsVersionCodeIsWorkedOutAfreshOnEveryCall) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.appVersion = "3.1.4";  // malformed: 1, and not kept
    Configure(settings);
    EXPECT_EQ(QuorilLog::GetAppVersion(), 1);
    EXPECT_EQ(ServerLogger::GetAppVersion(), 1);
    // The installed configuration is changed in place, without a new Install. Both clients answer
    // 7 for "1.7" straight away, so neither has kept the earlier 1.
    QuorilConfig::CONFIG()->appVersion = "1.7";
    EXPECT_EQ(QuorilLog::GetAppVersion(), 7);
    EXPECT_EQ(ServerLogger::GetAppVersion(), 7);
}

TEST_F(SdkPartsTest, FanOutLoggerReachesEachAdapterOnItsObject) {
    engine::GameObject& object = engine::GameObject::Create("Loggers");
    object.Add<FirebaseLogger>();
    object.Add<AdjustLogger>(AdjustLoggerFields{.eventToTokens = {{"level_won", "tok42"}}});
    // AddLogger is not called here: the fan-out finds the two adapters through the object they
    // share with it.
    QuorilLogger& fanOut = object.Add<QuorilLogger>();
    fanOut.Log("level_won", {"level", 3, "time", 1.5f, "name", "Obby"});
    fanOut.Log("unmapped", {});
    const auto& analytics = engine::AppStore<services::Analytics>().lines();
    ASSERT_EQ(analytics.size(), 2u);
    // The analytics line keeps the type of each value and quotes the text. The attribution line
    // below has the token in place of the event's name and carries plain values.
    EXPECT_EQ(analytics[0], "analytics: level_won level=3 (int) time=1.5 (float) name=\"Obby\"");
    const auto& attribution = engine::AppStore<services::Attribution>().lines();
    ASSERT_EQ(attribution.size(), 1u) << "only mapped names reach attribution";
    EXPECT_EQ(attribution[0], "attribution: event tok42 level=3 time=1.5 name=Obby");
}

TEST_F(SdkPartsTest, FanOutLoggerSkipsALoggerThatIsGone) {
    QuorilLogger& fanOut = engine::GameObject::Create("Loggers").Add<QuorilLogger>();
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    // This adapter sits on another object, so it has to be handed over by hand, and it can vanish
    // while the fan-out still lists it.
    fanOut.AddLogger(&elsewhere.Add<AdjustLogger>(AdjustLoggerFields{.eventToTokens = {{"level_won", "tok42"}}}));
    fanOut.Log("level_won", {});
    engine::Destroy(elsewhere);
    // The frame lets the destruction go through before the fan-out is used again.
    Frames(1);
    fanOut.Log("level_won", {});
    // Revenue goes out by a separate call, so it is tried as well. Neither call may touch the
    // adapter that is gone, and the count stays at 1.
    fanOut.LogAdRevenue("source", 0.5, "USD", {});
    EXPECT_EQ(engine::AppStore<services::Attribution>().lines().size(), 1u) << "only the first, while it lived";
}

TEST_F(SdkPartsTest, SingleRemoteTextsFallBackOnTheInAppDefaultsUntilTheFirstFetch) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.remoteConfig = {{"greeting", "hello"}};
    Configure(settings);
    // "greeting" exists in both places with different texts, and "level" exists here alone, as a
    // number. Before the fetch they read as "hi" and "3", the number turned into text.
    FirebaseManager::defaultConfig() = {{"greeting", "hi"}, {"level", 3}};
    EXPECT_EQ(FirebaseManager::GetStringValueConfig("greeting", "def"), "hi");
    EXPECT_EQ(FirebaseManager::GetStringValueConfig("level", "def"), "3");
    EXPECT_EQ(FirebaseManager::GetStringValueConfig("missing", "def"), "def");
    FirebaseManager::Init();
    Frames(8);
    EXPECT_EQ(FirebaseManager::GetStringValueConfig("greeting", "def"), "hello");
    // The remote values have no "level", so the caller's "def" comes back and the in-app 3 no
    // longer counts.
    EXPECT_EQ(FirebaseManager::GetStringValueConfig("level", "def"), "def") << "once fetched, the remote values rule";
}

TEST_F(SdkPartsTest, UserQueriesWithoutASessionClientAnswerAtOnce) {
    int answers = 0;
    // Each callback adds 1 only if it gets a null pointer. No frame runs before the count is
    // checked, so all three have to be called before their query returns.
    QuorilSdk::GetMyUserInfo({"name"}, [&](const SCUserInfo* info) { answers += info == nullptr; });
    QuorilSdk::GetTopRank(1, 10, {}, [&](const SCLeaderBoard* board) { answers += board == nullptr; });
    QuorilSdk::GetMyRank(1, {}, [&](const SCMyRank* rank) { answers += rank == nullptr; });
    EXPECT_EQ(answers, 3);
}

}  // namespace
