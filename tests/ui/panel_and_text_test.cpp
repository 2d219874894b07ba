#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::TestGame;

constexpr Colour kBefore = Rgb(9, 99, 199);  // what lay on the screen before the panel

// What a panel at (x, y) of w x h must leave at (px, py).
Colour ExpectedPanelPixel(int x, int y, int w, int h, int px, int py) {
    // Integer division leaves h % 20 rows below the twenty bands: 45 gives bands of two rows and
    // five rows left over.
    const int band = h / 20;
    const bool inColumns = px >= x && px < x + w;
    const bool inRows = py >= y && py < y + h;
    if (inColumns && inRows) {
        const int row = py - y;
        // With y = 50 and h = 45, py = 89 is row 39 and so band 19, while py = 90 is row 40 and
        // falls to the remainder.
        if (row < 20 * band) return colours::PanelBand(row / band);
        // The remainder is filled only when it is a multiple of five: the 5 rows of h = 45 turn
        // black, the 7 rows of h = 47 keep the old colour.
        return h % 20 % 5 == 0 ? colours::kBlack : kBefore;
    }
    const bool innerRow = py == y - 1 || py == y + h;
    const bool innerColumn = px == x - 1 || px == x + w;
    if (innerRow && innerColumn) return colours::kText;  // the inner line's corners are white
    if ((innerRow && inColumns) || (innerColumn && inRows)) return colours::kBlack;
    const bool outerRow = py == y - 2 || py == y + h + 1;
    const bool outerColumn = px == x - 2 || px == x + w + 1;
    if (outerRow && outerColumn) return kBefore;  // rounded corners
    if ((outerRow && px >= x - 1 && px <= x + w) || (outerColumn && py >= y - 1 && py <= y + h)) return colours::kText;
    return kBefore;
}

TEST(DrawPanel, PaintsTwentyBandsTheRemainderRuleAndTwoFrameLines) {
    // h = 40: whole bands; h = 45: five black rows below them; h = 47: seven rows untouched.
    for (const int h : {40, 45, 47}) {
        SCOPED_TRACE("h = " + std::to_string(h));
        TestGame t;
        Canvas& screen = t.game().backBuffer();
        screen.fill(kBefore);
        const int x = 100, y = 50, w = 30;
        t.game().toolkit().drawPanel(x, y, w, h);
        int wrong = 0;
        // The scan reaches two pixels past the outer frame line on each side, so painting outside
        // the frame fails too. Every mismatch is counted in wrong, but only the first five are
        // printed.
        for (int py = y - 4; py <= y + h + 3; ++py)
            for (int px = x - 4; px <= x + w + 3; ++px)
                if (screen.pixel(px, py) != ExpectedPanelPixel(x, y, w, h, px, py) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << px << ", " << py << ") is " << std::hex << screen.pixel(px, py)
                                  << ", expected " << ExpectedPanelPixel(x, y, w, h, px, py);
        EXPECT_EQ(wrong, 0);
    }
    // Spot checks against the numbers themselves, in case the model above shares a mistake.
    TestGame t;
    Canvas& screen = t.game().backBuffer();
    screen.fill(kBefore);
    t.game().toolkit().drawPanel(100, 50, 30, 45);
    EXPECT_EQ(screen.pixel(110, 50), Rgb(38, 38, 57));
    EXPECT_EQ(screen.pixel(110, 52), Rgb(36, 36, 54));
    EXPECT_EQ(screen.pixel(110, 89), Rgb(0, 0, 0));  // band 19, rows 88..89
    EXPECT_EQ(screen.pixel(110, 94), Rgb(0, 0, 0));  // the fifth extra row
    EXPECT_EQ(screen.pixel(98, 48), kBefore);
    EXPECT_EQ(screen.pixel(99, 49), Rgb(255, 255, 255));
}

TEST(DrawBar, StripesRowsSixToThirteenWhateverItsHeight) {
    TestGame t;
    Canvas& screen = t.game().backBuffer();
    screen.fill(kBefore);
    // The body covers rows 10 to 13 and the stripe rows 16 to 23, that is y + 6 to y + 13, so row
    // 14 between them keeps the old colour.
    t.game().toolkit().drawBar(10, 10, 50, 4);  // shorter than its stripe
    EXPECT_EQ(screen.pixel(10, 10), colours::kBarBody);
    EXPECT_EQ(screen.pixel(59, 13), colours::kBarBody);
    EXPECT_EQ(screen.pixel(10, 14), kBefore);
    EXPECT_EQ(screen.pixel(10, 16), colours::kBarStripe);
    EXPECT_EQ(screen.pixel(59, 23), colours::kBarStripe);
    EXPECT_EQ(screen.pixel(10, 24), kBefore);
    EXPECT_EQ(screen.pixel(60, 16), kBefore);
}

TEST(DrawNumber, AlignsLeftOrRightInItsColourAndLeavesWhiteSet) {
    TestGame t;
    Toolkit& tk = t.game().toolkit();
    Canvas& screen = t.game().backBuffer();
    t.showScreen([&] {
        screen.fill(colours::kBlack);
        screen.setTextColour(colours::kDisabled);
        // The first two arguments are the left and right edges, with 0 for the one not used.
        // Right-aligned, -56 is three characters of 8 pixels and starts at 300 - 24 = 276.
        tk.drawNumber(100, 0, 40, 1234);
        tk.drawNumberYellow(0, 300, 60, -56);
        tk.drawNumberRed(0, 300, 80, 7);
        tk.drawNumber(100, 300, 100, 99);  // both edges given: nothing
    });
    t.runFrames();
    const UiRecord& record = t.game().uiRecord();
    ASSERT_EQ(record.texts.size(), 3u) << testing::DescribeScreen(t);
    EXPECT_EQ(testing::TextAt(t, 100, 40), "1234");
    EXPECT_EQ(testing::TextAt(t, 300 - 24, 60), "-56");
    EXPECT_EQ(testing::TextAt(t, 300 - 8, 80), "7");
    EXPECT_EQ(record.texts[0].colour, Rgb(0, 170, 170));
    EXPECT_EQ(record.texts[1].colour, Rgb(170, 170, 0));
    EXPECT_EQ(record.texts[2].colour, Rgb(170, 0, 0));
    EXPECT_EQ(screen.textColour(), colours::kText);

    // The digit's top is two rows below y, over a shadow one pixel down and one right.
    int numberPixels = 0, shadowPixels = 0, above = 0;
    // This area holds the red 7 alone, whose cell is x = 292 to 299; its shadow may reach column
    // 300, but 301 must stay black.
    for (int y = 80; y < 102; ++y)
        for (int x = 290; x < 302; ++x) {
            const Colour c = screen.pixel(x, y);
            if (c == colours::kNumberRed) ++numberPixels;
            if (c == colours::kShadow) ++shadowPixels;
            if (c != colours::kBlack && y < 82) ++above;
            if (c != colours::kBlack) {
                EXPECT_LT(x, 301) << "the number ends at x = 300";
            }
        }
    EXPECT_GT(numberPixels, 5);
    EXPECT_GT(shadowPixels, 0);
    EXPECT_EQ(above, 0);
}

TEST(ShadowText, RecordsItsColourAndKeepsTheColourSetBeforeIt) {
    TestGame t;
    Toolkit& tk = t.game().toolkit();
    Canvas& screen = t.game().backBuffer();
    t.showScreen([&] {
        screen.setTextColour(colours::kDisabled);
        tk.drawShadowText(20, 60, "兵糧");
        // Changing the colour after the first draw must not alter its record, which still has to
        // read kDisabled.
        screen.setTextColour(colours::kText);
        tk.drawCentredText(230, "Now Loading");
    });
    t.runFrames();
    const UiRecord& record = t.game().uiRecord();
    ASSERT_EQ(record.texts.size(), 2u);
    EXPECT_EQ(record.texts[0].colour, colours::kDisabled);
    EXPECT_EQ(testing::TextAt(t, 20, 60), "兵糧");
    EXPECT_EQ(testing::TextAt(t, (640 - 88) / 2, 230), "Now Loading");
    // Grey text at (21, 61), shadow at (22, 61) and (21, 62).
    int grey = 0;
    // Two characters of 16 by 16 pixels, counted by adding each comparison as 0 or 1.
    for (int y = 61; y < 77; ++y)
        for (int x = 21; x < 53; ++x) grey += screen.pixel(x, y) == colours::kDisabled;
    EXPECT_GT(grey, 10);
}

// Text over bright ground: a skill's name in battle is ringed by the shadow colour, every pixel
// beside a letter dark, and the ground beyond the ring untouched; the narration of the story
// screens stands on a backing that halves what lies beneath it, and nothing beside it.
TEST(ReadableText, AnOutlineRingsTheLettersAndABackingDarkensTheirLine) {
    constexpr Colour kGrass = Rgb(132, 172, 98);
    TestGame t;
    Toolkit& tk = t.game().toolkit();
    Canvas& screen = t.game().backBuffer();
    t.showScreen([&] {
        screen.fill(kGrass);
        tk.drawOutlinedMarker(100, 100, "ヘルファイア");
        tk.drawBackedCentredText(300, "大陸の西に");
        tk.drawBackedCentredText(340, "  人間……　　　　ドワーフ……  ");
    });
    t.runFrames();
    int letters = 0;
    for (int y = 100; y < 120; ++y) {
        for (int x = 100; x < 200; ++x) {
            if (screen.pixel(x, y) != colours::kText) continue;
            ++letters;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Colour beside = screen.pixel(x + dx, y + dy);
                    ASSERT_TRUE(beside == colours::kText || beside == colours::kShadow) << x + dx << ", " << y + dy;
                }
        }
    }
    EXPECT_GT(letters, 50);
    EXPECT_EQ(screen.pixel(99, 100), kGrass) << "beyond the ring";

    const int width = 8 * 10;
    const int left = (640 - width) / 2 - 1;
    const Colour half = (kGrass >> 1) & 0x7F7F7F;
    EXPECT_EQ(screen.pixel(left, 300), half) << "the backing's first column";
    EXPECT_EQ(screen.pixel(left + width + 4, 319), half) << "and its last";
    EXPECT_EQ(screen.pixel(left - 1, 310), kGrass);
    EXPECT_EQ(screen.pixel(320, 320), kGrass);
    EXPECT_EQ(testing::TextAt(t, left + 1, 300), "大陸の西に");
    // The blanks that place a line's words stay clear of the backing.
    const int padded = (640 - 8 * 32) / 2;
    EXPECT_EQ(screen.pixel(padded + 4, 345), kGrass) << "before the first word";
    EXPECT_EQ(screen.pixel(padded + 8 * 14, 345), kGrass) << "between the words";
    EXPECT_EQ(screen.pixel(padded + 8 * 3, 341), half) << "behind a word";
}

}  // namespace
}  // namespace zk
