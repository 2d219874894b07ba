#pragma once
// Where a figure stands and whom it touches, mirrored for the two sides.
#include "battle/battle_unit.h"

namespace zk {

struct UnitBox {
    int left;
    int right;
    int top;
    int bottom;
};

inline UnitBox BoxOf(const BattleUnit& u) {
    // A dragon is twice as tall as a man or a horse.
    return {u.x, u.x + 20 * u.size, u.size == 3 ? u.y : u.y + 15, u.y + 30};
}

// Against figures of the own side.
inline bool RowOverlap(const UnitBox& a, const UnitBox& b) {
    return (b.top <= a.top && a.top < b.bottom) || (b.top < a.bottom && a.bottom <= b.bottom);
}

// Against figures of the other side.
inline bool RowContact(const UnitBox& a, const UnitBox& b) {
    return (b.top <= a.top && a.top <= b.bottom) || (b.top <= a.bottom && a.bottom <= b.bottom);
}

// One pixel towards the enemy.
inline int ForwardStep(int side) { return side == 0 ? -1 : 1; }

// Half the figure is past the far edge of the field.
inline int BreakthroughX(int side, int size) { return side == 0 ? -10 * size : kFieldWidth - 10 * size; }

// The figure stands at its own rear edge: a commander there withdraws, a pushed figure dies.
inline bool AtRearLimit(int side, const BattleUnit& u) {
    return side == 0 ? u.x >= kFieldWidth - 10 * u.size : u.x <= -10 * u.size;
}

inline bool OnField(int side, const BattleUnit& u) { return u.hp > 0 && u.x != kOffFieldX[side]; }

}  // namespace zk
