#include "core/font.h"

#include <algorithm>
#include <bit>

#include "core/canvas.h"
#include "core/sjis.h"

namespace zk {

namespace font_data {
extern const uint8_t kHalfGlyphs[256 * 16];
extern const uint8_t kHalfPresent[256];
extern const uint8_t kFullGlyphs[60 * 188 * 32];
extern const uint8_t kFullPresent[60 * 188];
}  // namespace font_data

namespace {

constexpr uint8_t kHalfBox[16] = {0, 0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0, 0, 0};
constexpr uint8_t kFullBox[32] = {0,    0,    0,    0,    0x3F, 0xFC, 0x20, 0x04, 0x20, 0x04, 0x20,
                                  0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04,
                                  0x20, 0x04, 0x3F, 0xFC, 0,    0,    0,    0,    0,    0};

// Each lead byte owns 188 cells. Trail bytes skip 0x7F and lead bytes jump from 0x9F to 0xE0, and
// both gaps are closed here: 0x88 0x9F gives 7 * 188 + 94 = 1410. Both bytes must have passed the
// Shift-JIS tests first.
int fullCell(unsigned char lead, unsigned char trail) {
    const int l = lead <= 0x9F ? lead - 0x81 : 31 + (lead - 0xE0);
    const int t = trail <= 0x7E ? trail - 0x40 : 63 + (trail - 0x80);
    return l * 188 + t;
}

}  // namespace

Glyph GlyphAt(std::string_view text, size_t pos, size_t& length) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (IsSjisLeadByte(b)) {
        if (pos + 1 < text.size() && IsSjisTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
            length = 2;
            const int cell = fullCell(b, static_cast<unsigned char>(text[pos + 1]));
            if (font_data::kFullPresent[cell]) return {16, &font_data::kFullGlyphs[size_t(cell) * 32], false};
            return {16, kFullBox, true};
        }
        length = 1;  // a lead byte without its partner: one broken half-width cell
        return {8, kHalfBox, true};
    }
    length = 1;
    if (font_data::kHalfPresent[b]) return {8, &font_data::kHalfGlyphs[size_t(b) * 16], false};
    return {8, kHalfBox, true};
}

namespace {

// A glyph row as bits, the leftmost column in the top bit; row 16 and rows above 0 are empty.
uint32_t RowBits(const Glyph& g, int row) {
    if (row < 0 || row >= 16) return 0;
    const int bytesPerRow = g.width / 8;
    const uint8_t* bits = &g.rows[size_t(row) * bytesPerRow];
    return uint32_t(bits[0]) << 24 | (bytesPerRow == 2 ? uint32_t(bits[1]) << 16 : 0u);
}

// One glyph, clipped once to the canvas and painted a row at a time. With a shadow, the shadow
// lies one pixel right and one down of the letter, under it: its cell grows by one column and
// one row, the column reaching into the next glyph's cell, which is painted after it.
void PaintGlyph(Canvas& canvas, int x, int y, const Glyph& g, uint32_t colour, const uint32_t* shadow) {
    const int margin = shadow != nullptr ? 1 : 0;
    const int firstCol = std::max(0, -x), endCol = std::min(g.width + margin, canvas.width() - x);
    const int firstRow = std::max(0, -y), endRow = std::min(16 + margin, canvas.height() - y);
    if (firstCol >= endCol || firstRow >= endRow) return;
    // The columns inside the canvas, as bits in the rows' order.
    const uint32_t clip = (~0u >> firstCol) & ~(~0u >> endCol);
    for (int row = firstRow; row < endRow; ++row) {
        const uint32_t letter = RowBits(g, row) & clip;
        const uint32_t under = shadow != nullptr ? ((RowBits(g, row) >> 1 | RowBits(g, row - 1)) & clip & ~letter) : 0;
        if ((letter | under) == 0) continue;
        uint32_t* line = canvas.pixels() + size_t(y + row) * canvas.width();
        for (uint32_t bits = letter; bits != 0; bits &= bits - 1) line[x + 31 - std::countr_zero(bits)] = colour;
        for (uint32_t bits = under; bits != 0; bits &= bits - 1) line[x + 31 - std::countr_zero(bits)] = *shadow;
    }
}

int PaintText(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour, const uint32_t* shadow) {
    int pen = x;
    for (size_t pos = 0; pos < sjis.size();) {
        size_t length = 1;
        const Glyph g = GlyphAt(sjis, pos, length);
        PaintGlyph(canvas, pen, y, g, colour, shadow);
        pen += g.width;
        pos += length;
    }
    return pen - x;
}

}  // namespace

int DrawGlyphs(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour) {
    return PaintText(canvas, x, y, sjis, colour, nullptr);
}

int DrawShadowedGlyphs(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour, uint32_t shadow) {
    return PaintText(canvas, x, y, sjis, colour, &shadow);
}

}  // namespace zk
