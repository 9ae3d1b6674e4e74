/*
 * Lays out styled characters in lines and hands them to the renderer as one run of glyphs. Draw
 * parses the markup, settles the font size, breaks the lines and places each glyph in the
 * rectangle's own space before transforming it to world space. Auto-size tries sizes with the same
 * line breaking that Draw uses, so the measured and drawn layouts match.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<TextLine> BreakLines(const std::vector<StyledChar>& chars, float fontSize, float width, bool wrap,
                                 bool bold, const IFontMetrics& font) {
    std::vector<TextLine> lines;
    TextLine line;
    std::size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].code;
        if (c == U'\n') {
            line.end = i;
            lines.push_back(line);
            // The newline belongs to neither line, and one at the very end leaves an empty last
            // line.
            line = {i + 1, i + 1, 0.0f};
            lastSpace = SIZE_MAX;
            continue;
        }
        const float advance = font.Advance(c, fontSize, bold);
        // A space does not force a break, so it may hang past the edge. Requiring a character on
        // the line first keeps a very narrow width from producing empty lines.
        if (wrap && line.width + advance > width && i > line.begin && c != U' ') {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({line.begin, lastSpace, widthAtSpace});
                line.begin = lastSpace + 1;
                // With advances of 10 and width 50, "ab cde" breaks at 'e': the first line is "ab"
                // at 20, and "cd" carries over 50 - (20 + 10) = 20.
                line.width -= widthAtSpace + font.Advance(U' ', fontSize, bold);
            } else {
                lines.push_back({line.begin, i, line.width});
                line = {i, i, 0.0f};
            }
            lastSpace = SIZE_MAX;
        }
        if (c == U' ') lastSpace = i, widthAtSpace = line.width;
        line.width += advance;
    }
    line.end = chars.size();
    // Added even for empty input, so there is at least one line, which Fits relies on when it
    // takes the widest.
    lines.push_back(line);
    return lines;
}

bool Text::Fits(const std::vector<StyledChar>& chars, float size, const IFontMetrics& font) const {
    const Rect r = rectTransform().rect();
    const auto lines = BreakLines(chars, size, r.width, _wrap, _bold, font);
    const float widest =
        std::max_element(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.width < b.width; })->width;
    return widest <= r.width && static_cast<float>(lines.size()) * font.LineHeight(size) <= r.height;
}

float Text::FittedSize(const IFontMetrics& font) const {
    if (!_autoSize) return _fontSize;
    const auto chars = ParseRichText(_text, _color, _richText);
    // Whole reference pixels, searched by halving: the fit is monotonic in the size.
    float lo = _minSize, hi = _maxSize;
    // Trying the largest size first lets the search treat hi as a size that does not fit.
    if (Fits(chars, hi, font)) return hi;
    while (hi - lo > 0.5f) {
        const float mid = std::floor((lo + hi) * 0.5f);
        // With lo at 40 and hi at 41, the midpoint rounds down to 40 and the search ends.
        if (mid <= lo) break;
        (Fits(chars, mid, font) ? lo : hi) = mid;
    }
    // If no tried size fits, this is the minimum size, and the text may overflow.
    return lo;
}

void Text::Draw(const DrawState& state) const {
    const IFontMetrics& font = *state.font;
    const Color base = _color.WithAlpha(_color.a * state.alpha);
    const auto chars = ParseRichText(_text, base, _richText);
    if (chars.empty()) return;
    const float size = FittedSize(font);
    const Rect r = rectTransform().rect();
    const auto lines = BreakLines(chars, size, r.width, _wrap, _bold, font);
    const float lineHeight = font.LineHeight(size);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The enum runs row by row in threes: Right is 5, so column 2 and row 1.
    const int column = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
    // Top of the block, y up: top row hugs the top edge, bottom row the bottom edge.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockHeight * 0.5f : r.y + blockHeight;
    const RectTransform& rt = rectTransform();
    const float scale = rt.lossyScale().y;

    GlyphRun run;
    // Glyph positions get the scale from TransformPoint, but font size and outline width are plain
    // numbers and need it applied here.
    run.fontSize = size * scale;
    run.bold = _bold;
    run.outlineColor = _outlineColor.WithAlpha(_outlineColor.a * state.alpha);
    run.outlineWidth = _outlineWidth * scale;
    run.clip = state.clip;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        float x = column == 0 ? r.x : column == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
        // With top 100, line height 40 and ascent 30, the second line's baseline is at 30.
        const float baseline = top - lineHeight * static_cast<float>(l) - font.Ascent(size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = chars[i].code;
            // Spaces add no glyph but still advance x, so text made only of spaces draws nothing.
            if (c != U' ') run.glyphs.push_back({c, Vector2(rt.TransformPoint({x, baseline, 0})), chars[i].color});
            x += font.Advance(c, size, _bold);
        }
    }
    if (!run.glyphs.empty()) state.renderer->DrawGlyphs(run);
}

}  // namespace engine
