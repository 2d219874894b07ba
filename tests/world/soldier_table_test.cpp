/*
 * Exercises a table that holds each general's soldiers as a row of HP values, where 0 HP is an
 * empty place. Tests begin with platoon(), which gives one general a capacity and a known row,
 * then call a table method and read the places back through hpAt() or occupied(). Limits come from
 * the general, not the table: his command stat bounds refill(), and soldierFigures() at his
 * present level bounds the HP.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world_fixture.h"

namespace zk::test {
namespace {

class SoldierTableTest : public WorldTest {
protected:
    // A general who can lead `capacity` soldiers, with soldiers of 1 HP in the given places.
    int platoon(int capacity, const std::vector<int>& places) {
        // The same record, general 2, serves every call, so the row is cleared first; otherwise
        // soldiers of the previous case in a loop would still stand there.
        const int g = makeGeneral(2);
        world.soldiers.clearRow(g);
        general(g).stats[kCommand] = static_cast<uint8_t>(capacity);
        for (int i : places) world.soldiers.setHp(g, i, 1);
        return g;
    }
    std::vector<int> occupied(int g) const {
        std::vector<int> places;
        for (int i = 0; i < kSoldierPlaces; ++i) {
            if (world.soldiers.hpAt(g, i) != 0) places.push_back(i);
        }
        return places;
    }
    // Both ends are included: Range(0, 9) is ten places. A first above last gives an empty list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) v.push_back(i);
        return v;
    }
};

TEST_F(SoldierTableTest, RefillAddsUpToTheCountAndTheCapacity) {
    struct Case {
        const char* label;
        int capacity;
        std::vector<int> before;
        int n;
        int added;
        std::vector<int> after;
    };
    // A positive count fills empty places from the front until the count or the capacity is
    // reached: 28 soldiers at capacity 30 take 2 of the 5 offered. A count of 0 is a separate
    // operation that empties the places from the capacity up, so {0, 12, 29} at capacity 10 keeps
    // only place 0, although three soldiers are fewer than ten.
    const Case cases[] = {
        {"two places short of the capacity", 30, Range(0, 27), 5, 2, Range(0, 29)},
        {"gaps are filled from the front", 4, {0, 2}, 10, 2, {0, 1, 2, 3}},
        {"the count stops first", 30, {}, 3, 3, {0, 1, 2}},
        {"already at capacity", 10, Range(0, 9), 5, 0, Range(0, 9)},
        {"over capacity adds nobody", 5, Range(10, 19), 5, 0, Range(10, 19)},
        {"no command, no soldiers", 0, {}, 5, 0, {}},
        {"zero trims the soldiers beyond the capacity", 10, Range(0, 14), 0, 0, Range(0, 9)},
        {"zero trims by place, not by count", 10, {0, 12, 29}, 0, 0, {0}},
        {"a capacity of 30 or more trims nobody", 40, Range(0, 29), 0, 0, Range(0, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int g = platoon(c.capacity, c.before);
        EXPECT_EQ(world.soldiers.refill(g, c.n), c.added);
        EXPECT_EQ(occupied(g), c.after);
    }
}

TEST_F(SoldierTableTest, NewSoldiersComeAtFullHp) {
    const int g = platoon(15, {0});
    // Place 0 is taken, so the two recruits go to places 1 and 2. The wounded soldier must stay at
    // 1 HP, because a refill adds soldiers and heals nobody.
    world.soldiers.refill(g, 2);
    EXPECT_EQ(world.soldiers.hpAt(g, 0), 1);
    EXPECT_EQ(world.soldiers.hpAt(g, 1), world.soldierFigures(g).maxHp);
    EXPECT_EQ(world.soldiers.hpAt(g, 2), world.soldierFigures(g).maxHp);
}

TEST_F(SoldierTableTest, AddHpKeepsTheSoldierWithinZeroAndTheMaximum) {
    const int g = platoon(15, {});
    const int max = world.soldierFigures(g).maxHp;
    struct Case {
        int hp;
        int delta;
        int result;
    };
    // The last case guards the empty place: 0 + 30 stays 0, so healing can't create a soldier.
    // Only setHp() and refill() do that here.
    const Case cases[] = {{20, -50, 0}, {20, -20, 0}, {20, 5, 25}, {20, 500, max}, {max, 0, max}, {0, 30, 0}};
    for (const Case& c : cases) {
        world.soldiers.setHp(g, 3, c.hp);
        world.soldiers.addHp(g, 3, c.delta);
        EXPECT_EQ(world.soldiers.hpAt(g, 3), c.result) << c.hp << " + " << c.delta;
    }
    // A delta of 0 only cuts down: a soldier above a lowered maximum comes back to it.
    general(g).level = 20;
    // setHp() cuts to the maximum at the present level, hence the raised level before this call.
    // At level 1 the place would already be at max, leaving addHp() nothing to cut.
    world.soldiers.setHp(g, 4, 200);
    general(g).level = 1;
    world.soldiers.addHp(g, 4, 0);
    EXPECT_EQ(world.soldiers.hpAt(g, 4), max);
}

TEST_F(SoldierTableTest, SetHpCreatesOrRemovesASoldier) {
    const int g = platoon(15, {});
    world.soldiers.setHp(g, 7, 999);
    EXPECT_EQ(world.soldiers.hpAt(g, 7), world.soldierFigures(g).maxHp);
    // A negative value ends at 0, which is the same as removing the soldier.
    world.soldiers.setHp(g, 7, -5);
    EXPECT_EQ(world.soldiers.hpAt(g, 7), 0);
}

TEST_F(SoldierTableTest, CompactKeepsTheOrderOfTheSoldiers) {
    const int g = platoon(30, {});
    // The HP values differ so that each soldier can be recognised after moving. Place 29 is the
    // last one in the row, which a loop ending too early would leave behind.
    const std::vector<std::pair<int, int>> soldiers = {{1, 11}, {4, 14}, {5, 15}, {29, 29}};
    for (const auto& [place, hp] : soldiers) world.soldiers.setHp(g, place, hp);
    world.soldiers.compact(g);
    EXPECT_EQ(occupied(g), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(world.soldiers.hpAt(g, 0), 11);
    EXPECT_EQ(world.soldiers.hpAt(g, 1), 14);
    EXPECT_EQ(world.soldiers.hpAt(g, 2), 15);
    EXPECT_EQ(world.soldiers.hpAt(g, 3), 29);
}

TEST_F(SoldierTableTest, UnitCostIsATenthOfEachItemsPrice) {
    const int g = platoon(10, {});
    EXPECT_EQ(world.soldiers.unitCost(g), 0);
    world.soldiers.setItem(g, kRightHand, 41);   // 40
    world.soldiers.setItem(g, kBody, 141);       // 40
    world.soldiers.setItem(g, kAccessory, 191);  // 10
    world.soldiers.setItem(g, kMount, 205);      // 150
    EXPECT_EQ(world.soldiers.unitCost(g), 4 + 4 + 1 + 15);
    EXPECT_EQ(world.soldiers.itemAt(g, kMount), 205);
}

TEST_F(SoldierTableTest, PlacesAndRowsOutsideTheTableReadEmptyAndIgnoreWrites) {
    const int g = platoon(10, Range(0, 9));
    EXPECT_EQ(world.soldiers.hpAt(g, 30), 0);
    EXPECT_EQ(world.soldiers.hpAt(g, -1), 0);
    world.soldiers.setHp(g, 30, 5);
    world.soldiers.addHp(g, -1, 5);
    // Row numbers below, at and above the limits: generals count from 1, so 0 is outside as well.
    for (int bad : {0, -3, 293}) {
        world.soldiers.setHp(bad, 0, 5);
        world.soldiers.refill(bad, 5);
        world.soldiers.setItem(bad, kBody, 141);
        EXPECT_EQ(world.soldiers.count(bad), 0);
        EXPECT_EQ(world.soldiers.row(bad), SoldierRow{});
    }
    world.soldiers.clearRow(g);
    EXPECT_EQ(world.soldiers.count(g), 0);
}

}  // namespace
}  // namespace zk::test
