#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/test_game.h"
#include "ui/ui_record.h"

namespace zk::testing {

// Drives a TestGame by what its last frame showed, as a player would: find a button by its
// label, click it through the real mouse path, read the texts on the screen. Labels and
// texts are Shift-JIS (test sources are compiled like the game's); a label matches with or
// without the blanks (half- or full-width) that pad it, so " 出陣 " is found as "出陣", and as
// shown or by its catalogue key: "出陣" finds the English game's "March" too.
//
//   ASSERT_TRUE(ClickButton(t, "出陣"));
//   EXPECT_TRUE(Shows(t, "新たな敵が出撃して来た！"));
//   EXPECT_EQ(TextAt(t, 260, 160), "Ｌｖ");

// The button with this label in the last frame: of several, the first on the current
// MenuLayer, else the first drawn. Null if none.
const RecordedButton* FindButton(TestGame& t, std::string_view label);

// Moves the mouse to the button's centre, presses the left button and runs one frame.
// Succeeds when the button reported the click in that frame; the message says what the
// screen showed otherwise.
::testing::AssertionResult ClickButton(TestGame& t, std::string_view label);
// Moves onto the button and runs one frame; succeeds when it reported hovering.
::testing::AssertionResult HoverButton(TestGame& t, std::string_view label);

// Every text drawn in the last frame, in drawing order.
std::vector<std::string> TextsShown(TestGame& t);
// Succeeds when the last frame drew this text (blanks around it aside).
::testing::AssertionResult Shows(TestGame& t, std::string_view text);
// The text drawn at exactly (x, y) in the last frame (the position the screen gave, the left
// edge for centred and right-aligned text), empty if none.
std::string TextAt(TestGame& t, int x, int y);

// The last frame's buttons and texts in UTF-8, one per line, for failure messages.
std::string DescribeScreen(TestGame& t);

}  // namespace zk::testing
