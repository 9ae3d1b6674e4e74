/*
 * Takes its sounds as authored configs through the constructor and plays the jump as a one-shot at
 * the avatar's position.
 */
#pragma once

#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/MonoCached.h"

namespace Game {

struct CharacterSfxFields {
    engine::Ref<LFramework::AudioConfig> _sfxFootsteps;
    engine::Ref<LFramework::AudioConfig> _sfxJump;
};

/// The avatar's own sounds.
class CharacterSfx : public LFramework::MonoCached, private CharacterSfxFields {
public:
    using Fields = CharacterSfxFields;
    explicit CharacterSfx(Fields fields = {}) : CharacterSfxFields(std::move(fields)) {}

    /// Every performed jump.
    void PlayJump() {
        const LFramework::AudioConfig* config = _sfxJump.Get();
        if (!config) return;
        // Play may yield no player, and then there is nothing to place. The position is set once,
        // so the sound stays where the jump began.
        if (LFramework::AudioScript* player = LFramework::AudioManager::Play(*config, false))
            player->transform().SetPosition(transform().position());
    }
};

}  // namespace Game
