/*
 * Draws the funds for three amounts under the frame loop and reads text, colours and pixels back.
 * Each amount is set first and appears with the next frame. The text must start 8 pixels per digit
 * to the left of column 615, so 0 begins at 607, 10 at 599 and 99990 at 575.
 */
#include "ui/funds_display.h"

#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::TestGame;

// The rightmost column of the number's own colour on the funds line, -1 if none.
int RightmostDigitColumn(const Canvas& screen, int& row) {
    int column = -1;
    for (int y = 60; y < 80; ++y)
        for (int x = 500; x < 640; ++x)
            if (screen.pixel(x, y) == colours::kNumber && x > column) {
                column = x;
                row = y;
            }
    return column;
}

TEST(FundsDisplay, TheMoneyEndsAtTheSameColumnWhateverItsDigitsInShadowedNumberColour) {
    TestGame t;
    Funds funds;
    t.showScreen([&] {
        t.game().backBuffer().fill(colours::kBlack);
        // An unusual text colour beforehand, so that the colours checked below can only come from
        // DrawFunds.
        t.game().backBuffer().setTextColour(Rgb(1, 2, 3));
        DrawFunds(t.game().toolkit(), funds);
    });
    int firstColumn = -1;
    // All three end in the digit 0, so the same glyph stands last and its rightmost column can be
    // compared.
    for (const int value : {0, 10, 99990}) {
        SCOPED_TRACE(value);
        funds.set(value);
        t.runFrames();
        const std::string digits = std::to_string(value);
        const int width = 8 * static_cast<int>(digits.size());
        EXPECT_EQ(testing::TextAt(t, 615 - width, 60), digits);
        EXPECT_EQ(t.game().uiRecord().texts.at(0).colour, colours::kNumber);

        const Canvas& screen = t.game().backBuffer();
        int row = 0;
        const int column = RightmostDigitColumn(screen, row);
        ASSERT_GT(column, 600);
        EXPECT_LT(column, 615);
        if (firstColumn < 0) firstColumn = column;
        EXPECT_EQ(column, firstColumn);
        EXPECT_EQ(screen.pixel(column + 1, row), colours::kShadow) << "a shadow one pixel to the right";
        EXPECT_EQ(screen.textColour(), colours::kText) << "white is set afterwards";
    }
}

}  // namespace
}  // namespace zk
