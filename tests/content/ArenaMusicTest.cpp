// The arenas' music as the game loads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/color_block/ArenaEnvironment.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioConfig.h"
#include "support/EngineFixture.h"

namespace {

using ArenaMusicTest = testing_support::EngineTest;

TEST_F(ArenaMusicTest, TheLoopIsLongLoudWithoutClippingAndSilentAtItsSeam) {
    content::arena::RegisterArenaMusic(app().assets());
    const auto* config = engine::GetAssets().Load<LFramework::AudioConfig>(content::arena::kMusicArena);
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
    EXPECT_GT(loudest, 8000) << "too quiet to hear";
    // Played on a loop the last sample meets the first: both near silence, the step between them
    // smaller than the music's own steepest edges.
    EXPECT_LT(std::abs(static_cast<int>(pcm.front())), 300);
    EXPECT_LT(std::abs(static_cast<int>(pcm.back())), 300);
    EXPECT_LT(std::abs(pcm.back() - pcm.front()), steepest / 4);
}

}  // namespace
