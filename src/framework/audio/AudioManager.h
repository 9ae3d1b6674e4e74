#pragma once

#include <memory>

#include "engine/core/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"
#include "framework/core/MonoSingleton.h"
#include "framework/data/LValue.h"

namespace engine {
class AudioSource;
}

namespace LFramework {

/// One pooled player: an audio source set up from an `AudioConfig`. One-shots give themselves back
/// to the pool after their clip's length of game time; looping ones play until `Stop`.
class AudioScript final : public MonoCached {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Play(const AudioConfig& config, bool loop);
    /// Stops and returns to the pool; ignored once the manager is gone (teardown).
    void Stop();

    /// The source, fetched again when the cached one has died.
    [[nodiscard]] engine::AudioSource* audioSource();
    [[nodiscard]] const AudioConfig* config() const noexcept { return _config.Get(); }
    /// The config's scale times the global volume of its kind; 0 without a config.
    [[nodiscard]] float GetVolume() const;
    void UpdateVolume();

private:
    engine::Ref<const AudioConfig> _config;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Tween _tween;  // the pending stop of a one-shot
};

/// All sounds and music play through here, on pooled players kept under this persistent
/// object. Two app-wide volume cells scale them, applied the moment they change.
class AudioManager final : public MonoSingleton<AudioManager> {
public:
    /// A playing player, or null when the config has no clip (nothing is taken from the pool).
    static AudioScript* Play(const AudioConfig& config, bool loop = false);
    static void ReturnPool(AudioScript& script);

    [[nodiscard]] static LValue<float>& volumeMusic();
    [[nodiscard]] static LValue<float>& volumeSound();

    void Awake() override;
    [[nodiscard]] engine::ObjectPool<AudioScript>& pool() { return *_pool; }

private:
    std::unique_ptr<engine::ObjectPool<AudioScript>> _pool;
};

}  // namespace LFramework
