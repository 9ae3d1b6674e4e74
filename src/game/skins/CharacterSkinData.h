#pragma once

namespace Game {

/// What is saved of one skin.
class CharacterSkinData {
public:
    [[nodiscard]] bool isUnlocked() const noexcept { return _isUnlocked; }
    void Unlock() noexcept { _isUnlocked = true; }

    template <class V>
    void Fields(V& field) {
        field("_isUnlocked", _isUnlocked);
    }

private:
    bool _isUnlocked = false;
};

}  // namespace Game
