/*
 * Plays sounds through the audio manager and inspects the pooled player that Play hands back. The
 * fixture builds one tone and two configs, a plain sound and a music one at half volume, that
 * point at it. A stopped player goes back to the pool and is set up again from the config of its
 * next use, so several tests compare player pointers to prove the reuse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class AudioManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeAssets();
    }
    /// Assets belong to one launch: they go before it does.
    void RelaunchWithAssets() {
        // The configs hold a plain pointer to the clip, so they go first. The relaunch comes
        // after, and new assets are made for the new launch.
        _sound.reset();
        _music.reset();
        _clip.reset();
        Relaunch();
        MakeAssets();
    }
    void MakeAssets() {
        const int rate = 8000;
        // The tone lasts 1.2 s, the figure that the one-shot test bases its timing on.
        _clip = std::make_unique<engine::AudioClip>("beep", engine::Synth::Tone(440.0f, 1.2f, rate), rate);
        _sound = std::make_unique<AudioConfig>(AudioConfig::Fields{._clip = _clip.get()});
        _music = std::make_unique<AudioConfig>(
            AudioConfig::Fields{._clip = _clip.get(), ._type = AudioType::Music, ._volumeScale = 0.5f});
    }
    void TearDown() override {
        _sound.reset();
        _music.reset();
        _clip.reset();
        // The volumes are reached through static functions and not through the fixture, so they
        // are put back to 1 to keep one test's setting out of the next.
        AudioManager::volumeSound().SetValue(1.0f);
        AudioManager::volumeMusic().SetValue(1.0f);
        EngineTest::TearDown();
    }
    std::unique_ptr<engine::AudioClip> _clip;
    std::unique_ptr<AudioConfig> _sound, _music;
};

TEST_F(AudioManagerTest, VolumesScaleByKindAndApplyAtOnce) {
    AudioScript* sound = AudioManager::Play(*_sound, true);
    AudioScript* music = AudioManager::Play(*_music, true);
    Frames(1);
    EXPECT_FLOAT_EQ(music->audioSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->audioSource()->volume(), 1.0f);

    // A volume of 0 mutes the players of that kind and leaves the other kind as it was, without
    // waiting for a frame.
    AudioManager::volumeSound().SetValue(0.0f);
    EXPECT_TRUE(sound->audioSource()->mute());
    EXPECT_FALSE(music->audioSource()->mute());
    EXPECT_FLOAT_EQ(music->audioSource()->volume(), 0.5f);
    AudioManager::volumeSound().SetValue(1.0f);
    EXPECT_FALSE(sound->audioSource()->mute());
    AudioManager::volumeMusic().SetValue(0.4f);
    // The user's volume times the config's scale: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(music->audioSource()->volume(), 0.2f);
    // Players sit under the persistent manager.
    EXPECT_EQ(sound->transform().parent(), &AudioManager::Instance()->transform());
}

TEST_F(AudioManagerTest, OneShotReturnsAfterItsLengthOfGameTime) {
    for (const float scale : {1.0f, 0.5f}) {
        // A new launch starts with an empty pool, so one returned player means a count of exactly
        // 1 in both rounds.
        RelaunchWithAssets();
        app().time().SetTimeScale(scale);
        AudioScript* script = AudioManager::Play(*_sound, false);
        // Run counts unscaled seconds while the clip's length passes in game time. At scale 0.5
        // the player is due back after 1.2 / 0.5 = 2.4 s: still active at 2.3 s, returned by 2.5
        // s.
        const float length = 1.2f / scale;
        Run(length - 0.1);
        EXPECT_TRUE(script->gameObject().activeSelf()) << scale;
        Run(0.2);
        EXPECT_FALSE(script->gameObject().activeSelf()) << scale;
        EXPECT_EQ(AudioManager::Instance()->pool().countInactive(), 1);
    }
    // A one-shot stopped early leaves no pending stop behind for the player's next, looping, use.
    AudioScript* shot = AudioManager::Play(*_sound, false);
    Run(0.5);
    shot->Stop();
    AudioScript* loop = AudioManager::Play(*_sound, true);
    ASSERT_EQ(loop, shot);
    Run(1.5);
    EXPECT_TRUE(loop->gameObject().activeSelf());
    EXPECT_TRUE(loop->audioSource()->isPlaying());
}

TEST_F(AudioManagerTest, APlayerIsReusedOnceStoppedAndAMissingClipTakesNothing) {
    AudioConfig empty;
    EXPECT_EQ(AudioManager::Play(empty, false), nullptr);
    // A config without a clip is turned away before the manager is even created.
    EXPECT_FALSE(AudioManager::HasInstance());

    AudioScript* first = AudioManager::Play(*_sound, true);
    Frames(1);
    EXPECT_TRUE(first->audioSource()->isPlaying());
    first->Stop();
    EXPECT_FALSE(first->gameObject().activeSelf());
    AudioScript* second = AudioManager::Play(*_music, false);
    EXPECT_EQ(first, second);
    // Two plays, one player: countAll counts players made, whether in use or waiting.
    EXPECT_EQ(AudioManager::Instance()->pool().countAll(), 1);
    second->Stop();
    // Releasing twice is a fault of the caller, and the pool says so.
    EXPECT_THROW(AudioManager::ReturnPool(*first), std::logic_error);
}

TEST_F(AudioManagerTest, PlayersSurviveASceneChange) {
    app().scenes().AddToBuild("Other", [] {});
    AudioScript* music = AudioManager::Play(*_music, true);
    // Runs a frame before the scene changes, so that the music is already under way when its scene
    // is replaced.
    Frames(1);
    app().scenes().LoadScene("Other");
    Frames(2);
    engine::Ref<AudioScript> ref = music;
    ASSERT_TRUE(ref);
    EXPECT_TRUE(music->audioSource()->isPlaying());
}

TEST_F(AudioManagerTest, SpatialSettingsComeFromTheConfig) {
    AudioConfig flat({._clip = _clip.get()});
    AudioConfig placed({._clip = _clip.get(), ._is3D = true, ._distance = {2.0f, 25.0f}});
    // Looping and 3D on purpose: the flat one-shot below gets the same player and has to overwrite
    // both settings.
    AudioScript* a = AudioManager::Play(placed, true);
    EXPECT_FLOAT_EQ(a->audioSource()->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(a->audioSource()->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(a->audioSource()->maxDistance(), 25.0f);
    EXPECT_TRUE(a->audioSource()->loop());
    a->Stop();
    AudioScript* b = AudioManager::Play(flat, false);
    EXPECT_EQ(a, b);  // the reused player is set up afresh
    EXPECT_FLOAT_EQ(b->audioSource()->spatialBlend(), 0.0f);
    EXPECT_FALSE(b->audioSource()->loop());
}

}  // namespace
