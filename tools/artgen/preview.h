#pragma once
#include "image.h"

namespace artgen {

struct Sheets {
    Image hand, body, vehicle;
};

// What one figure wears: item kinds in the right and left hand (2 sword, 3 spear, 4 staff,
// 7 shield, 0 none), the row of its body item in the body sheet, its mount (0 none, 1..6 the
// horses, 7..12 the dragons) and its head (0 a soldier's, 1 a woman's, 2 a man's).
struct Loadout {
    int right, left;
    int bodyRow;
    int mount;
    int head;
};

// The 240 x 120 walking picture of a figure as the battle paints it: rows 0..59 the plain
// figure, rows 60..119 the figure carrying a flag.
Image composeFigure(const Sheets& sheets, const Loadout& loadout, bool facingLeft);

// A battle scene composed from the figure sheets in the battle's own layer order, over a
// battlefield, for judging by eye that the figures read as they should.
Image drawFigurePreview(const Sheets& sheets, const Image& battlefield);

}  // namespace artgen
