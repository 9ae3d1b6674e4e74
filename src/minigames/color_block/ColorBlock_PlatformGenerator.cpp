/*
 * Instantiates one tile per grid cell as a child of the generator, once, whichever of `Start` or
 * the registry calls first.
 */
#include "engine/core/GameObject.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace Game {

void ColorBlock_PlatformGenerator::Start() { Generate(); }

void ColorBlock_PlatformGenerator::Generate() {
    // A missing prefab leaves the flag unset, so a later call can still build the grid.
    if (_generated || !_prefab) return;
    _generated = true;
    for (int i = 0; i < _row; ++i) {
        for (int j = 0; j < _col; ++j) {
            engine::GameObject& tile = engine::Instantiate(*_prefab, &transform());
            // Five rows of pitch 2 give -5 for the first and 3 for the last.
            const float x = static_cast<float>(i) * _size - _size * static_cast<float>(_row) / 2.0f;
            const float z = static_cast<float>(j) * _size - _size * static_cast<float>(_col) / 2.0f;
            tile.transform().SetLocalPosition({x, 0.0f, z});
        }
    }
}

}  // namespace Game
