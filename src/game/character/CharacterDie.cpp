/*
 * Reacts to the avatar's death and revive events. Death hides the skin, then puts an exploding
 * ragdoll copy in its place or, failing that, spawns the effect, and plays the sound. The two
 * spawned objects are remembered so that revival can destroy them and show the skin again.
 */
#include "game/character/CharacterDie.h"

#include "framework/audio/AudioManager.h"
#include "framework/extensions/ExtensionsGameObject.h"
#include "game/character/Character.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterRenderer.h"

namespace Game {

void CharacterDie::Start() {
    _character = gameObject().Get<Character>();
    // A Character must sit on the same object, as the reference is used unchecked.
    Character& character = *_character;
    character.eventDie.Add(this, &CharacterDie::OnDie);
    character.eventRevive.Add(this, &CharacterDie::OnRevive);
}

engine::GameObject* CharacterDie::_objRoot() const {
    const CharacterRenderer* renderer = _character->rendererComp();
    const CharacterSkin* skin = renderer ? renderer->skin() : nullptr;
    return skin ? &skin->gameObject() : nullptr;
}

void CharacterDie::OnDie() {
    engine::GameObject* skin = _objRoot();
    if (skin) skin->SetActive(false);
    // The effect is the fallback: it needs a set _vfx and either no skin or a SpawnRagdoll that
    // returned false.
    if (!(skin && SpawnRagdoll(*skin)) && _vfx) SpawnVfx();
    PlaySound();
}

/// A copy of the skin takes its place and bursts apart; the skin itself stays whole for revival.
bool CharacterDie::SpawnRagdoll(engine::GameObject& skin) {
    if (!skin.GetInChildren<CharacterRagdoll>(true) || !skin.source()) return false;
    engine::GameObject& copy = LFramework::ExtensionsGameObject::Create(skin, skin.transform().parent(), false);
    // OnDie has already hidden the skin, so the copy is switched on explicitly before its ragdoll
    // is looked up and set off.
    copy.SetActive(true);
    _objRagdoll = &copy;
    if (CharacterRagdoll* ragdoll = copy.GetInChildren<CharacterRagdoll>()) ragdoll->Explode();
    return true;
}

void CharacterDie::SpawnVfx() {
    const engine::Transform& avatar = transform();
    // Raised one unit along world Y: an avatar at (2, 5, 3) gets its effect at (2, 6, 3).
    _objVfx = &LFramework::ExtensionsGameObject::Create(*_vfx, avatar.position() + engine::Vector3(0, 1, 0),
                                                        avatar.rotation());
}

void CharacterDie::PlaySound() {
    const LFramework::AudioConfig* sound = _sfx.Get();
    if (!sound) return;
    if (LFramework::AudioScript* player = LFramework::AudioManager::Play(*sound, false))
        player->transform().SetPosition(transform().position());
}

void CharacterDie::OnRevive() {
    // The skin is looked up afresh, so one loaded since the death is the one shown. Without a
    // prior death both references are empty and nothing is destroyed.
    if (engine::GameObject* skin = _objRoot()) skin->SetActive(true);
    if (_objRagdoll) engine::Destroy(_objRagdoll);
    if (_objVfx) engine::Destroy(_objVfx);
    _objRagdoll.Reset();
    _objVfx.Reset();
}

}  // namespace Game
