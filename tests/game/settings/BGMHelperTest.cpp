#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioManager.h"
#include "game/settings/BGMHelper.h"
#include "support/EngineFixture.h"

namespace {

using LFramework::AudioConfig;
using LFramework::AudioManager;
using LFramework::AudioScript;

/// Scenes that each start their own music, as the home screen and the mini-games do.
class BGMHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const int rate = 8000;
        _theme = std::make_unique<engine::AudioClip>("theme", engine::Synth::Tone(330.0f, 4.0f, rate), rate);
        _other = std::make_unique<engine::AudioClip>("other", engine::Synth::Tone(550.0f, 4.0f, rate), rate);
        // Two configs of one clip (two scenes' own assets), and a third of another clip.
        _home = std::make_unique<AudioConfig>(
            AudioConfig::Fields{._clip = _theme.get(), ._type = LFramework::AudioType::Music});
        _course = std::make_unique<AudioConfig>(
            AudioConfig::Fields{._clip = _theme.get(), ._type = LFramework::AudioType::Music});
        _arena = std::make_unique<AudioConfig>(
            AudioConfig::Fields{._clip = _other.get(), ._type = LFramework::AudioType::Music});
        for (auto [name, config] : {std::pair{"Home", _home.get()}, {"Course", _course.get()}, {"Arena", _arena.get()}})
            app().scenes().AddToBuild(
                name, [config] { engine::GameObject::Create("Music").Add<Game::BGMStarter>({._bgm = config}); });
    }
    void TearDown() override {
        _home.reset();
        _course.reset();
        _arena.reset();
        _theme.reset();
        _other.reset();
        EngineTest::TearDown();
    }
    void Load(const char* scene) {
        app().scenes().LoadScene(scene);
        Frames(2);
    }
    /// The players that are sounding now.
    static std::vector<AudioScript*> Playing() {
        std::vector<AudioScript*> playing;
        for (AudioScript* script : engine::World::current->FindObjectsOfType<AudioScript>())
            if (script->audioSource()->isPlaying()) playing.push_back(script);
        return playing;
    }

    std::unique_ptr<engine::AudioClip> _theme, _other;
    std::unique_ptr<AudioConfig> _home, _course, _arena;
};

TEST_F(BGMHelperTest, MusicOfTheSameClipCarriesOnAcrossALoadAndAnotherClipReplacesIt) {
    Load("Home");
    ASSERT_EQ(Playing().size(), 1u);
    AudioScript* channel = Playing()[0];
    EXPECT_EQ(channel->audioSource()->clip(), _theme.get());
    EXPECT_TRUE(channel->audioSource()->loop());
    Run(1.0);
    const float at = channel->audioSource()->time();
    ASSERT_GT(at, 0.9f);
    Load("Course");  // the same clip by another config: not restarted
    ASSERT_EQ(Playing(), std::vector<AudioScript*>{channel});
    EXPECT_GE(channel->audioSource()->time(), at);
    Load("Arena");
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->audioSource()->clip(), _other.get());
}

TEST_F(BGMHelperTest, ADestroyedChannelIsNoChannelAndStopForgetsIt) {
    Load("Home");
    ASSERT_EQ(Playing().size(), 1u);
    engine::DestroyImmediate(Playing()[0]->gameObject());
    Load("Course");  // same clip, but what played it is gone
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->audioSource()->clip(), _theme.get());

    Game::BGMHelper::Stop();
    EXPECT_TRUE(Playing().empty());
    Game::BGMHelper::Stop();  // nothing held: nothing happens
    // The player went back to the pool and may sound something else; the helper no longer owns it.
    AudioScript* reused = AudioManager::Play(*_arena, true);
    Game::BGMHelper::Play(*_home);
    EXPECT_TRUE(reused->audioSource()->isPlaying());
    EXPECT_EQ(Playing().size(), 2u);
}

}  // namespace
