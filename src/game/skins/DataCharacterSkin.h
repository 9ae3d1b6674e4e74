#pragma once

#include <map>
#include <string>

#include "framework/data/LDataBlock.h"
#include "game/skins/CharacterSkinData.h"

namespace Game {

/// Which skin is worn, which are unlocked, and which one the unlock popup is earning.
class DataCharacterSkin final : public LFramework::LDataBlock<DataCharacterSkin> {
public:
    [[nodiscard]] static const std::string& current() { return instance()._current; }
    static void SetCurrent(std::string name) { instance()._current = std::move(name); }
    [[nodiscard]] static const std::string& unlocking() { return instance()._unlocking; }
    static void SetUnlocking(std::string name) { instance()._unlocking = std::move(name); }
    /// Percent, in steps of 5; 100 or more is complete.
    [[nodiscard]] static int unlockingProgress() { return instance()._unlockingProgress; }
    static void SetUnlockingProgress(int percent) { instance()._unlockingProgress = percent; }

    /// The saved state of a skin, created locked on first query.
    [[nodiscard]] static CharacterSkinData& Get(const std::string& key) { return instance()._datas[key]; }

    template <class V>
    void Fields(V& field) {
        field("_datas", _datas);
        field("_current", _current);
        field("_unlocking", _unlocking);
        field("_unlockingProgress", _unlockingProgress);
    }

protected:
    /// The first skin of the catalogue is worn when nothing else is, and is always unlocked.
    void Init() override;

private:
    std::map<std::string, CharacterSkinData> _datas;
    std::string _current;
    std::string _unlocking;
    int _unlockingProgress = 0;
};

}  // namespace Game
