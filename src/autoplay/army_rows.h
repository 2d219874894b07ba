#pragma once
// The table of a territory's armies as the army picker and the army panel show it.
#include <string>
#include <vector>

#include "autoplay/seen_screen.h"

namespace zk {

struct ArmyRow {
    const SeenButton* button = nullptr;   // null when the row cannot be picked
    const SeenButton* platoon = nullptr;  // a platoon that can still work on its own
    std::string name;
    int x = 0;  // where the name stands
    int y = 0;
    int total = 0;  // the column the table shows, summed: soldiers, room, 知力 or 魅力
    int platoons = 0;
};

// The rows of the table on screen, top down; none when no table shows.
std::vector<ArmyRow> ArmyRows(const SeenScreen& screen);

}  // namespace zk
