/*
 * Keeps one music channel per application and plays button press sounds beside it. Play and Stop
 * work on the same stored reference, while press sounds go straight to the audio manager and never
 * touch that channel.
 */
#include "game/settings/BGMHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "framework/audio/AudioManager.h"
#include "game/data/FactoryAudio.h"

namespace Game {
namespace {

/// Per launch, like every static of the game.
struct MusicChannel {
    engine::Ref<LFramework::AudioScript> _asBGM;
};

engine::Ref<LFramework::AudioScript>& Channel() { return engine::AppStore<MusicChannel>()._asBGM; }

}  // namespace

void BGMHelper::Play(const LFramework::AudioConfig& config) {
    engine::Ref<LFramework::AudioScript>& channel = Channel();
    if (channel) {
        engine::AudioSource* source = channel->audioSource();
        // Clips are compared, not configs: another config with the same clip leaves the current
        // playback running untouched. A missing source falls through to a fresh start.
        if (source && source->clip() == config.clip()) return;
        channel->Stop();
    }
    channel = LFramework::AudioManager::Play(config, true);
}

void BGMHelper::Stop() {
    engine::Ref<LFramework::AudioScript>& channel = Channel();
    if (channel) channel->Stop();
    // Dropping the reference makes the next Play start anew, even for the same clip.
    channel = {};
}

void BGMStarter::Start() {
    if (_bgm) BGMHelper::Play(*_bgm);
}

void UIButtonSfx::OnPointerDown(const engine::PointerEventData&) {
    const LFramework::AudioConfig* sound = _sfxOverride ? _sfxOverride.Get() : FactoryAudio::sfxUIButtonClick();
    if (sound) LFramework::AudioManager::Play(*sound, false);
}

}  // namespace Game
