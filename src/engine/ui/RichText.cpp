/*
 * Turns UTF-8 text with colour tags into code points that carry a colour, or into the same text
 * without its tags. ParseRichText and StripRichText both scan for '<' and let ReadTag decide what
 * is a tag, so they agree on what is dropped and what stays as text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. C3 A9
        // gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = ok && (n >> 6) == 2;
            code = (code << 6) | (n & 0x3F);
        }
        out.push_back(ok ? code : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still decoded: C3 followed by 'A' gives U+FFFD and 'A'.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

namespace {

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    const auto [end, err] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end must be
    // checked as well as the error.
    if (err != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) return Color::FromHex(value);
    return Color::FromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

struct Tag {
    bool closing = false;
    Color color;
    std::size_t length = 0;
};

std::optional<Tag> ReadTag(std::string_view s) {
    constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
    if (s.starts_with(kClose)) return Tag{true, {}, kClose.size()};
    if (!s.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = s.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = ParseHexColor(s.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    // The length counts the '>' too: in <color=#FF0000> it sits at index 14, so the length is 15.
    return Tag{false, *color, end + 1};
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich) {
    std::vector<StyledChar> out;
    std::vector<Color> stack{base};
    std::size_t plainFrom = 0;
    auto flush = [&](std::size_t to) {
        for (char32_t c : DecodeUtf8(text.substr(plainFrom, to - plainFrom))) out.push_back({c, stack.back()});
    };
    for (std::size_t i = 0; rich && i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const auto tag = ReadTag(text.substr(i));
        if (!tag) continue;
        // Pending text is written before the stack changes, so it keeps the colour that was in
        // force ahead of this tag.
        flush(i);
        if (!tag->closing) {
            // Colours multiply with the base alpha so a faded label fades its coloured words too.
            stack.push_back(tag->color.WithAlpha(tag->color.a * base.a));
        } else if (stack.size() > 1) {
            // The base colour stays at the bottom; a closing tag without a partner is dropped and
            // changes nothing.
            stack.pop_back();
        }
        // One less than the length, because the loop's own increment steps over the '>'.
        i += tag->length - 1;
        plainFrom = i + 1;
    }
    flush(text.size());
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            if (const auto tag = ReadTag(text.substr(i))) {
                i += tag->length - 1;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace engine
