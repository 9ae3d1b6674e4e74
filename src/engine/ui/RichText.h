#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct StyledChar {
    char32_t code = 0;
    Color color;
};

/// Decodes UTF-8; a broken sequence becomes U+FFFD rather than ending the text.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

/// Splits `<color=#RRGGBB>`..`</color>` (or #RRGGBBAA) markup into coloured characters. Colour
/// tags nest; anything that is not a well-formed colour tag is kept as written.
[[nodiscard]] std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich = true);

/// The text without its markup, as the test driver lists it.
[[nodiscard]] std::string StripRichText(std::string_view text);

}  // namespace engine
