/*
 * These tests pin what the player's commands in a territory cost and what they change. The cost
 * functions are checked on plain numbers. The other commands run on territory 1 of a freshly set
 * up first stage, where one army of three platoons does the work. Each command is checked for its
 * effect and for the ready flags of the leaders, since a general who worked has spent his turn.
 */
#include "strategy/territory_commands.h"

#include <gtest/gtest.h>

#include "strategy/organisation.h"
#include "strategy/stage_setup.h"
#include "strategy/strategy_fixture.h"

namespace zk {
namespace {

TEST(TerritoryCommandCosts, LevelsAndHires) {
    // Intellect 25 costs 15 a level, so 10 levels cost 150. Intellect 35 would cost 5 but is
    // lifted to 10, giving 100. Intellect -300 costs 340 a level, and 50 levels make 17000, cut to
    // 9999. An amount of 0 costs nothing.
    struct Case {
        int intellect;
        int amount;
        int cost;
    };
    // 40 - 知力 a level, never under 10 a level, never over 9999.
    for (const Case c : {Case{25, 10, 150}, Case{35, 10, 100}, Case{25, 0, 0}, Case{-300, 50, 9999}})
        EXPECT_EQ(LevelCommandCost(c.intellect, c.amount), c.cost) << c.intellect << " x " << c.amount;
    struct Hire {
        int level;
        int charm;
        int cost;
    };
    // At level 30, taking charm from 0 down to -100 raises the price only from 450 to 500.
    for (const Hire h : {Hire{1, 30, 100}, Hire{30, 0, 450}, Hire{30, -100, 500}})
        EXPECT_EQ(HireCost(h.level, h.charm), h.cost) << h.level << ", " << h.charm;
}

// Platoons 0, 1 and 2 of the army are led by generals 1, 2 and 3, so a platoon index is one less
// than its general's number.
class CommandRulesTest : public test::StrategyTest {
protected:
    CommandRulesTest() {
        createCommander();
        SetupStage(world, random, 1);
        // Read only after SetupStage, which is what places the commander's army on the map.
        army = world.territories.armyAt(1, 0);
        for (const int g : {2, 3}) {
            makeGeneral(g);
            world.armies.addPlatoon(army, g);
        }
    }
    // Leaves `room` free places in the platoon of general g.
    void leaveRoom(int g, int room) {
        // Filling up first makes the result independent of the earlier count. With 30 soldiers, a
        // capacity of 30 and room 5, the excess is 30 - 25 = 5, and that many are removed from the
        // back; empty places are passed over without being counted.
        world.soldiers.refill(g, kSoldierPlaces);
        const int excess = world.soldiers.count(g) - (world.capacity(g) - room);
        for (int i = kSoldierPlaces - 1, left = excess; i >= 0 && left > 0; --i)
            if (world.soldiers.hpAt(g, i) != 0) world.soldiers.setHp(g, i, 0), --left;
        world.soldiers.compact(g);
    }
    int army = 0;
};

TEST_F(CommandRulesTest, ConscriptsFillThePlatoonsInOrderAndOnlyTheFilledOnesWork) {
    leaveRoom(1, 5);
    leaveRoom(2, 10);
    leaveRoom(3, 10);
    // The flag true sets the whole army to work. With false, as in the next test, only the platoon
    // with the given index works.
    const Workers all{army, true, 0};
    ASSERT_EQ(ConscriptRoom(world, all), 25);
    // Platoon 0 takes the 5 it has room for, platoon 1 the remaining 7 and platoon 2 nothing,
    // which later leaves platoon 1 with 10 - 7 = 3 free places.
    EXPECT_EQ(ConscriptShares(world, all, 12), (Shares{5, 7, 0}));
    for (const int g : {1, 2, 3}) world.generals.setReady(g, 1);
    Conscript(world, random, all, 12);
    EXPECT_EQ(world.capacity(1) - world.soldiers.count(1), 0);
    EXPECT_EQ(world.capacity(2) - world.soldiers.count(2), 3);
    EXPECT_EQ(world.generals.at(1).ready, 0);
    EXPECT_EQ(world.generals.at(2).ready, 0);
    EXPECT_EQ(world.generals.at(3).ready, 1) << "platoon 2 received nobody and keeps its turn";
    EXPECT_EQ(world.campaign.conscriptCount, 12);
}

TEST_F(CommandRulesTest, RaisingALevelStopsAtItsCapAndCountsTheWork) {
    // The cap depends on the kind of territory, so the kind is fixed before the room of 50 - 45 =
    // 5 is checked.
    world.territories.find(1)->kind = kCity;
    world.territories.find(1)->defence = 45;
    const Workers platoon{army, false, 1};
    EXPECT_EQ(LevelRoom(world, 1, TerritoryLevel::kDefence), 5) << "a city's defence stops at 50";
    const int experience = world.generals.at(2).experience;
    RaiseLevel(world, random, 1, TerritoryLevel::kDefence, platoon, 5);
    EXPECT_EQ(world.territories.at(1).defence, 50);
    EXPECT_EQ(world.generals.at(2).experience, experience + 500);
    EXPECT_EQ(world.generals.at(2).ready, 0);
    EXPECT_EQ(world.generals.at(1).ready, 1) << "only the platoon worked";
    EXPECT_EQ(world.campaign.defendCount, 5);
}

TEST_F(CommandRulesTest, MovingTheOnlyPlatoonIntoItsOwnRowRaisesANewArmy) {
    const int g = 4;
    makeGeneral(g);
    const int single = world.armies.create(g);
    ASSERT_EQ(world.territories.armyAt(1, 1), single);
    // The second number is the army's slot and the third the platoon in it, so this picks general
    // 4. Taking him out empties his army, and row 1 is free again for the one that is raised.
    const PickedGeneral pick{false, 1, 0, 0};
    ASSERT_TRUE(MoveToArmy(world, 1, pick, 1, true));
    // The slot is read again because the new army need not have the old record number.
    const int raised = world.territories.armyAt(1, 1);
    EXPECT_EQ(world.armies.leaderAt(raised, 0), g);
    EXPECT_EQ(world.armies.platoonCount(raised), 1);
    EXPECT_EQ(world.generals.at(g).ready, 0);
    EXPECT_EQ(world.territories.armyAt(1, 2), 0);
}

TEST_F(CommandRulesTest, DismissingCarriesOffTheGeneralAndHisSoldiers) {
    // Slot 0, platoon 1 is general 2. General 3 then moves from platoon 2 to platoon 1, so the
    // leaders keep no gap.
    Dismiss(world, 1, PickedGeneral{false, 0, 1, 0});
    EXPECT_FALSE(world.generals.exists(2));
    EXPECT_EQ(world.soldiers.count(2), 0);
    EXPECT_EQ(world.armies.leaderAt(army, 1), 3) << "the later platoon moves up";
    EXPECT_EQ(world.campaign.dismissalCount, 1);
}

}  // namespace
}  // namespace zk
