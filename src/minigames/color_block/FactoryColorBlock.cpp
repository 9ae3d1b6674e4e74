/*
 * Builds a list of plain pointers to the palette entries once; the entries stay owned by
 * `_colorConfigs`.
 */
#include "minigames/color_block/FactoryColorBlock.h"

namespace Game {

FactoryColorBlock::FactoryColorBlock(Fields fields) : FactoryColorBlockFields(std::move(fields)) {
    for (auto& config : _colorConfigs) _view.push_back(config.get());
}

const std::vector<ColorBlock_ColorConfig*>& FactoryColorBlock::colorConfigs() {
    // Static, so the reference returned without a factory stays valid.
    static const std::vector<ColorBlock_ColorConfig*> kNone;
    FactoryColorBlock* factory = instance();
    return factory ? factory->_view : kNone;
}

}  // namespace Game
