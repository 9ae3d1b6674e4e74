#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioClip;

struct AudioSourceFields {
    Ref<AudioClip> _clip{};
    float _volume = 1.0f;  // 0..1
    float _pitch = 1.0f;   // playback rate; 2 is an octave up and twice as fast
    bool _loop = false;
    float _spatialBlend = 0.0f;   // 0 flat (2D), 1 placed in the world (3D); from 0.5 it counts as 3D
    float _minDistance = 1.0f;    // metres at full volume
    float _maxDistance = 500.0f;  // metres beyond which it fades no further
    Rolloff _rolloff = Rolloff::Logarithmic;
    bool _mute = false;
    bool _playOnAwake = true;  // plays whenever switched on, so toggling a looping source toggles its sound
};

/// Plays a clip, flat or from its place in the world. Stops when switched off and, unless told
/// otherwise, starts again when switched back on. Without an audio
/// device it still keeps time: it plays for the clip's length divided by its pitch, on unscaled
/// time, so game logic that waits for a sound behaves the same in silence.
class AudioSource final : public Component, private AudioSourceFields {
public:
    using Fields = AudioSourceFields;
    explicit AudioSource(Fields fields = {}) : AudioSourceFields(std::move(fields)) {}

    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    /// Seconds into the clip: the device's position, or the kept time without one.
    [[nodiscard]] float time() const;

    [[nodiscard]] AudioClip* clip() const noexcept { return _clip.Get(); }
    void SetClip(AudioClip* clip);
    [[nodiscard]] float volume() const noexcept { return _volume; }
    void SetVolume(float volume) noexcept { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    [[nodiscard]] float pitch() const noexcept { return _pitch; }
    [[nodiscard]] bool loop() const noexcept { return _loop; }
    void SetLoop(bool loop) noexcept { _loop = loop; }
    [[nodiscard]] float spatialBlend() const noexcept { return _spatialBlend; }
    void SetSpatialBlend(float blend) noexcept { _spatialBlend = blend; }
    [[nodiscard]] float minDistance() const noexcept { return _minDistance; }
    void SetMinDistance(float metres) noexcept { _minDistance = metres; }
    [[nodiscard]] float maxDistance() const noexcept { return _maxDistance; }
    void SetMaxDistance(float metres) noexcept { _maxDistance = metres; }
    [[nodiscard]] bool mute() const noexcept { return _mute; }
    void SetMute(bool mute) noexcept { _mute = mute; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Driven by the audio system.
    void Tick(float unscaledDelta);
    void Sync();
    void DetachFromSystem() noexcept;
    [[nodiscard]] unsigned voice() const noexcept { return _voice; }

private:
    [[nodiscard]] VoiceSettings Settings() const;

    unsigned _voice = 0;
    float _playhead = 0.0f;
    bool _playing = false;
    bool _detached = false;
};

}  // namespace engine
