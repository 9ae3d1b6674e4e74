/*
 * Gives placeholder text widths that depend on weight, not on glyph.
 */
#include "engine/ui/CanvasRenderer.h"

namespace engine {

float FixedFontMetrics::Advance(char32_t code, float fontSize, bool bold) const {
    if (code == U'\n') return 0.0f;
    return fontSize * (bold ? 0.55f : 0.5f);
}

}  // namespace engine
