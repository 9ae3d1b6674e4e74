#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "services/UrlOpener.h"
#include "support/EngineFixture.h"

namespace {

class UrlOpenerTest : public testing_support::EngineTest {};

/// This process's children, running or ended and not yet reaped.
int Children() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (int pid = 0; children >> pid;) ++count;
    }
    return count;
}

TEST_F(UrlOpenerTest, TheBrowserStartsWithoutTheGameWaitingAndIsReapedOnceItEnds) {
    // A stand-in browser first on the path: it notes the address, then stays until told to go
    // (or gives up after a while and says that it was waited for).
    const auto dir = std::filesystem::temp_directory_path() / ("hopyard-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto browser = dir / "xdg-open";
    std::ofstream(browser) << "#!/bin/sh\n"
                              "echo \"$1\" > \"$0.url\"\n"
                              "i=0; while [ ! -e \"$0.go\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                              "[ -e \"$0.go\" ] || touch \"$0.waited\"\n";
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + path).c_str(), 1);

    services::SystemBrowserOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com/page"));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg-open.waited")) << "the game went on while the browser ran";

    std::ofstream(dir / "xdg-open.go") << "";
    // The browser ends in its own time, the frames going on meanwhile; once ended it is reaped
    // rather than left behind as a zombie. (Real time, bounded at 10 s.)
    for (int i = 0; i < 1000 && Children() > 0; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Children(), 0) << "an ended browser is reaped";
    std::ifstream url(dir / "xdg-open.url");
    std::string opened;
    std::getline(url, opened);
    EXPECT_EQ(opened, "https://example.com/page");
    std::filesystem::remove_all(dir);
}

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
