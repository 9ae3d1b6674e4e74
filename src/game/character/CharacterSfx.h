#pragma once

#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"

namespace LFramework {
class AudioScript;
}

namespace Game {

class CharacterKC;

struct CharacterSfxFields {
    engine::Ref<LFramework::AudioConfig> _sfxFootsteps{};  // a loop, heard while running on the ground
    engine::Ref<LFramework::AudioConfig> _sfxJump{};
    float _footstepThreshold = 0.5f;  // m/s: slower than this is standing, and silent
};

/// The avatar's own sounds: the footstep loop and the jump.
class CharacterSfx final : public LFramework::MonoCached, private CharacterSfxFields {
public:
    using Fields = CharacterSfxFields;
    explicit CharacterSfx(Fields fields = {}) : CharacterSfxFields(std::move(fields)) {}

    /// Every performed jump.
    void PlayJump();
    /// Whether the footstep loop is sounding now.
    [[nodiscard]] bool footstepsAudible() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<CharacterKC> _kinematicController;
    engine::Ref<LFramework::AudioScript> _asFootsteps;
};

}  // namespace Game
