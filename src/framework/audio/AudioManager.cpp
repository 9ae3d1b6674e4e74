/*
 * Plays sounds on pooled players. The static Play takes a player from the pool; the player sets up
 * its audio source from the config and, for a one-shot, schedules its own Stop, which hands it
 * back. Both volumes live in an app-wide store, and each player listens to them from its Start on,
 * so a change reaches sounds already playing.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace LFramework {

namespace {

struct Volumes {
    LValue<float> music{1.0f};
    LValue<float> sound{1.0f};
};

/// The manager if it stands, without making one: teardown must not bring it back.
AudioManager* Existing() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

}  // namespace

// --- AudioManager ----------------------------------------------------------------------------

LValue<float>& AudioManager::volumeMusic() { return engine::AppStore<Volumes>().music; }
LValue<float>& AudioManager::volumeSound() { return engine::AppStore<Volumes>().sound; }

void AudioManager::Awake() {
    MonoSingleton::Awake();
    _pool = std::make_unique<engine::ObjectPool<AudioScript>>(engine::ObjectPool<AudioScript>::Settings{
        .create =
            [] {
                engine::GameObject& object = engine::GameObject::Create("LFramework.AudioScript");
                // Added before the AudioScript, whose Awake looks this source up. Playing on awake
                // is off, so nothing sounds before Play has set a clip.
                object.Add<engine::AudioSource>({._playOnAwake = false});
                return &object.Add<AudioScript>();
            },
        .onGet = [](AudioScript& s) { s.gameObject().SetActive(true); },
        .onRelease = [](AudioScript& s) { s.gameObject().SetActive(false); },
    });
}

AudioScript* AudioManager::Play(const AudioConfig& config, bool loop) {
    // Checked before Instance(), so a config without a clip does not bring a manager into being.
    if (config.clip() == nullptr) return nullptr;
    AudioManager* manager = Instance();
    if (manager == nullptr) return nullptr;  // quitting
    AudioScript* script = manager->_pool->Get();
    script->Play(config, loop);
    return script;
}

void AudioManager::ReturnPool(AudioScript& script) {
    if (AudioManager* manager = Existing()) manager->_pool->Release(script);
}

// --- AudioScript -----------------------------------------------------------------------------

void AudioScript::Awake() { _audioSource = gameObject().Get<engine::AudioSource>(); }

void AudioScript::Start() {
    // Under the persistent manager, so a scene change does not take the player with it.
    if (AudioManager* manager = Existing()) transform().SetParent(&manager->transform(), false);
    // Listens to both cells because a pooled player may carry a sound in one use and music in the
    // next; GetVolume picks the cell that counts.
    AudioManager::volumeSound().eventValueChanged.Add(*this, [this](float) { UpdateVolume(); });
    AudioManager::volumeMusic().eventValueChanged.Add(*this, [this](float) { UpdateVolume(); });
}

void AudioScript::OnDestroy() {
    _tween.Kill();
    if (AudioManager* manager = Existing()) manager->pool().Forget(*this);
}

engine::AudioSource* AudioScript::audioSource() {
    if (!_audioSource) _audioSource = gameObject().Get<engine::AudioSource>();
    return _audioSource.Get();
}

void AudioScript::Play(const AudioConfig& config, bool loop) {
    // Held as a Ref, so a later volume update reads the scale the config has then. Once the config
    // is gone, UpdateVolume leaves the source as it was.
    _config = &config;
    engine::AudioSource* source = audioSource();
    source->SetClip(config.clip());
    source->SetLoop(loop);
    source->SetMinDistance(config.distance().x);
    source->SetMaxDistance(config.distance().y);
    source->SetSpatialBlend(config.is3D() ? 1.0f : 0.0f);
    // Comes before the source starts, so that the sound does not begin at the volume of the
    // player's previous use.
    UpdateVolume();
    source->Play();
    // Done for loops too: a stop still pending from an earlier one-shot would cut the new sound
    // short.
    _tween.Kill();
    // A one-shot goes back to the pool after its clip's length of game time: a paused game holds
    // it until time runs again.
    const engine::AudioClip* clip = config.clip();
    if (loop || clip == nullptr) return;
    engine::Ref<AudioScript> self = this;
    _tween = engine::Tweens::DelayedCall(
                 clip->length(),
                 [self] {
                     if (self) self->Stop();
                 },
                 false)
                 .SetTarget(*this);
}

void AudioScript::Stop() {
    if (AudioManager::IsDestroyed()) return;
    // When a one-shot is stopped early, its delayed call is still pending and would release the
    // player a second time.
    _tween.Kill();
    if (engine::AudioSource* source = audioSource()) source->Stop();
    AudioManager::ReturnPool(*this);
}

float AudioScript::GetVolume() const {
    const AudioConfig* config = _config.Get();
    if (config == nullptr) return 0.0f;
    const LValue<float>& global =
        config->type() == AudioType::Music ? AudioManager::volumeMusic() : AudioManager::volumeSound();
    // A scale of 0.5 under a global volume of 0.8 gives 0.4.
    return config->volumeScale() * global.value();
}

void AudioScript::UpdateVolume() {
    if (!_config) return;
    engine::AudioSource* source = audioSource();
    if (source == nullptr) return;
    const float volume = GetVolume();
    source->SetMute(volume <= 0.0f);
    source->SetVolume(volume);
}

}  // namespace LFramework
