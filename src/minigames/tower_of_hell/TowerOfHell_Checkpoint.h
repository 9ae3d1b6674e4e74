#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

struct TowerOfHell_CheckpointFields {
    engine::Ref<engine::Template> _vfx{};         // burst when the checkpoint is taken
    engine::Ref<LFramework::AudioConfig> _sfx{};  // played once with it
    int _index = 0;                               // numbered by the floor manager
};

/// A floor's checkpoint platform. It is taken by landing on it (a solid contact, not a trigger):
/// a higher one than the saved, or any one after a refused revive offer.
class TowerOfHell_Checkpoint final : public LFramework::MonoCached,
                                     public ICharacterCollidable,
                                     private TowerOfHell_CheckpointFields {
public:
    using Fields = TowerOfHell_CheckpointFields;
    explicit TowerOfHell_Checkpoint(Fields fields = {}) : TowerOfHell_CheckpointFields(std::move(fields)) {}

    [[nodiscard]] int index() const noexcept { return _index; }
    void SetIndex(int index) { _index = index; }

    void OnCollisionEnter(Character& character) override;
    void OnTriggerEnter(Character&) override {}
    void OnTriggerExit(Character&) override {}

private:
    void PlayFX();
    void AdStep();
};

}  // namespace Game
