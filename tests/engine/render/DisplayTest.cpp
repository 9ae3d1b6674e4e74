/*
 * Checks the Display kept in AppStore from both ends: a headless open and close cycle reports the
 * right state, and an open under an unknown video driver throws a DisplayError with a one-line
 * message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class DisplayTest : public testing_support::EngineTest {};

TEST_F(DisplayTest, HeadlessDisplayHasAContextButNoWindowAndFallsBackTo96Dpi) {
    Display& display = AppStore<Display>();
    display.Open({.width = 320, .height = 200, .headless = true});
    EXPECT_TRUE(display.isOpen());
    EXPECT_FALSE(display.hasWindow());
    EXPECT_EQ(display.size(), Vector2Int(320, 200));
    EXPECT_FLOAT_EQ(display.dpi(), Display::kFallbackDpi);
    EXPECT_FALSE(display.rendererName().empty());
    display.Close();
    EXPECT_FALSE(display.isOpen());
}

TEST_F(DisplayTest, AMissingVideoSystemIsOneClearLine) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; from here on saved only
    // tells whether the variable was set.
    std::string previous = saved != nullptr ? saved : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        AppStore<Display>().Open({});
        ADD_FAILURE() << "expected a DisplayError";
    } catch (const DisplayError& error) {
        std::string message = error.what();
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // A variable that was unset has to be removed again, since an empty value is not the same as
    // none.
    if (saved != nullptr) {
        setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
