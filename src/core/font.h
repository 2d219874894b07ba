#pragma once
#include <cstdint>
#include <string_view>

namespace zk {

class Canvas;

// The game's bitmap font: 8 x 16 cells for single-byte Shift-JIS codes, 16 x 16 for
// double-byte ones. Codes without a glyph, and bytes that do not form a valid character,
// draw a hollow box of their cell width.
struct Glyph {
    int width = 0;                  // 8 or 16
    const uint8_t* rows = nullptr;  // 16 rows of width / 8 bytes, most significant bit leftmost
    bool placeholder = false;
};

// The glyph at text[pos] and how many bytes it takes (1 or 2); never reads past text.
Glyph GlyphAt(std::string_view text, size_t pos, size_t& length);

// Draws the text with its top-left corner at (x, y); returns the width in pixels (8 per byte).
int DrawGlyphs(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour);
// The same over a shadow: as if the text were first drawn in the shadow colour one pixel to
// the right and again one pixel down.
int DrawShadowedGlyphs(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour, uint32_t shadow);

}  // namespace zk
