/*
 * Plays a clip through a voice of the audio system or, when no voice could be made, by advancing
 * its own playhead on each tick. The voice is created by the first Play, survives Stop and is
 * given up in OnDestroy. Settings are gathered anew on each Sync, so the setters only store values
 * and are heard from the next tick. After DetachFromSystem the voice is forgotten and Play does
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioSource::OnEnable() {
    AppStore<AudioSystem>().Register(*this);
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (!_detached) AppStore<AudioSystem>().Unregister(*this);
}

void AudioSource::OnDestroy() {
    if (!_detached && _voice != 0) AppStore<AudioSystem>().DestroyVoice(_voice);
    _voice = 0;
}

void AudioSource::DetachFromSystem() noexcept {
    _detached = true;
    _voice = 0;
    _playing = false;
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip.Get()) return;
    Stop();
    _clip = clip;
}

void AudioSource::Play() {
    AudioClip* clip = _clip.Get();
    if (clip == nullptr || _detached || !isActiveAndEnabled()) return;
    AudioSystem& system = AppStore<AudioSystem>();
    // Stays 0 without a device; the system ignores voice 0, and Tick keeps the time instead.
    if (_voice == 0) _voice = system.CreateVoice();
    _playhead = 0.0f;
    _playing = true;
    system.Apply(_voice, Settings());
    system.Start(_voice, *clip, 0.0f);
}

void AudioSource::Stop() {
    _playing = false;
    _playhead = 0.0f;
    if (!_detached && _voice != 0) AppStore<AudioSystem>().StopVoice(_voice);
}

bool AudioSource::isPlaying() const {
    if (!_playing) return false;
    // The device decides here, so a clip that ran to its end reports false although _playing is
    // still set.
    if (_voice != 0 && !_detached) return AppStore<AudioSystem>().VoicePlaying(_voice);
    return true;
}

float AudioSource::time() const {
    if (_voice != 0 && !_detached) return AppStore<AudioSystem>().VoiceOffset(_voice);
    return _playhead;
}

VoiceSettings AudioSource::Settings() const {
    return {.gain = _mute ? 0.0f : _volume,
            .pitch = _pitch,
            .loop = _loop,
            .spatial = _spatialBlend >= 0.5f,
            .minDistance = _minDistance,
            .maxDistance = _maxDistance,
            .rolloff = _rolloff,
            .position = transform().position()};
}

void AudioSource::Sync() {
    if (_voice != 0 && _playing) AppStore<AudioSystem>().Apply(_voice, Settings());
}

void AudioSource::Tick(float unscaledDelta) {
    Sync();
    if (!_playing || _voice != 0) return;
    // Silent: keep time by the clip, as a device would.
    const AudioClip* clip = _clip.Get();
    const float length = clip != nullptr ? clip->length() : 0.0f;
    _playhead += unscaledDelta * _pitch;
    // With a length of 2 s, a playhead of 1.9 s, a delta of 0.1 s and pitch 2, the playhead
    // reaches 2.1 s and a loop wraps it to 0.1 s. A missing or empty clip has length 0 and ends
    // here even when looping, since the wrap could never finish.
    if (_playhead < length) return;
    if (_loop && length > 0.0f) {
        while (_playhead >= length) _playhead -= length;
    } else {
        _playing = false;
        _playhead = 0.0f;
    }
}

}  // namespace engine
