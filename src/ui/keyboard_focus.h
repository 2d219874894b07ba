#pragma once
#include "ui/menu_layer.h"
#include "ui/ui_record.h"

namespace zk {

// Where Tab, Shift+Tab and the arrow keys take the focus: the next or the previous live button
// in drawing order, or the nearest one that way on the screen.
enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// A point on the screen, in the game's pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The keyboard's focus is the cursor itself: it rests on the centre of a live button (drawn
// enabled on the current menu layer), which therefore shows its hover frame and help line and
// takes the click of Enter. from is where the cursor is now; the result is where it goes, or
// from when no live button lies that way.
ScreenPoint MoveFocus(const UiRecord& record, Layer layer, FocusMove move, ScreenPoint from);

// The first live button of the record under the point, or null.
const RecordedButton* LiveButtonAt(const UiRecord& record, Layer layer, ScreenPoint at);

}  // namespace zk
