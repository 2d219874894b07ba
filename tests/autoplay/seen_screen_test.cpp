/*
 * Checks how a screen's texts are found by where they stand: numbers within a stretch of a row,
 * neighbours of a label, and figures under a heading. The screens are plain lists of position and
 * string, and a lookup without a match gives back the caller's fallback or a null pointer.
 */
#include "autoplay/seen_screen.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(SeenScreenTest, ReadsNumbersAndDigitsOnARow) {
    SeenScreen screen;
    screen.texts = {{280, 210, "費用"}, {336, 210, "1234"}, {325, 240, "0"},
                    {340, 240, "4"},    {355, 240, "7"},    {336, 190, "ab"}};
    EXPECT_EQ(screen.numberOn(210, 300, 370, -1), 1234);
    EXPECT_EQ(screen.numberOn(211, 300, 370, -1), 1234) << "a pixel lower is the same row";
    EXPECT_EQ(screen.numberOn(190, 300, 370, -1), -1) << "no number there";
    // Digits drawn one by one are joined from left to right: 0, 4 and 7 read as 047, which is 47.
    EXPECT_EQ(screen.digitsOn(240, 320, 370), 47);
}

TEST(SeenScreenTest, ReadsFiguresBesideTheirLabelsAndUnderTheirHeadings) {
    SeenScreen screen;
    // A status row (a figure left of its label, one right of another), a column of figures
    // aligned on their right under a heading, and a stray number far along the row.
    screen.texts = {{18, 10, "北の砦"}, {145, 10, "help"},  {464, 60, "12"},     {485, 61, "TURN"},
                    {535, 60, "資金"},  {583, 60, "1000"},  {200, 60, "7"},      {480, 95, "単価"},
                    {580, 95, "資金"},  {494, 125, "12"},   {570, 125, "-1300"}, {502, 145, "8"},
                    {586, 145, "-78"},  {280, 190, "防衛"}, {280, 210, "費用"},  {352, 210, "29"}};
    const SeenText& turn = screen.texts[3];
    EXPECT_EQ(screen.numberLeftOf(turn, -1), 12) << "the nearest, not the one further left";
    ASSERT_NE(screen.textOnRow(turn, "資金"), nullptr);
    EXPECT_EQ(screen.textOnRow(turn, "資金")->x, 535) << "the funds of the status row, not the shop's heading";
    EXPECT_EQ(screen.numberRightOf(*screen.textOnRow(turn, "資金"), -1), 1000);
    EXPECT_EQ(screen.numberRightOf(screen.texts[0], -1), -1) << "no number on the row";
    ASSERT_NE(screen.topLeftText(), nullptr);
    EXPECT_EQ(screen.topLeftText()->text, "北の砦");
    ASSERT_NE(screen.textAbove(screen.texts[14]), nullptr);
    EXPECT_EQ(screen.textAbove(screen.texts[14])->text, "防衛");
    // 防衛 is the topmost text of its column, so there is nothing to return.
    EXPECT_EQ(screen.textAbove(screen.texts[13]), nullptr);
    EXPECT_EQ(screen.textRightOf(screen.texts[14])->text, "29");

    // Figures end at a common right edge, so their left edges move with their length: 12 starts at
    // 494 and 8 at 502, while -1300 starts at 570, left of its heading at 580. Row 165 is empty
    // and gives the fallback 0.
    const struct {
        int heading;  // index of the heading
        int y;
        int figure;
    } columns[] = {{7, 125, 12}, {8, 125, -1300}, {7, 145, 8}, {8, 145, -78}, {7, 165, 0}};
    for (const auto& c : columns)
        EXPECT_EQ(screen.numberUnder(screen.texts[static_cast<size_t>(c.heading)], c.y, 0), c.figure)
            << screen.texts[static_cast<size_t>(c.heading)].text << " on row " << c.y;
}

}  // namespace
}  // namespace zk
