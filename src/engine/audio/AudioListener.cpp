/*
 * Makes the last enabled listener the system's ears; disabling an older one leaves the newer in
 * place.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace engine {

void AudioListener::OnEnable() { AppStore<AudioSystem>().SetListener(this); }

void AudioListener::OnDisable() {
    AudioSystem& system = AppStore<AudioSystem>();
    if (system.listener() == this) system.SetListener(nullptr);
}

}  // namespace engine
