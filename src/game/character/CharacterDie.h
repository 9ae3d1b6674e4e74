#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Character;

struct CharacterDieFields {
    engine::Ref<LFramework::AudioConfig> _sfx{};  // the death sound
    engine::Ref<engine::Template> _vfx{};         // death effect, used when the skin has no ragdoll
};

/// Shows a death, with the skin swapped for an exploding ragdoll copy (or an effect) and a sound,
/// and undoes it on revival so that nothing is left behind.
class CharacterDie final : public LFramework::MonoCached, private CharacterDieFields {
public:
    using Fields = CharacterDieFields;
    explicit CharacterDie(Fields fields = {}) : CharacterDieFields(std::move(fields)) {}

    [[nodiscard]] engine::GameObject* ragdoll() const noexcept { return _objRagdoll.Get(); }
    [[nodiscard]] engine::GameObject* vfx() const noexcept { return _objVfx.Get(); }

    void Start() override;

private:
    void OnDie();
    void OnRevive();
    /// The loaded skin's object, or none while no skin is loaded.
    engine::GameObject* _objRoot() const;
    bool SpawnRagdoll(engine::GameObject& skin);
    void SpawnVfx();
    void PlaySound();

    engine::Ref<Character> _character;
    engine::Ref<engine::GameObject> _objVfx;
    engine::Ref<engine::GameObject> _objRagdoll;
};

}  // namespace Game
