#include "autoplay/army_rows.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zk {

std::vector<ArmyRow> ArmyRows(const SeenScreen& screen) {
    // The territory's armies, one a row: their names under the heading "部隊" down to the
    // standby list, their totals beside them, their platoons' leaders under the platoons'
    // headings.
    std::vector<ArmyRow> rows;
    const SeenText* heading = screen.text("部　隊");
    if (heading == nullptr) return rows;
    const SeenText* standby = screen.text("待機");
    std::vector<int> platoonX;
    for (const char* platoon : {"第１小隊", "第２小隊", "第３小隊"})
        if (const SeenText* column = screen.textOnRow(*heading, platoon)) platoonX.push_back(column->x);
    const int totalRight = platoonX.empty() ? std::numeric_limits<int>::max() : platoonX.front() - 1;
    for (const SeenText& name : screen.texts) {
        if (name.x != heading->x || name.y <= heading->y || (standby != nullptr && name.y >= standby->y)) continue;
        ArmyRow row;
        row.name = name.text;
        row.x = name.x;
        row.y = name.y;
        row.total = screen.numberOn(name.y, name.x + 1, totalRight, 0);
        for (int x : platoonX)
            if (screen.textAt(x, name.y) != nullptr) ++row.platoons;
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || b.y != name.y) continue;
            if (b.x == name.x)
                row.button = &b;
            else if (row.platoon == nullptr && std::find(platoonX.begin(), platoonX.end(), b.x) != platoonX.end())
                row.platoon = &b;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zk
