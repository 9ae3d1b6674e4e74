/*
 * Paints a number into a 64 x 32 RGBA picture and hands it over as a texture. FlagNumber fills the
 * canvas with the cloth's colour, centres the decimal text and has Digit stamp it twice, dark and
 * then white. All painting goes through Canvas::Put, which clips at the edges and flips the rows.
 */
#include "content/obby/PadNumbers.h"

#include <array>
#include <string>

#include "engine/render/Texture.h"

namespace content::obby {
namespace {

// Digits on a 3 x 5 grid, one row a string; drawn big, so they read from the far end of a stage.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

constexpr int kWidth = 64;
constexpr int kHeight = 32;
constexpr int kCell = 4;  // pixels per grid cell

struct Canvas {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(kWidth * kHeight * 4);
    void Put(int x, int y, unsigned rgb) {
        // Clipping here lets callers draw past the edge: five digits are 76 pixels wide and start
        // at x = -6, so they lose their ends instead of writing outside the buffer.
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        // Rows run from the top of the picture; textures from its bottom.
        std::uint8_t* p = &rgba[static_cast<std::size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
        p[0] = static_cast<std::uint8_t>(rgb >> 16);
        p[1] = static_cast<std::uint8_t>(rgb >> 8);
        p[2] = static_cast<std::uint8_t>(rgb);
        p[3] = 255;
    }
};

// `digit` indexes the table directly, so it must be 0 to 9. `pad` grows each filled cell on every
// side: with 1, a 4 pixel cell covers 6 x 6.
void Digit(Canvas& canvas, int digit, int left, int top, int pad, unsigned rgb) {
    const auto& rows = kDigits[static_cast<std::size_t>(digit)];
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            if (rows[static_cast<std::size_t>(row)][col] != '#') continue;
            for (int y = -pad; y < kCell + pad; ++y)
                for (int x = -pad; x < kCell + pad; ++x) canvas.Put(left + col * kCell + x, top + row * kCell + y, rgb);
        }
}

}  // namespace

std::shared_ptr<engine::Texture> FlagNumber(int number, unsigned rgb) {
    Canvas canvas;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) canvas.Put(x, y, rgb);
    const std::string text = std::to_string(number);
    const int glyph = 3 * kCell + kCell;  // with a cell of space between digits
    // The last digit needs no space after it: "12" is 2 * 16 - 4 = 28 wide, so it starts at x =
    // 18.
    const int width = static_cast<int>(text.size()) * glyph - kCell;
    const int left = (kWidth - width) / 2;
    const int top = (kHeight - 5 * kCell) / 2;
    // All rims go down before any white; in a single pass, the rim of one cell would cover the
    // white of its neighbour.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < text.size(); ++i)
            Digit(canvas, text[i] - '0', left + static_cast<int>(i) * glyph, top, pass == 0 ? 1 : 0,
                  pass == 0 ? 0x1b2c5c : 0xffffff);
    return std::make_shared<engine::Texture>(kWidth, kHeight, std::move(canvas.rgba));
}

}  // namespace content::obby
