/*
 * Pins down the exact text the HUD shows for short numbers, progress percentages and spaced-out
 * names, through direct calls without an engine.
 */
#include <gtest/gtest.h>

#include "game/hud/UIProgressBar.h"
#include "game/hud/UtilsNumber.h"

namespace {

TEST(TextFormatsTest, ShortNumbersRoundSmallValuesAndTruncateLargeOnes) {
    // Below 10000 halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. From there on
    // digits are cut: 12345 gives 12.34K, not 12.35K.
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2"},       {3.5f, "4"},          {9999.5f, "10000"},
        {10000.0f, "10K"}, {12345.0f, "12.34K"}, {999999.0f, "999.99K"},
        {1.5e6f, "1.5M"},  {1e16f, "10aa"},      {742.0f, "742"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Game::UtilsNumber::Format(value), text) << value;
}

TEST(TextFormatsTest, ProgressTextRoundsToTheDecimalsAskedInTheShortestForm) {
    EXPECT_EQ(Game::ProgressText(0.33333f, 2), "Progress: 33.33%");
    EXPECT_EQ(Game::ProgressText(1.0f, 0), "Progress: 100%");
    // The decimals are an upper limit, so no "50.00%" appears.
    EXPECT_EQ(Game::ProgressText(0.5f, 2), "Progress: 50%");
    EXPECT_EQ(Game::ProgressText(0.125f, 1), "Progress: 12.5%");
    EXPECT_EQ(Game::ProgressText(0.0f, 0), "Progress: 0%");
}

TEST(TextFormatsTest, SpacesGoBeforeCapitalsThatFollowAnythingButASpace) {
    EXPECT_EQ(Game::UtilsString::AddSpacesToSentence("MiniGameSelection"), "Mini Game Selection");
    EXPECT_EQ(Game::UtilsString::AddSpacesToSentence("ABC"), "A B C");
    EXPECT_EQ(Game::UtilsString::AddSpacesToSentence("Mini Game"), "Mini Game");
    // Text made only of spaces comes back empty, not unchanged.
    EXPECT_EQ(Game::UtilsString::AddSpacesToSentence("   "), "");
}

}  // namespace
