// Setting the armies out on the field from the four formation settings of their records.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "core/random.h"
#include "world/world.h"

namespace zk {
namespace {

inline constexpr int kGridColumns = 13;
inline constexpr int kGridRows = 27;  // row r stands for the row line (r + 3) x 15
inline constexpr int kCentreRow = 14;

// The rows of the generals of platoons 0, 1, 2 by shape.
constexpr int kGeneralRows[3][kGeneralSlots] = {{14, 11, 17}, {14, 5, 23}, {14, 11, 17}};

// A band of rows one soldier pass fills: centre + j, then centre - j, for j = 0..last.
struct Band {
    int centre;
    int last;
};

class DeploymentGrid {
public:
    explicit DeploymentGrid(int side) : side_(side) {}

    void clear() { cells_ = {}; }

    // Columns from the front backwards.
    int frontColumn() const { return side_ == 0 ? 0 : 12; }
    int backColumn(bool general) const { return side_ == 0 ? (general ? 10 : 12) : 2; }
    int behind() const { return side_ == 0 ? 1 : -1; }

    bool canPlace(const BattleUnit& u, int k, int r) const {
        return u.hp > 0 && !cells_[k][r] && (u.size != 3 || !cells_[k][r - 1]);
    }

    // Side 1 counts x from the right edge until the end of its deployment.
    void place(BattleUnit& u, int k, int r) const {
        u.x = side_ == 0 ? 380 + 20 * k : 260 - 20 * (12 - k);
        u.y = (r + 3) * kRowHeight;
    }

    // Marks every column in front of k, k itself and the columns the figure's width covers
    // behind it, so that no later figure stands ahead of an earlier one in the row.
    void mark(const BattleUnit& u, int k, int r, bool wide) {
        const int extra = u.size == 3 ? 2 : (u.size == 2 || wide ? 1 : 0);
        for (int row : {r, r - 1}) {
            if (row == r - 1 && u.size != 3) break;
            for (int c = 0; c < kGridColumns; ++c) {
                const int depth = (c - k) * behind();  // < 0 in front, 0..extra the figure
                if (depth <= extra) cells_[c][row] = true;
            }
        }
    }

    void markColumns(int count) {
        for (int i = 0; i < count; ++i) {
            for (bool& cell : cells_[frontColumn() + i * behind()]) cell = true;
        }
    }

private:
    int side_;
    std::array<std::array<bool, kGridRows>, kGridColumns> cells_{};
};

// One pass over the side's soldier slots from `first`: the soldier in hand moves on only when
// placed, so the pass ends at the first slot that is empty, belongs to another platoon or
// finds no cell.
void SoldierPass(BattleSide& side, DeploymentGrid& grid, int first, int leader, Band band, bool wide) {
    int slot = first;
    const int back = grid.backColumn(false);
    for (int k = grid.frontColumn();; k += grid.behind()) {
        for (int j = 0; j <= band.last; ++j) {
            for (int r : {band.centre + j, band.centre - j}) {
                if (slot >= kBattleSlots) return;
                BattleUnit& u = side.units[slot];
                if (leader != 0 && u.leader != leader) continue;
                if (!grid.canPlace(u, k, r)) continue;
                grid.place(u, k, r);
                grid.mark(u, k, r, wide);
                ++slot;
            }
        }
        if (k == back) return;
    }
}

void PlaceGenerals(BattleSide& side, const DeploymentGrid& grid, int shape) {
    for (int p = 0; p < kGeneralSlots; ++p) {
        BattleUnit& g = side.units[p];
        const int r = kGeneralRows[shape][p];
        for (int k = grid.frontColumn();; k += grid.behind()) {
            if (grid.canPlace(g, k, r)) {
                grid.place(g, k, r);
                break;
            }
            if (k == grid.backColumn(true)) break;
        }
    }
}

// The soldier class of platoon p: the size of its first soldier, 0 if it has none.
int SoldierClass(const BattleSide& side, int p) {
    for (int i = kFirstSoldierSlot; i < kBattleSlots; ++i) {
        if (side.leaders[p] != 0 && side.units[i].leader == side.leaders[p]) return side.units[i].size;
    }
    return 0;
}

void PlaceSoldiersByShape(BattleSide& side, DeploymentGrid& grid, int shape) {
    switch (shape) {
    case kShapeWings: {
        constexpr Band kWings[kGeneralSlots] = {{14, 4}, {5, 3}, {23, 3}};
        for (int p = 0; p < kGeneralSlots; ++p) {
            const int leader = side.leaders[p];
            if (leader == 0) continue;
            int first = kFirstSoldierSlot;
            while (first < kBattleSlots && side.units[first].leader != leader) ++first;
            SoldierPass(side, grid, first, leader, kWings[p], true);
        }
        break;
    }
    case kShapeMassed: {
        int widest = 1;
        for (int p = 0; p < kGeneralSlots; ++p) widest = std::max(widest, SoldierClass(side, p));
        const int rows = widest == 3 ? 10 : (widest == 2 ? 8 : 6);
        SoldierPass(side, grid, kFirstSoldierSlot, 0, {kCentreRow, rows - 1}, false);
        break;
    }
    default: SoldierPass(side, grid, kFirstSoldierSlot, 0, {kCentreRow, 12}, true); break;
    }
}

// 部隊位置 後方: the army moves back as one until its rearmost figure reaches the rear edge.
void ShiftToRear(BattleSide& side, int s) {
    auto onField = [&](const BattleUnit& u) { return u.hp > 0 && u.x != kOffFieldX[s]; };
    auto reachesEdge = [&](const BattleUnit& u) {
        return s == 0 ? u.x + u.width() > kFieldWidth - 1 : u.x <= u.width();
    };
    if (std::none_of(side.units.begin(), side.units.end(), onField)) return;
    while (std::none_of(side.units.begin(), side.units.end(),
                        [&](const BattleUnit& u) { return onField(u) && reachesEdge(u); })) {
        for (BattleUnit& u : side.units) {
            if (onField(u)) u.x += s == 0 ? 20 : -20;
        }
    }
}

}  // namespace

void Battle::deployPlayer() {
    const Army& army = world_.armies.at(side(0).army);
    BattleSide& own = side(0);
    DeploymentGrid grid(0);
    const int shape = std::min<int>(army.shape, kShapeMassed);
    if (army.generalPosition == 0) {
        PlaceGenerals(own, grid, shape);
        grid.markColumns(3);  // the soldiers start three columns behind their generals
    }
    PlaceSoldiersByShape(own, grid, shape);
    if (army.generalPosition != 0) PlaceGenerals(own, grid, shape);
    if (army.soldiersTakePart == 1) {
        for (int i = kFirstSoldierSlot; i < kBattleSlots; ++i) {
            if (own.units[i].alive()) own.units[i].x = kOffFieldX[0];
        }
        grid.clear();
        PlaceGenerals(own, grid, shape);
    }
    if (army.armyPosition == 1) ShiftToRear(own, 0);
}

void Battle::deployEnemy(bool choose) {
    Army* army = world_.armies.find(side(1).army);
    if (army == nullptr) return;
    if (choose) {
        army->shape = static_cast<uint8_t>(RandomInRange(random_, 0, 2));
        army->armyPosition = static_cast<uint8_t>(RandomInRange(random_, 0, 1));
    }
    BattleSide& enemy = side(1);
    DeploymentGrid grid(1);
    const int shape = std::min<int>(army->shape, kShapeMassed);
    // The enemy always fights with its soldiers and keeps its generals behind them.
    PlaceSoldiersByShape(enemy, grid, shape);
    PlaceGenerals(enemy, grid, shape);
    if (army->armyPosition == 1) ShiftToRear(enemy, 1);
    for (BattleUnit& u : enemy.units) {
        if (u.alive() && u.x != kOffFieldX[1]) u.x -= u.width();
    }
}

void Battle::changeFormation(FormationSetting setting, int value) {
    Army* army = world_.armies.find(side(0).army);
    if (army == nullptr || !state_.formationPhase) return;
    const int limit = setting == FormationSetting::kShape ? kShapeMassed : 1;
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, limit));
    switch (setting) {
    case FormationSetting::kShape: army->shape = v; break;
    case FormationSetting::kArmyPosition: army->armyPosition = v; break;
    case FormationSetting::kGeneralPosition: army->generalPosition = v; break;
    case FormationSetting::kSoldiersTakePart: army->soldiersTakePart = v; break;
    }
    deployPlayer();
}

int Battle::formation(int s, FormationSetting setting) const {
    const Army& army = world_.armies.at(side(s).army);
    switch (setting) {
    case FormationSetting::kShape: return army.shape;
    case FormationSetting::kArmyPosition: return army.armyPosition;
    case FormationSetting::kGeneralPosition: return army.generalPosition;
    case FormationSetting::kSoldiersTakePart: return army.soldiersTakePart;
    }
    return 0;
}

bool Battle::playerDecidesLast() const {
    return world_.armies.highestIntellect(side(0).army) > world_.armies.highestIntellect(side(1).army);
}

void Battle::confirmFormation() {
    if (!state_.formationPhase) return;
    if (!playerDecidesLast()) deployEnemy(true);
    state_.formationPhase = false;
    state_.menuOpen = true;
}

}  // namespace zk
