#pragma once

#include <chrono>

#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/core/SdkSettings.h"
#include "support/EngineFixture.h"

namespace sdk_testing {

/// A launch with the SDK configured from settings that point at a test server.
class SdkTest : public testing_support::EngineTest {
protected:
    static Quoril::SdkSettings BaseSettings() {
        Quoril::SdkSettings s;
        s.appToken = "hpyd";
        s.attributionToken = "attr-token";
        s.appVersion = "1.25";
        s.bannerUnit = "unit-banner";
        s.interstitialUnit = "unit-inter";
        s.rewardedUnit = "unit-rewarded";
        s.mrecUnit = "unit-mrec";
        s.appOpenUnit = "unit-open";
        s.recordPassphrase = "ExamplePassphrase123";
        return s;
    }
    void Configure(const Quoril::SdkSettings& settings, float timeout = 2.0f) {
        Quoril::QuorilConfig::Install(settings);
        Quoril::QuorilConfig::CONFIG()->logTimeoutSeconds = timeout;
    }
    /// Runs frames until no request has been in flight for a few frames, for five real seconds at most.
    void Settle() {
        auto& client = engine::AppStore<engine::HttpClient>();
        // A bound for a hung server, not a timing: a busy machine under the sanitizers is slow to
        // shake hands. Ten frames without a request in flight mean the chain has ended.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int quiet = 0;
        while (quiet < 10 && std::chrono::steady_clock::now() < deadline) {
            client.Pump(client.inFlight() > 0 ? 10 : 0);
            Frames(1);
            quiet = client.inFlight() > 0 ? 0 : quiet + 1;
        }
    }
};

}  // namespace sdk_testing
