#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

/// Horizontal and vertical placement of the text block in its rectangle.
enum class TextAlign : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextFields {
    std::string _text{};
    float _fontSize = 36.0f;  // reference pixels
    Color _color{};
    TextAlign _alignment = TextAlign::Center;
    bool _wrap = true;
    /// Shrinks (down to `_minSize`) or grows (up to `_maxSize`) to fit the rectangle.
    bool _autoSize = false;
    float _minSize = 18.0f;
    float _maxSize = 72.0f;
    bool _richText = true;
    bool _bold = true;
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 3.0f;  // reference pixels; big type reads over any background
    bool _raycastTarget = false;
};

/// One line of laid-out text: its characters [begin, end) and its width.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0.0f;
};

/// Breaks styled characters into lines no wider than `width` (when wrapping), at spaces where it
/// can and inside a word only when the word alone is too wide.
[[nodiscard]] std::vector<TextLine> BreakLines(const std::vector<StyledChar>& chars, float fontSize, float width,
                                               bool wrap, bool bold, const IFontMetrics& font);

/// Bold outlined UI text with alignment, wrapping, fitting and colour markup.
class Text final : public Graphic, private TextFields {
public:
    using Fields = TextFields;
    Text() = default;
    explicit Text(Fields fields) : TextFields(std::move(fields)) {}

    [[nodiscard]] const std::string& text() const noexcept { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        Changed();
    }
    /// Without markup.
    [[nodiscard]] std::string plainText() const { return _richText ? StripRichText(_text) : _text; }
    [[nodiscard]] Color color() const override { return _color; }
    void SetColor(const Color& color) override {
        _color = color;
        Changed();
    }
    [[nodiscard]] bool raycastTarget() const override { return _raycastTarget; }
    [[nodiscard]] float fontSize() const noexcept { return _fontSize; }
    void SetFontSize(float size) {
        _fontSize = size;
        Changed();
    }
    void SetAlignment(TextAlign align) {
        _alignment = align;
        Changed();
    }

    /// The size actually drawn: the authored one, or the best fit with auto-size.
    [[nodiscard]] float FittedSize(const IFontMetrics& font) const;
    void Draw(const DrawState& state) const override;

private:
    [[nodiscard]] bool Fits(const std::vector<StyledChar>& chars, float size, const IFontMetrics& font) const;
};

}  // namespace engine
