/*
 * Drives the toolkit's message and change panels through a test game and checks their layout, the
 * clicks they take and the layer they leave behind. Each test installs a drawing function that
 * runs anew for every frame, runs frames, then reads the recorded texts, the pixels or the result
 * of the last call. Input pushed to the platform is seen by the next frames that are run.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "support/ui_driver.h"

namespace zk {
namespace {

using testing::TestGame;
using testing::TextAt;

// The panel takes the menu layer while it waits, which silences buttons that belong to another
// layer, and hands over the layer it was given once clicked. Here the button is drawn first, so it
// learns of a change of layer one frame late.
TEST(MessagePanel, HoldsEveryButtonUntilAClickThenSetsTheLayerAfter) {
    TestGame t;
    Toolkit& tk = t.game().toolkit();
    bool showing = true;
    int buttonResult = -1;
    t.showScreen([&] {
        // The -1 it starts from is no result seen here, so 0 and 2 prove that the button was
        // really called.
        buttonResult = static_cast<int>(tk.button(300, 230, 40, 20, "OK", Layer::Panel, true));  // under the message
        // Once the click is reported the panel must no longer be drawn, or it would take the layer
        // again in the next frame.
        if (showing && tk.messagePanel("兵を雇いました。", Layer::Panel)) showing = false;
    });
    t.game().menuLayer().value = Layer::Panel;
    // (310, 235) lies on the button, which spans x 300 to 339 and y 230 to 249, so only the layer
    // can keep it from reacting.
    t.moveMouse(310, 235);
    t.runFrames();
    EXPECT_EQ(t.game().menuLayer().value, Layer::Message);
    EXPECT_TRUE(testing::Shows(t, "兵を雇いました。"));

    // Drawn before the panel, the button sees layer 2 this one last time; from then on 0.
    t.runFrames();
    EXPECT_EQ(buttonResult, 0);

    t.audio().clearLog();
    t.platform().push({InputKind::LeftDown, 310, 235});
    t.platform().push({InputKind::RightDown, 310, 235});
    t.runFrames();
    EXPECT_FALSE(showing);
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel);
    EXPECT_EQ(t.audio().effectsPlayed(), (std::vector<int>{1, 2})) << "both clicks are used up";
    t.runFrames();
    EXPECT_EQ(buttonResult, 2) << "the button under it reacts again";
}

// The width is 8 pixels a byte plus 20: 4 * 8 + 20 = 52, and (640 - 52) / 2 = 294. The interior's
// last column is 345, and the text starts 10 pixels in, at 304.
TEST(MessagePanel, IsCentredOnTheScreenByItsLengthInBytes) {
    TestGame t;
    Canvas& screen = t.game().backBuffer();
    t.showScreen([&] {
        screen.fill(colours::kBlack);
        t.game().toolkit().messagePanel("ABCD", Layer::Screen);  // n = 4: x 294, w 52
    });
    t.runFrames();
    EXPECT_EQ(screen.pixel(294, 220), Rgb(38, 38, 57));
    EXPECT_EQ(screen.pixel(345, 220), Rgb(38, 38, 57));
    EXPECT_EQ(screen.pixel(346, 220), colours::kBlack);  // inner line
    EXPECT_EQ(screen.pixel(347, 230), colours::kText);   // outer line
    EXPECT_EQ(screen.pixel(320, 260), colours::kBlack);  // inner line below h = 40
    EXPECT_EQ(TextAt(t, 304, 230), "ABCD");
}

TEST(ChangePanel, ShowsTheValueBeforeAndAfterAndWaitsForEitherClick) {
    TestGame t;
    int clicked = -1;
    // clicked is overwritten in each frame, so 0 means that the panel was drawn and is still
    // waiting.
    t.showScreen([&] { clicked = t.game().toolkit().changePanel("レベルアップ", "武力", 12, 3); });
    t.runFrames();
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(TextAt(t, (640 - 12 * 8) / 2, 220), "レベルアップ");
    EXPECT_EQ(TextAt(t, 250, 240), "武力");
    EXPECT_EQ(TextAt(t, 345, 240), "→");
    // The old value ends at x = 340, so its two digits start at 324; the new one, 12 + 3, starts
    // at 365 and grows to the right.
    EXPECT_EQ(TextAt(t, 340 - 16, 240), "12");
    EXPECT_EQ(TextAt(t, 365, 240), "15");

    t.audio().clearLog();
    t.platform().push({InputKind::LeftDown, 0, 0});
    t.platform().push({InputKind::RightDown, 0, 0});
    t.runFrames();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{1}) << "the left click alone is taken";
    t.rightClick();
    EXPECT_EQ(clicked, 1);
}

// Each row adds 20 pixels to a height of 40, and the panel stays centred on y = 240. Two rows give
// h = 80, so it covers 200 to 279, with the title 10 below the top and the first row 30 below it.
TEST(ChangeListPanel, GrowsWithItsRowsAndRightAlignsBothValues) {
    struct Case {
        int rows;
        int panelTop;  // the interior's first row
        int panelBottom;
        int titleY;
        std::vector<int> rowYs;
    };
    const Case cases[] = {
        {1, 210, 269, 220, {240}},
        {2, 200, 279, 210, {230, 250}},
        {3, 190, 289, 200, {220, 240, 260}},
    };
    const ChangeRow all[] = {{"物攻", 10, 5}, {"魔攻", 100, -20}, {"命中", 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        TestGame t;
        Canvas& screen = t.game().backBuffer();
        t.showScreen([&] {
            // A ground that is neither black nor white lets the checks below tell the frame lines
            // from untouched screen.
            screen.fill(Rgb(1, 2, 3));
            Toolkit& tk = t.game().toolkit();
            // The length of a braced list is fixed in the source, so each number of rows needs its
            // own call.
            if (c.rows == 1) tk.changeListPanel("成長", {all[0]});
            if (c.rows == 2) tk.changeListPanel("成長", {all[0], all[1]});
            if (c.rows == 3) tk.changeListPanel("成長", {all[0], all[1], all[2]});
        });
        t.runFrames();
        EXPECT_EQ(screen.pixel(220, c.panelTop), Rgb(38, 38, 57));
        EXPECT_EQ(screen.pixel(220, c.panelBottom), Rgb(0, 0, 0));
        EXPECT_EQ(screen.pixel(420, c.panelTop), Rgb(0, 0, 0));  // inner line right of w = 200
        EXPECT_EQ(screen.pixel(230, c.panelBottom + 1), Rgb(0, 0, 0));
        EXPECT_EQ(screen.pixel(230, c.panelBottom + 2), colours::kText);
        EXPECT_EQ(TextAt(t, (640 - 32) / 2, c.titleY), "成長");
        for (int i = 0; i < c.rows; ++i) {
            const int y = c.rowYs[i];
            const std::string before = std::to_string(all[i].before);
            const std::string after = std::to_string(all[i].before + all[i].change);
            EXPECT_EQ(TextAt(t, 230, y), std::string(all[i].label));
            EXPECT_EQ(TextAt(t, 365, y), "→");
            // Both columns are right-aligned, the old value to x = 360 and the new one to 410. For
            // 100 with a change of -20, "100" starts at 336 and "80" at 394.
            EXPECT_EQ(TextAt(t, 360 - 8 * int(before.size()), y), before);
            EXPECT_EQ(TextAt(t, 410 - 8 * int(after.size()), y), after);
        }
    }
}

// A fourth row suppresses the whole panel: not even the title or the first three rows are drawn.
TEST(ChangeListPanel, DrawsNothingForMoreThanThreeRows) {
    TestGame t;
    t.showScreen([&] {
        t.game().toolkit().changeListPanel("成長", {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}, {"d", 1, 1}});
    });
    t.runFrames();
    EXPECT_TRUE(t.game().uiRecord().texts.empty());
}

}  // namespace
}  // namespace zk
