/*
 * Plays sine clips through audio sources and checks two ways of running the audio system. With no
 * device, a source must end by the clock, so the first test reads isPlaying after timed runs. With
 * a loopback device, the second test renders the mix into memory and compares loudness: Source
 * builds an object with a clip, RmsOf plays it and clears it away, and MixRms measures what comes
 * out. RmsOf destroys its source, so the next reading starts from a quiet mix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

class AudioTest : public testing_support::EngineTest {
protected:
    AudioSystem& audio() { return AppStore<AudioSystem>(); }
    std::unique_ptr<AudioClip> Tone(float seconds) {
        return std::make_unique<AudioClip>("tone", Synth::Tone(440.0f, seconds, kRate, 0.5f), kRate);
    }
    AudioSource& Source(AudioClip& clip, AudioSourceFields fields, Vector3 at = Vector3(0.0f)) {
        GameObject& object = GameObject::Create("source");
        object.transform().SetPosition(at);
        fields._clip = &clip;
        return object.Add<AudioSource>(std::move(fields));
    }
    /// The loudness of what the device plays next, past the first few milliseconds.
    float MixRms() {
        Frames(1);
        // At 48000 Hz, 9600 frames are 0.2 s. The samples are interleaved stereo, so starting at
        // 960 * 2 drops the first 20 ms, and the same count is taken off the divisor.
        const std::vector<float> mix = audio().RenderMix(9600);
        double sum = 0.0;
        for (std::size_t i = 960 * 2; i < mix.size(); ++i) sum += static_cast<double>(mix[i]) * mix[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size() - 960 * 2)));
    }
    // The source is dead once this returns: Destroy waits for the end of a frame, and the MixRms
    // call after it runs that frame.
    float RmsOf(AudioSource& source) {
        source.Play();
        const float rms = MixRms();
        source.Stop();
        Destroy(source.gameObject());
        MixRms();  // let the stopped voice drain
        return rms;
    }
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepTimeByTheirClip) {
    audio().GoSilent();
    auto clip = Tone(0.5f);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
    AudioSource& once = Source(*clip, {});
    // Pitch 2 plays the 0.5 s clip in 0.25 s: still on at 0.2 s, over at 0.3 s.
    AudioSource& fast = Source(*clip, {._pitch = 2.0f});
    AudioSource& looped = Source(*clip, {._loop = true});
    AudioSource& awake = Source(*clip, {});
    for (AudioSource* s : {&once, &fast, &looped}) s->Play();
    EXPECT_TRUE(awake.isPlaying());
    app().time().SetTimeScale(0.0f);  // sound runs on unscaled time
    Run(0.2);
    EXPECT_TRUE(fast.isPlaying());
    Run(0.1);
    EXPECT_FALSE(fast.isPlaying()) << "twice the pitch, half the length";
    EXPECT_TRUE(once.isPlaying());
    // The total is now 0.55 s, past the clip's 0.5 s; the looped source has wrapped round.
    Run(0.25);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    looped.gameObject().SetActive(false);
    EXPECT_FALSE(looped.isPlaying()) << "switching off stops";
    looped.gameObject().SetActive(true);
    EXPECT_TRUE(looped.isPlaying()) << "and switching on plays again";
    AudioSource& quiet = Source(*clip, {._playOnAwake = false});
    EXPECT_FALSE(quiet.isPlaying());

    AudioSource& held = Source(*clip, {});
    held.Play();
    app().SetPaused(true);
    Run(1.0);
    EXPECT_TRUE(held.isPlaying()) << "a minimised game holds its sounds";
    app().SetPaused(false);
    Run(0.55);
    EXPECT_FALSE(held.isPlaying());
}

TEST_F(AudioTest, TheLoopbackMixCarriesVolumeDistanceAndMute) {
    if (!audio().OpenLoopback(kRate)) GTEST_SKIP() << "no loopback device";
    GameObject::Create("ears").Add<AudioListener>();
    auto clip = Tone(2.0f);
    const float silence = MixRms();
    EXPECT_LT(silence, 1e-6f);

    const float full = RmsOf(Source(*clip, {}));
    const float half = RmsOf(Source(*clip, {._volume = 0.5f}));
    const float muted = RmsOf(Source(*clip, {._mute = true}));
    EXPECT_GT(full, 0.1f);  // a 0.5 sine is 0.35 RMS, spread over two channels
    EXPECT_NEAR(half / full, 0.5f, 0.01f);
    EXPECT_LT(muted, 1e-6f);

    const AudioSourceFields spatial{._spatialBlend = 1.0f, ._minDistance = 1.0f, ._maxDistance = 50.0f};
    const float near = RmsOf(Source(*clip, spatial, Vector3(0, 0, 2)));
    const float far = RmsOf(Source(*clip, spatial, Vector3(0, 0, 4)));
    // Half a metre is inside the minimum distance of 1, so the gain stays 1 against 1/2 at 2 m,
    // which gives the ratio 2 below.
    const float inside = RmsOf(Source(*clip, spatial, Vector3(0, 0, 0.5f)));
    EXPECT_NEAR(far / near, 0.5f, 0.01f) << "twice as far is half as loud (min/d)";
    EXPECT_NEAR(inside / near, 2.0f, 0.04f) << "full volume within the minimum distance";

    AudioSourceFields linear = spatial;
    linear._rolloff = Rolloff::Linear;
    // Linear rolloff falls from 1 at distance 1 to 0 at distance 5, so at 3 the gain is (5 - 3) /
    // (5 - 1) = 0.5; inside serves as the full-volume reference.
    linear._maxDistance = 5.0f;
    const float midway = RmsOf(Source(*clip, linear, Vector3(0, 0, 3)));
    EXPECT_NEAR(midway / inside, 0.5f, 0.02f);

    AudioSource& playing = Source(*clip, {._loop = true});
    playing.Play();
    app().SetPaused(true);
    EXPECT_LT(MixRms(), 1e-6f) << "a minimised game is silent";
    app().SetPaused(false);
    EXPECT_NEAR(MixRms(), full, 0.01f);
    EXPECT_NEAR(playing.time(), 9600.0f / kRate, 0.01f) << "one mix of 0.2 s played; the paused one held";
}

}  // namespace
