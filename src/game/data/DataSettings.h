#pragma once

#include "framework/data/LDataBlock.h"
#include "framework/data/LValue.h"

namespace Game {

/// The player's volumes (only ever 0 or 1) and vibration switch.
class DataSettings final : public LFramework::LDataBlock<DataSettings> {
public:
    [[nodiscard]] static LFramework::LValue<float>& soundVolume() { return instance()._soundVolume; }
    [[nodiscard]] static LFramework::LValue<float>& musicVolume() { return instance()._musicVolume; }
    [[nodiscard]] static LFramework::LValue<bool>& vibration() { return instance()._vibration; }

    template <class V>
    void Fields(V& field) {
        field("_soundVolume", _soundVolume);
        field("_musicVolume", _musicVolume);
        field("_vibration", _vibration);
    }

private:
    // A file written before a cell existed leaves it at these defaults.
    LFramework::LValue<float> _soundVolume{1.0f};
    LFramework::LValue<float> _musicVolume{1.0f};
    LFramework::LValue<bool> _vibration{true};
};

}  // namespace Game
