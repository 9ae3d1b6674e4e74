/*
 * Looks up skins by joining the configured catalogue with the saved state, which is keyed by skin
 * name. The lookups go through Skins(), which drops empty references, so their loops can use each
 * pointer unchecked. The save block reads the catalogue in its own Init() to settle the starter
 * skin.
 */
#include "game/skins/FactoryCharacter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "game/skins/DataCharacterSkin.h"

namespace Game {

const FactoryCharacterFields& FactoryCharacter::Get() {
    static const FactoryCharacterFields kDefaults{};
    FactoryCharacter* factory = instance();
    // With no instance the defaults stand in: an empty skin list and the built-in tunables.
    return factory ? static_cast<const FactoryCharacterFields&>(*factory) : kDefaults;
}

std::vector<CharacterSkinConfig*> FactoryCharacter::Skins() {
    std::vector<CharacterSkinConfig*> skins;
    for (const auto& skin : Get()._skinNormal) {
        if (skin) skins.push_back(skin.Get());
    }
    return skins;
}

CharacterSkinConfig* FactoryCharacter::GetSkinCurrent() {
    std::vector<CharacterSkinConfig*> skins = Skins();
    auto worn = std::find_if(skins.begin(), skins.end(), [](CharacterSkinConfig* skin) { return skin->IsCurrent(); });
    if (worn != skins.end()) return *worn;
    return skins.empty() ? nullptr : skins.front();
}

CharacterSkinConfig* FactoryCharacter::GetSkin(std::string_view name) {
    for (CharacterSkinConfig* skin : Skins()) {
        if (skin->name() == name) return skin;
    }
    return nullptr;
}

CharacterSkinConfig* FactoryCharacter::GetRandomSkinNotUnlocked() {
    std::vector<CharacterSkinConfig*> skins = Skins();
    const int count = static_cast<int>(skins.size());
    struct Keyed {
        int key;
        CharacterSkinConfig* skin;
    };
    // Each locked skin draws a key and the lowest key wins. The sort is stable, so ties go to the
    // earlier skin: keys 2, 0, 0 for three locked skins pick the second.
    std::vector<Keyed> locked;
    for (CharacterSkinConfig* skin : skins) {
        if (!skin->data().isUnlocked()) locked.push_back({engine::GetRandom().Range(0, count), skin});
    }
    std::stable_sort(locked.begin(), locked.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    return locked.empty() ? nullptr : locked.front().skin;
}

bool FactoryCharacter::IsAllSkinUnlocked() {
    std::vector<CharacterSkinConfig*> skins = Skins();
    // An empty catalogue counts as all unlocked.
    return std::all_of(skins.begin(), skins.end(), [](CharacterSkinConfig* skin) { return skin->data().isUnlocked(); });
}

CharacterSkinData& CharacterSkinConfig::data() const { return DataCharacterSkin::Get(name()); }

bool CharacterSkinConfig::IsCurrent() const { return DataCharacterSkin::current() == name(); }

void DataCharacterSkin::Init() {
    LDataBlock::Init();
    std::vector<CharacterSkinConfig*> skins = FactoryCharacter::Skins();
    if (skins.empty()) return;
    if (_current.empty()) _current = skins.front()->name();
    // Runs even when a saved choice was kept, so the first skin is unlocked whichever one is worn.
    _datas[skins.front()->name()].Unlock();
}

}  // namespace Game
