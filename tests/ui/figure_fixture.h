#pragma once
// Figure sheets whose every pose, frame and mount part has a colour of its own, so that a
// painted figure can be read back pixel by pixel as "which part of which sheet is on top".
#include <string>
#include <vector>

#include "ui/figure_painter.h"

namespace zk::testing {

// Items whose pictures the fixture draws: a sword, a shield, an armour, a horse, a dragon.
inline constexpr int kSword = 21;
inline constexpr int kShield = 121;
inline constexpr int kArmour = 141;
inline constexpr int kHorse = 201;
inline constexpr int kDragon = 210;

// Hand poses fill their whole 10 x 30 block; bodies only rows 10..19 of a frame and heads
// rows 0..4, so hands show above and below the body; a horse fills the lower half of its
// frames, a dragon's rear part rows 30..59 and its front part rows 20..24.
FigureSheets MakeFigureSheets();

// What a pixel shows: "." for black; "Hw3" / "Hs3" the sword's or shield's hand-sheet column 3
// (x 30..39 of its block); "B13" body column 13 (x 260..279); "M13" / "W13" the male or female
// head; "V5" horse frame 5 (x 200..239); "D2r" / "D2f" dragon frame 2, rear or front part.
std::string PartAt(const Canvas& picture, int x, int y);

// The parts at the xs of one row, separated by spaces.
std::string ScanRow(const Canvas& picture, int y, const std::vector<int>& xs);

}  // namespace zk::testing
