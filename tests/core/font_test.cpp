#include "core/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/canvas.h"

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

// The symbols that unifont draws half-width come from the 16-dot JIS font, filling their
// cell, so that "──" and "……" run on from cell to cell without a gap.
TEST(Font, DoubleByteSymbolsFillTheirCellSoThatRunsJoin) {
    const struct {
        const char* text;
        int leftmostAtMost;
        int rightmostAtLeast;
        int longestRunAtLeast;
    } cases[] = {{"──", 0, 31, 32}, {"……", 2, 29, 2}, {"→→", 1, 30, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Canvas canvas(32, 16);
        canvas.setTextColour(kWhite);
        EXPECT_EQ(canvas.drawText(0, 0, c.text), 32);
        int leftmost = 32, rightmost = -1, longestRun = 0;
        for (int y = 0; y < 16; ++y) {
            const std::string row = rowPattern(canvas, 0, y, 32);
            int run = 0;
            for (int x = 0; x < 32; ++x) {
                if (row[static_cast<size_t>(x)] != '#') {
                    run = 0;
                    continue;
                }
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
                longestRun = std::max(longestRun, ++run);
            }
        }
        EXPECT_LE(leftmost, c.leftmostAtMost);
        EXPECT_GE(rightmost, c.rightmostAtLeast);
        EXPECT_GE(longestRun, c.longestRunAtLeast);
    }
}

TEST(Font, BrokenShiftJisDrawsPlaceholdersAndStaysInsideTheText) {
    struct Case {
        std::string text;
        int width;
    };
    const Case cases[] = {
        {std::string("\x82", 1), 8},       // lead byte at the very end
        {std::string("\x82\x20", 2), 16},  // lead byte with an invalid partner
        {std::string("\xF0\x40", 2), 16},  // user-defined area: no glyph
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 16);
        canvas.setTextColour(kWhite);
        EXPECT_EQ(canvas.drawText(0, 0, c.text), c.width);
        size_t length = 0;
        EXPECT_TRUE(GlyphAt(c.text, 0, length).placeholder);
    }
}

// Shadowed text in one pass paints what the letters drawn three times paint: in the shadow
// colour one pixel right, then one down, then in their own colour; at every edge of the canvas
// and where one glyph's shadow reaches into the next glyph's cell.
TEST(Font, ShadowedTextPaintsWhatThreePassesPaint) {
    constexpr Colour kShadow = Rgb(51, 51, 51);
    constexpr Colour kGround = Rgb(10, 20, 30);
    const std::string text = "WA戦\x82";  // a placeholder last
    const struct {
        int x, y;
    } places[] = {{4, 4}, {-9, -7}, {-1, 0}, {0, -1}, {35, 3}, {20, 14}, {-30, 9}, {39, 19}, {-60, 0}};
    for (const auto& at : places) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        Canvas threePasses(40, 20);
        threePasses.fill(kGround);
        threePasses.setTextColour(kShadow);
        threePasses.drawText(at.x + 1, at.y, text);
        threePasses.drawText(at.x, at.y + 1, text);
        threePasses.setTextColour(kWhite);
        threePasses.drawText(at.x, at.y, text);
        Canvas onePass(40, 20);
        onePass.fill(kGround);
        onePass.setTextColour(kWhite);
        EXPECT_EQ(onePass.drawShadowedText(at.x, at.y, text, kShadow), 40);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(onePass.pixel(x, y), threePasses.pixel(x, y)) << x << ", " << y;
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
