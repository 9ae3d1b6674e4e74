/*
 * Checks the text that LDebug builds and, depending on HOPYARD_DEVELOPMENT, either the lines that
 * reach the engine log or the absence of them. The text tests call GetLog directly; the log tests
 * go through the LDEBUG macro and read the result back from a LogCapture sink. Header colours live
 * in static state of LDebug that outlasts a single test, so tests compare against a starting count
 * or reset the state first.
 */
#include "framework/diagnostics/LDebug.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using LFramework::LDebug;

namespace Tagged {
// Sits in a named namespace so that the typed header has a qualifier to print: Tagged::Spawner
// comes out as Tagged.Spawner.
struct Spawner {};
}  // namespace Tagged

namespace {

struct LogCapture {
    // The sink holds this pointer, so a capture must stay where it was built. The destructor
    // removes the sink before the members go, so no line arrives in a dead vector.
    LogCapture() {
        token = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~LogCapture() { engine::Log::RemoveSink(token); }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    int token = 0;
};

TEST(LDebugTest, MessagesAreTintedOnlyWhenAColourIsGiven) {
    EXPECT_EQ(LDebug::GetLog("plain"), "plain");
    // Each channel is scaled to 0..255 and written as two hex digits: 0.5 gives 127.5, which
    // appears as 80 (128). Alpha has no place in the tag.
    EXPECT_EQ(LDebug::GetLog("tinted", engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000>tinted</color>");
    EXPECT_EQ(LDebug::GetLog("Net", "up", engine::Color{0, 0, 1, 1}), "[<color=#0000FF>Net</color>] up");
}

TEST(LDebugTest, HeadersKeepTheirColourAndExplicitColoursTakeNoSlot) {
    // Earlier tests may already have taken slots, so the checks are relative to this count.
    const int before = LDebug::s_headerColorCount;
    const std::string first = LDebug::GetLog("HeaderA", "one", {});
    EXPECT_EQ(LDebug::s_headerColorCount, before + 1);
    const std::string again = LDebug::GetLog("HeaderA", "one", {});
    EXPECT_EQ(again, first);
    EXPECT_EQ(LDebug::s_headerColorCount, before + 1);
    (void)LDebug::GetLog("HeaderB", "two", engine::Color{1, 1, 1, 1});
    EXPECT_EQ(LDebug::s_headerColorCount, before + 1);
    EXPECT_FALSE(LDebug::s_headerColorDict.contains("HeaderB"));
}

TEST(LDebugTest, HueSequencePingPongsFromTheStart) {
    // The hue given to a new header depends on how many came before it, so both the dictionary and
    // the counter must start empty.
    LDebug::s_headerColorDict.clear();
    LDebug::s_headerColorCount = 0;
    // Hues 0.5 (cyan), then 0.95, then back down at 0.975 and 0.9.
    const std::vector<float> hues = {0.5f, 0.575f, 0.65f, 0.725f, 0.8f, 0.875f, 0.95f, 0.975f, 0.9f};
    // Hues climb by 0.075 from 0.5 and reflect at 1. Index 7 would be 0.5 + 7 * 0.075 = 1.025,
    // which folds back to 0.975; index 8 would be 1.1 and becomes 0.9.
    for (std::size_t i = 0; i < hues.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string header = fmt::format("H{}", i);
        (void)LDebug::GetLog(header, "m", {});
        const engine::Color stored = LDebug::s_headerColorDict.at(header);
        const engine::Color expected = LDebug::FromHue(hues[i]);
        EXPECT_NEAR(stored.r, expected.r, 1e-4f);
        EXPECT_NEAR(stored.g, expected.g, 1e-4f);
        EXPECT_NEAR(stored.b, expected.b, 1e-4f);
    }
    EXPECT_EQ(LDebug::ToHex(LDebug::FromHue(0.5f)), "00FFFF");
}

#if HOPYARD_DEVELOPMENT
TEST(LDebugTest, LevelsAndTypedHeadersReachTheEngineLog) {
    LogCapture capture;
    LDEBUG(Log("hello"));
    LDEBUG(LogWarning("Audio", "late", engine::Color{1, 0, 0, 1}));
    LDEBUG(LogError<Tagged::Spawner>("no slot", engine::Color{0, 1, 0, 1}));
    // The error above is deliberate, so the count is reset before the test ends.
    engine::Log::ResetErrorCount();
    ASSERT_EQ(capture.lines.size(), 3u);
    EXPECT_EQ(capture.lines[0], std::make_pair(engine::LogLevel::Info, std::string("hello")));
    EXPECT_EQ(capture.lines[1].first, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines[1].second, "[<color=#FF0000>Audio</color>] late");
    EXPECT_EQ(capture.lines[2].first, engine::LogLevel::Error);
    EXPECT_EQ(capture.lines[2].second, "[<color=#00FF00>Tagged.Spawner</color>] no slot");
}
#else
TEST(LDebugTest, ReleaseBuildsNeitherLogNorEvaluateArguments) {
    LogCapture capture;
    int evaluated = 0;
    // The inner parentheses make this one comma expression rather than two arguments. It would
    // raise the counter if it ran, so a zero below shows that the argument was dropped too.
    LDEBUG(Log((++evaluated, "hello")));
    LDEBUG(LogError<Tagged::Spawner>((++evaluated, "no slot")));
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(capture.lines.empty());
}
#endif

}  // namespace
