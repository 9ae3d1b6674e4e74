/*
 * Plays the avatar's footsteps and jump. Start launches the footstep loop with its source switched
 * off, Update moves it along with the avatar and switches it by ground contact and speed, and
 * OnDestroy ends it. The jump is a separate one-shot.
 */
#include "game/character/CharacterSfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "framework/audio/AudioManager.h"
#include "game/character/CharacterKC.h"

namespace Game {

void CharacterSfx::Start() {
    _kinematicController = gameObject().Get<CharacterKC>();
    if (const LFramework::AudioConfig* footsteps = _sfxFootsteps.Get()) {
        // One looping player for the avatar's life, switched on and off rather than restarted,
        // so the steps keep their rhythm.
        _asFootsteps = LFramework::AudioManager::Play(*footsteps, true);
        if (engine::AudioSource* source = _asFootsteps ? _asFootsteps->audioSource() : nullptr)
            source->SetEnabled(false);
    }
}

void CharacterSfx::Update() {
    LFramework::AudioScript* player = _asFootsteps.Get();
    engine::AudioSource* source = player ? player->audioSource() : nullptr;
    if (source == nullptr) return;
    player->transform().SetPosition(transform().position());
    const CharacterKC* kc = _kinematicController.Get();
    const engine::KinematicCharacterMotor* motor = kc ? kc->motor() : nullptr;
    // Speed alone is not enough: a fast fall stays silent because the motor must also stand on
    // stable ground. The speed is the full 3D magnitude, so the vertical part of a run up a slope
    // counts too.
    const bool running = motor != nullptr && motor->groundingStatus().isStableOnGround &&
                         engine::Magnitude(motor->velocity()) > _footstepThreshold;
    if (source->enabled() != running) source->SetEnabled(running);
}

void CharacterSfx::OnDestroy() {
    LFramework::AudioScript* player = _asFootsteps.Get();
    if (player == nullptr) return;
    // Update may have left the source off for a standing avatar; it goes back on first, so the
    // player isn't stopped in that state.
    if (engine::AudioSource* source = player->audioSource()) source->SetEnabled(true);
    player->Stop();
}

bool CharacterSfx::footstepsAudible() const {
    // False while the avatar's steps are switched off, and also when there is no footstep player
    // at all.
    LFramework::AudioScript* player = _asFootsteps.Get();
    engine::AudioSource* source = player ? player->audioSource() : nullptr;
    return source != nullptr && source->isActiveAndEnabled();
}

void CharacterSfx::PlayJump() {
    const LFramework::AudioConfig* config = _sfxJump.Get();
    if (!config) return;
    if (LFramework::AudioScript* player = LFramework::AudioManager::Play(*config, false))
        player->transform().SetPosition(transform().position());
}

}  // namespace Game
