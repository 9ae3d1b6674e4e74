#include <gtest/gtest.h>

#include "services/UrlOpener.h"
#include "support/EngineFixture.h"

namespace {

class UrlOpenerTest : public testing_support::EngineTest {};

TEST_F(UrlOpenerTest, OnlyHttpAndHttpsWithAHostAreWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/a?b=c", true},
        {"HTTPS://example.com", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b", false},
        {"https://a\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(services::IsWebAddress(c.url), c.web) << c.url;
}

TEST_F(UrlOpenerTest, LaunchRecordsUntilTheBrowserIsInstalled) {
    // The default opener is the recording one: a test never starts a browser.
    EXPECT_TRUE(services::UrlOpener().Open("https://example.com"));
    auto* recorder = dynamic_cast<services::RecordingUrlOpener*>(&services::UrlOpener());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->opened().size(), 1u);
    EXPECT_FALSE(services::UrlOpener().Open("mailto:someone@example.com"));
}

}  // namespace
