/*
 * Checks how armies are created, filled, reduced and deleted in the army table, and how those
 * steps reach the generals, soldiers, territories and campaign of the same world. Creating an army
 * picks a free record by the side of its first leader, names it and normally puts it into a slot
 * of the current territory. Platoons are then added behind that leader or removed with the rest
 * moving up. An army left without platoons gives up its record and its slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world_fixture.h"

namespace zk::test {
namespace {

// Builds on WorldTest, whose world and makeGeneral are shared by the helpers and the tests.
class ArmyTableTest : public WorldTest {
protected:
    // An army of existing generals; the first leader decides the side.
    int army(const std::vector<int>& leaders) {
        // Generals that exist already are left alone, so a test can give a leader a name or side
        // of its own before it calls army.
        for (int g : leaders) {
            if (!world.generals.exists(g)) makeGeneral(g, kHuman, 1, "将" + std::to_string(g));
        }
        const int a = world.armies.create(leaders[0]);
        for (size_t p = 1; p < leaders.size(); ++p) world.armies.addPlatoon(a, leaders[p]);
        return a;
    }
    // Returned by value: the result is a snapshot and does not follow later changes to the army.
    std::array<int32_t, 3> leaders(int a) const { return world.armies.at(a).leaders; }
    std::array<int32_t, 7> slots(int t) const { return world.territories.at(t).armies; }
};

// Generals 5 and 100 count as the player's, 101 and 292 as the enemy's. The player's search runs
// up from 1 and the enemy's down from 71, so with 1 and 3 in use general 100 gets 2, and with 60
// to 71 in use general 101 gets 59. The result 0 means that no record was free.
TEST_F(ArmyTableTest, PlayerArmiesTakeTheLowestIndexAndEnemyArmiesTheHighest) {
    struct Case {
        const char* label;
        std::vector<int> taken;
        int general;
        int expected;
    };
    std::vector<int> all;
    for (int a = 1; a <= 71; ++a) all.push_back(a);
    const Case cases[] = {
        {"player, 1 to 3 in use", {1, 2, 3}, 5, 4},
        {"player, a gap", {1, 3}, 100, 2},
        {"enemy, 60 to 71 in use", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}, 101, 59},
        {"enemy, empty table", {}, 292, 71},
        {"no free record", all, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world.armies.reset();
        world.territories.reset();
        // A record counts as in use once its first leader is not 0, so this one field is enough to
        // occupy it.
        for (int a : c.taken) world.armies.find(a)->leaders[0] = 200;
        makeGeneral(c.general);
        EXPECT_EQ(world.armies.create(c.general), c.expected);
    }
}

// The suffix takes two bytes and is added whole or not at all, so a name is never cut in the
// middle of a character.
TEST_F(ArmyTableTest, ArmyNameTakesTheSuffixWhenItFits) {
    struct Case {
        std::string general;
        std::string army;
    };
    const Case cases[] = {
        {"Aアイウエオカ", "Aアイウエオカ隊"},  // 13 bytes: 15 with the suffix, 16 with the terminator
        {"アイウエオカキ", "アイウエオカキ"},  // 14 bytes: no room
        {"", "隊"},
    };
    for (const Case& c : cases) {
        makeGeneral(2, kHuman, 1, c.general);
        world.armies.reset();
        const int a = world.armies.create(2);
        EXPECT_EQ(std::string(world.armies.name(a)), c.army);
        EXPECT_EQ(world.armies.at(a).name[15], '\0');
    }
}

TEST_F(ArmyTableTest, CreateSetsTheStartingFormationAndPlacesTheArmy) {
    const int g = makeGeneral(2);
    // Slot 0 is occupied beforehand to show that the army goes into the first free slot, here slot
    // 1.
    world.territories.setArmyAt(1, 0, 40);
    const int a = world.armies.create(g);
    const Army& r = world.armies.at(a);
    EXPECT_EQ(r.leaders, (std::array<int32_t, 3>{g, 0, 0}));
    EXPECT_EQ(r.originalLeaders, (std::array<int32_t, 3>{g, 0, 0}));
    EXPECT_EQ((std::array<int, 4>{r.shape, r.armyPosition, r.generalPosition, r.soldiersTakePart}),
              (std::array<int, 4>{0, 1, 1, 0}));
    EXPECT_EQ(r.ready, 1);
    EXPECT_EQ(slots(1), (std::array<int32_t, 7>{40, a, 0, 0, 0, 0, 0}));
}

// During engagement phase 1 the new enemy army is noted as the campaign's intruder instead of
// being placed. With phase 0 and all seven slots taken, the army is still created, but no slot is
// overwritten for it.
TEST_F(ArmyTableTest, AnIntruderStandsInNoTerritoryAndAFullTerritoryTakesNoMore) {
    world.campaign.engagementPhase = 1;
    const int intruder = army({150});
    EXPECT_EQ(world.campaign.intruderArmy, intruder);
    EXPECT_EQ(slots(1), (std::array<int32_t, 7>{}));

    world.campaign.engagementPhase = 0;
    for (int slot = 0; slot < 7; ++slot) world.territories.setArmyAt(1, slot, 60 + slot);
    const int outside = army({151});
    EXPECT_NE(outside, 0);
    EXPECT_EQ(slots(1), (std::array<int32_t, 7>{60, 61, 62, 63, 64, 65, 66}));
}

TEST_F(ArmyTableTest, AddPlatoonFillsFreePositionsAndAFullArmyStays) {
    const int a = army({2, 3, 4});
    EXPECT_EQ(leaders(a), (std::array<int32_t, 3>{2, 3, 4}));
    EXPECT_EQ(world.armies.at(a).originalLeaders, (std::array<int32_t, 3>{2, 3, 4}));
    makeGeneral(5);
    world.armies.addPlatoon(a, 5);
    EXPECT_EQ(leaders(a), (std::array<int32_t, 3>{2, 3, 4}));

    // On an empty record, and on army 0 (none), addPlatoon raises a new army instead.
    struct Case {
        int record;
        int general;
        int raised;
    };
    // The cases build on each other in one table: army a holds record 1, so player general 6
    // raises 2 and general 8 raises 3, while enemy general 150 starts from 71. Record 30 itself
    // stays empty.
    for (const Case& c : {Case{30, 6, a + 1}, Case{0, 8, a + 2}, Case{0, 150, 71}}) {
        SCOPED_TRACE(c.general);
        makeGeneral(c.general);
        world.armies.addPlatoon(c.record, c.general);
        EXPECT_FALSE(world.armies.exists(30));
        EXPECT_EQ(world.armies.leaderAt(c.raised, 0), c.general);
    }
}

// Current and original leaders move up together, so positions stay filled from the front. Platoon
// 3 is outside the positions 0 to 2 and changes nothing.
TEST_F(ArmyTableTest, RemovePlatoonMovesTheRestUp) {
    struct Case {
        int platoon;
        std::array<int32_t, 3> after;
    };
    const Case cases[] = {{0, {9, 11, 0}}, {1, {7, 11, 0}}, {2, {7, 9, 0}}, {3, {7, 9, 11}}};
    for (const Case& c : cases) {
        world.armies.reset();
        const int a = army({7, 9, 11});
        world.armies.removePlatoon(a, c.platoon);
        EXPECT_EQ(leaders(a), c.after) << c.platoon;
        EXPECT_EQ(world.armies.at(a).originalLeaders, c.after) << c.platoon;
    }
}

// The army starts as 将7 with the suffix and takes the next leader's bare name, without a suffix.
TEST_F(ArmyTableTest, RemovingTheFirstPlatoonRenamesTheArmyAfterTheNext) {
    const int a = army({7, 9});
    world.armies.removePlatoon(a, 0);
    EXPECT_EQ(leaders(a), (std::array<int32_t, 3>{9, 0, 0}));
    EXPECT_EQ(std::string(world.armies.name(a)), "将9");

    // An army named exactly like its first leader keeps its name.
    makeGeneral(12, kHuman, 1, "アイウエオカキ");
    const int b = army({12, 13});
    world.armies.removePlatoon(b, 0);
    EXPECT_EQ(std::string(world.armies.name(b)), "アイウエオカキ");
}

// Dissolving an army this way empties its record and slot 3, but its general lives on, unlike with
// deleteArmy.
TEST_F(ArmyTableTest, RemovingTheLastPlatoonEmptiesItsTerritorySlot) {
    world.campaign.currentTerritory = 5;
    for (int slot = 0; slot < 3; ++slot) world.territories.setArmyAt(5, slot, 60 + slot);
    const int a = army({7});
    ASSERT_EQ(world.territories.armyAt(5, 3), a);
    world.armies.removePlatoon(a, 0);
    EXPECT_FALSE(world.armies.exists(a));
    EXPECT_EQ(world.armies.at(a), Army{});
    EXPECT_EQ(slots(5), (std::array<int32_t, 7>{60, 61, 62, 0, 0, 0, 0}));
    EXPECT_TRUE(world.generals.exists(7));
}

TEST_F(ArmyTableTest, DeleteClearsTheLeadersAndTheirSoldiers) {
    const int a = army({7, 9});
    world.soldiers.refill(7, 5);
    world.soldiers.refill(9, 5);
    // General 10 belongs to no army and is the control: he and his soldiers must outlast the
    // deletion.
    makeGeneral(10);
    world.soldiers.refill(10, 5);
    world.armies.deleteArmy(a);
    EXPECT_FALSE(world.armies.exists(a));
    EXPECT_FALSE(world.generals.exists(7));
    EXPECT_FALSE(world.generals.exists(9));
    EXPECT_EQ(world.soldiers.count(7), 0);
    EXPECT_TRUE(world.generals.exists(10));
    EXPECT_EQ(world.soldiers.count(10), 5);
}

// The lead values take the first leader in full and half of each other leader, rounded down.
// Intellect is 30 + 4 from the accessory, then 5 / 2 = 2 and 12 / 2 = 6, giving 42; charm is 8 +
// 20 / 2 + 3 / 2 = 19.
TEST_F(ArmyTableTest, Aggregates) {
    const int a = army({7, 9, 11});
    general(7).stats = {20, 10, 30, 8, 15, 10};
    general(9).stats = {11, 10, 5, 20, 15, 10};
    general(11).stats = {9, 10, 12, 3, 15, 10};
    general(9).level = 12;
    world.generals.equip(7, kAccessory, 188);  // 知力 +4
    world.soldiers.refill(7, 4);
    // General 9 gets no soldiers, so the total of 10 comes from 4 and 6.
    world.soldiers.refill(11, 6);

    EXPECT_EQ(world.armies.platoonCount(a), 3);
    EXPECT_EQ(world.armies.soldierTotal(a), 10);
    EXPECT_EQ(world.armies.highestLevel(a), 12);
    EXPECT_EQ(world.armies.highestIntellect(a), 34);
    EXPECT_EQ(world.armies.sumMight(a), 40);
    EXPECT_EQ(world.armies.sumMightPlus(a), 40 + 10 + 10);
    EXPECT_EQ(world.armies.leadIntellect(a), 34 + 2 + 6);
    EXPECT_EQ(world.armies.leadCharm(a), 8 + 10 + 1);

    EXPECT_TRUE(world.armies.allLeadersReady(a));
    world.generals.setReady(9, 0);
    EXPECT_FALSE(world.armies.allLeadersReady(a));
    // Record 70 is empty: an army without leaders counts as not ready.
    EXPECT_FALSE(world.armies.allLeadersReady(70));

    // With a single platoon nothing is added to the plain sum, while the three platoons above
    // gained 20.
    const int single = army({20});
    EXPECT_EQ(world.armies.sumMightPlus(single), world.armies.sumMight(single));
    EXPECT_EQ(world.armies.platoonCount(0), 0);
    EXPECT_EQ(world.armies.highestLevel(0), 0);
}

}  // namespace
}  // namespace zk::test
