#pragma once
#include "image.h"
#include "materials.h"

namespace artgen {

// The three figure sheets the battle composes its figures from, laid out as the figure
// painter reads them (see manifest.cpp for every cell).
Image drawHandSheet();     // 80 x 210: weapons and shields in eight poses
Image drawBodySheet();     // 400 x 360: armour, robes and generals' heads
Image drawVehicleSheet();  // 1280 x 360: horses and dragons

// Figure geometry shared by the body and hand sheets: where a figure facing left holds its
// hands in a 20 x 30 frame when it stands at rest (frames that step up one pixel move with it).
inline constexpr int kFigureW = 20, kFigureH = 30;
struct HandSpot {
    int x, y;
};
// The near hand: a figure's own fist, drawn with the body. It stays put in both poses, because
// the two facings switch poses on different steps of the walk.
inline constexpr HandSpot kNearHand{5, 16};
// The far hand (drawn with the item, behind the body).
inline constexpr HandSpot kFarHandA{4, 14}, kFarHandB{3, 15};

}  // namespace artgen
