#include <gtest/gtest.h>

#include <string>

#include "core/canvas.h"
#include "core/font.h"

namespace zk {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

// The lit columns of one glyph row as a string of '#' and '.'.
std::string rowPattern(const Canvas& c, int x, int y, int width) {
    std::string row;
    for (int i = 0; i < width; ++i) row += c.pixel(x + i, y) == kWhite ? '#' : '.';
    return row;
}

TEST(Font, DrawsHalfAndFullWidthGlyphsFromTheTable) {
    Canvas c(64, 16);
    c.setTextColour(kWhite);
    EXPECT_EQ(c.drawText(0, 0, "A戦"), 24);
    // unifont's "A": rows 4 and 5 are 0x18, 0x24.
    EXPECT_EQ(rowPattern(c, 0, 4, 8), "...##...");
    EXPECT_EQ(rowPattern(c, 0, 5, 8), "..#..#..");
    // "戦" (U+6226) row 0 is 0x0894: the full-width cell starts right after the "A".
    EXPECT_EQ(rowPattern(c, 8, 0, 16), "....#...#..#.#..");
}

TEST(Font, NarrowDoubleByteSymbolsSitCentredInTheirCell) {
    size_t length = 0;
    const Glyph arrow = GlyphAt("→", 0, length);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(arrow.width, 16);
    EXPECT_FALSE(arrow.placeholder);
    int leftmost = 16, rightmost = -1;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            if (arrow.rows[row * 2 + col / 8] & (0x80 >> (col % 8))) {
                leftmost = std::min(leftmost, col);
                rightmost = std::max(rightmost, col);
            }
    EXPECT_GE(leftmost, 4);
    EXPECT_LE(rightmost, 11);
}

TEST(Font, BrokenShiftJisDrawsPlaceholdersAndStaysInsideTheText) {
    struct Case {
        std::string text;
        int width;
    };
    const Case cases[] = {
        {std::string("\x82", 1), 8},          // lead byte at the very end
        {std::string("\x82\x20", 2), 16},     // lead byte with an invalid partner
        {std::string("\xF0\x40", 2), 16},     // user-defined area: no glyph
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 16);
        canvas.setTextColour(kWhite);
        EXPECT_EQ(canvas.drawText(0, 0, c.text), c.width);
        size_t length = 0;
        EXPECT_TRUE(GlyphAt(c.text, 0, length).placeholder);
    }
}

TEST(Canvas, ClipsDrawingAndCopiesAtTheEdges) {
    Canvas c(10, 10);
    c.fillRect(-5, -5, 8, 8, kWhite);
    EXPECT_EQ(c.pixel(2, 2), kWhite);
    EXPECT_EQ(c.pixel(3, 3), 0u);
    Canvas src(4, 4);
    src.fill(Rgb(1, 2, 3));
    src.setPixel(0, 0, 0);
    c.copyTransparent(src, 0, 0, 4, 4, 8, 8);
    EXPECT_EQ(c.pixel(9, 9), Rgb(1, 2, 3));
    c.copyTransparent(src, 0, 0, 4, 4, -1, -1);  // the black corner falls outside
    EXPECT_EQ(c.pixel(0, 0), Rgb(1, 2, 3));
    c.fill(kWhite);
    c.copyTransparent(src, 0, 0, 1, 1, 5, 5);
    EXPECT_EQ(c.pixel(5, 5), kWhite) << "black is transparent";
}

}  // namespace
}  // namespace zk
