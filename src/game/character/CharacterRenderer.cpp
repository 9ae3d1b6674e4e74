/*
 * Dresses the avatar: a skin prefab is loaded asynchronously under it, fitted to the avatar's size
 * and life state, then kept in step with the boosters. LoadSkin takes off the old skin before it
 * waits, so the avatar is bare until Wear runs. Booster changes arrive through the character's
 * event, which Start subscribes to.
 */
#include "game/character/CharacterRenderer.h"

#include "engine/assets/Assets.h"
#include "game/character/Character.h"
#include "game/character/CharacterScale.h"

namespace Game {

void CharacterRenderer::Awake() { _character = gameObject().Get<Character>(); }

void CharacterRenderer::Start() {
    if (!_character) _character = gameObject().Get<Character>();  // added after this part
    if (Character* character = _character.Get())
        character->eventBoosterUpdate.Add(this, &CharacterRenderer::UpdateBoosterModels);
}

void CharacterRenderer::OnDestroy() { ReleaseSkin(); }

engine::Task<> CharacterRenderer::LoadSkin(CharacterSkinConfig* config) {
    // The number is taken before the wait and compared after it: if loads 1 and 2 overlap,
    // `_request` is 2, so load 1 is released even when it arrives last. A null config takes a
    // number too, which makes a load still under way drop its instance.
    const int request = ++_request;
    ReleaseSkin();
    _skinConfig = config;
    if (config == nullptr) co_return;
    engine::GameObject* instance = co_await engine::GetAssets().InstantiateAsync(config->prefab(), &transform());
    if (instance == nullptr) co_return;
    // A newer request came in while this one loaded: it wins, and this body goes.
    if (request != _request) {
        engine::GetAssets().ReleaseInstance(*instance);
        co_return;
    }
    Wear(*instance);
}

void CharacterRenderer::Wear(engine::GameObject& instance) {
    _skin = instance.Get<CharacterSkin>();
    engine::Transform& t = instance.transform();
    t.SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::kIdentity);
    const CharacterScale* scale = _character ? _character->scale() : nullptr;
    t.SetLocalScale(engine::Vector3(scale ? scale->scaleCurrent() : 1.0f));
    // A dead avatar stays hidden behind its ragdoll until it revives.
    if (_character && _character->state() == Character::State::Die) instance.SetActive(false);
    // Booster events raised while no skin was worn changed nothing, so the models catch up here.
    UpdateBoosterModels();
}

void CharacterRenderer::ReleaseSkin() {
    CharacterSkin* skin = _skin.Get();
    _skin.Reset();
    if (skin != nullptr) engine::GetAssets().ReleaseInstance(skin->gameObject());
}

void CharacterRenderer::UpdateBoosterModels() {
    const CharacterSkin* skin = _skin.Get();
    const Character* character = _character.Get();
    if (skin == nullptr || character == nullptr) return;
    if (engine::GameObject* jetPack = skin->objJetPack()) jetPack->SetActive(character->boosterJetpackEnabled());
    for (const auto& shoe : skin->objShoes()) {
        if (engine::GameObject* model = shoe.Get()) model->SetActive(character->boosterShoesEnabled());
    }
}

}  // namespace Game
