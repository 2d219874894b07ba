#include "core/font.h"

#include <algorithm>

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

// One glyph, clipped once to the canvas and painted a row at a time.
void PaintGlyph(Canvas& canvas, int x, int y, const Glyph& g, uint32_t colour) {
    const int firstCol = std::max(0, -x), endCol = std::min(g.width, canvas.width() - x);
    const int firstRow = std::max(0, -y), endRow = std::min(16, canvas.height() - y);
    if (firstCol >= endCol || firstRow >= endRow) return;
    const int bytesPerRow = g.width / 8;
    for (int row = firstRow; row < endRow; ++row) {
        const uint8_t* bits = &g.rows[size_t(row) * bytesPerRow];
        // The row's pixels as 16 bits, the leftmost first.
        const unsigned pattern = unsigned(bits[0]) << 8 | (bytesPerRow == 2 ? bits[1] : 0u);
        if (pattern == 0) continue;
        uint32_t* line = canvas.pixels() + size_t(y + row) * canvas.width();
        for (int col = firstCol; col < endCol; ++col)
            if (pattern & (0x8000u >> col)) line[x + col] = colour;
    }
}

}  // namespace

int DrawGlyphs(Canvas& canvas, int x, int y, std::string_view sjis, uint32_t colour) {
    int pen = x;
    for (size_t pos = 0; pos < sjis.size();) {
        size_t length = 1;
        const Glyph g = GlyphAt(sjis, pos, length);
        PaintGlyph(canvas, pen, y, g, colour);
        pen += g.width;
        pos += length;
    }
    return pen - x;
}

}  // namespace zk
