// The music loops as the game loads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "content/color_block/ArenaEnvironment.h"
#include "content/obby/CourseMusic.h"
#include "content/ui/Sounds.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioConfig.h"
#include "support/EngineFixture.h"

namespace {

struct Loop {
    const char* name;
    const char* key;
    std::function<void(engine::Assets&)> install;
    int peakAtLeast = 8000;  // quieter is too quiet to hear over the game
};

class MusicLoopTest : public testing_support::EngineTest, public testing::WithParamInterface<Loop> {};

TEST_P(MusicLoopTest, IsLongLoudWithoutClippingAndSilentAtItsSeam) {
    GetParam().install(app().assets());
    const auto* config = engine::GetAssets().Load<LFramework::AudioConfig>(GetParam().key);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->clip(), nullptr);
    EXPECT_EQ(config->type(), LFramework::AudioType::Music);
    const engine::AudioClip& clip = *config->clip();
    EXPECT_GE(clip.length(), 20.0f);
    const auto& pcm = clip.pcm();
    ASSERT_GT(pcm.size(), 2u);
    int loudest = 0, steepest = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(pcm[i])));
        if (i > 0) steepest = std::max(steepest, std::abs(pcm[i] - pcm[i - 1]));
    }
    EXPECT_LT(loudest, 32000) << "clips";
    EXPECT_GT(loudest, GetParam().peakAtLeast) << "too quiet to hear";
    // Played on a loop the last sample meets the first: both near silence, the step between them
    // smaller than the music's own steepest edges.
    EXPECT_LT(std::abs(static_cast<int>(pcm.front())), 300);
    EXPECT_LT(std::abs(static_cast<int>(pcm.back())), 300);
    EXPECT_LT(std::abs(pcm.back() - pcm.front()), steepest / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, MusicLoopTest,
    testing::Values(Loop{"Arena", content::arena::kMusicArena, content::arena::RegisterArenaMusic},
                    Loop{"Summer", content::obby::kMusicSummer, content::obby::RegisterCourseMusic},
                    // Soft on purpose: no drums, a quiet lead.
                    Loop{"Horror", content::obby::kMusicHorror, content::obby::RegisterCourseMusic, 6000},
                    Loop{"Volcano", content::obby::kMusicVolcano, content::obby::RegisterCourseMusic},
                    Loop{"Winter", content::obby::kMusicWinter, content::obby::RegisterCourseMusic},
                    Loop{"Home", content::ui::kMusicHome, content::ui::RegisterSounds}),
    [](const testing::TestParamInfo<Loop>& loop) { return std::string(loop.param.name); });

}  // namespace
