/*
 * Drives the turn's pass over the territories step by step and checks where it stops, what it pays
 * and heals, and when rebels appear. AdvanceTerritory reports that an enemy army acts, and the
 * tests then spend that army with StandArmy before the next step. The pass runs up to territory
 * 10, ends the turn there and comes round to territory 1. The fixture starts with rebellions ruled
 * out, so a test that needs one to break out during the pass lowers the defence and raises the
 * chance itself.
 */
#include "strategy/turn_flow.h"

#include <gtest/gtest.h>

#include "strategy/stage_setup.h"
#include "strategy/strategy_fixture.h"

namespace zk {
namespace {

// The acting army of the current enemy territory spends its turn standing, so that the pass
// moves on as it would after any action.
void StandArmy(World& world, int slot) {
    // Works on the current territory, so that has to be set first. Slots and platoon places are
    // not checked for being filled, and callers do pass slots without an army.
    const int a = world.territories.armyAt(world.campaign.currentTerritory, slot);
    for (int p = 0; p < kPlatoonsPerArmy; ++p) world.generals.setReady(world.armies.leaderAt(a, p), 0);
}

// Stage 1 as a new game starts it: the commander's army in territory 1, enemies elsewhere.
class TurnFlowTest : public test::StrategyTest {
protected:
    TurnFlowTest() {
        createCommander();
        SetupStage(world, random, 1);
        // Keep rebellions out unless a case asks for one.
        for (int t = 1; t <= kTerritoriesPerStage; ++t) world.territories.find(t)->defence = 50;
        // Defence 50 is certain to keep a city quiet, while the castle case below uses 100; fixing
        // the kind makes 50 enough here.
        world.territories.find(1)->kind = kCity;
    }

    Territory& territory(int t) { return *world.territories.find(t); }

    // The pass at territory 10 with every army there spent, so the next step ends the turn.
    void standAtLastTerritory() {
        world.campaign.currentTerritory = 10;
        world.campaign.commandPhase = 0;
        for (int slot = 0; slot < kArmySlots; ++slot) StandArmy(world, slot);
    }

    // Lets every enemy army stand, until the pass stops at the player or a turn has gone by.
    TurnStep runPass() {
        // The limit of 200 steps ends the loop if the pass never stops. The kPassedThrough
        // returned then is a value the return inside the loop cannot give, so a caller can tell
        // the two apart.
        for (int i = 0; i < 200; ++i) {
            const TurnStep step = AdvanceTerritory(world, random);
            if (step == TurnStep::kEnemyArmyActs)
                StandArmy(world, world.campaign.engagedArmySlot);
            else if (step != TurnStep::kEnemyTerritory && step != TurnStep::kPassedThrough)
                return step;
        }
        return TurnStep::kPassedThrough;
    }
};

TEST_F(TurnFlowTest, PlayerTerritoryWithArmiesStopsThePassAndPaysItsDevelopment) {
    standAtLastTerritory();
    territory(1).development = 37;
    const int before = world.funds.get();
    // This step also ends the turn, so a gain of exactly 37 means that the share of past income
    // came to nothing.
    EXPECT_EQ(AdvanceTerritory(world, random), TurnStep::kPlayerCommands);
    EXPECT_EQ(world.campaign.currentTerritory, 1);
    EXPECT_EQ(world.campaign.commandPhase, 1);
    EXPECT_EQ(world.funds.get(), before + 37);
}

TEST_F(TurnFlowTest, EachEnemyArmyActsOnceInSlotOrderBeforeThePassMovesOn) {
    world.campaign.currentTerritory = 2;
    ASSERT_EQ(territory(2).owner != 0, true);
    std::vector<int> acted;
    for (int i = 0; i < 10; ++i) {
        // The call that breaks the loop is also the one that moves the pass on to territory 3.
        if (AdvanceTerritory(world, random) != TurnStep::kEnemyArmyActs) break;
        acted.push_back(world.campaign.engagedArmySlot);
        StandArmy(world, world.campaign.engagedArmySlot);
    }
    std::vector<int> expected;
    for (int slot = 0; slot < static_cast<int>(armiesIn(2).size()); ++slot) expected.push_back(slot);
    EXPECT_EQ(acted, expected);
    EXPECT_EQ(world.campaign.currentTerritory, 3);
    EXPECT_EQ(world.campaign.engagedArmySlot, -1);
}

TEST_F(TurnFlowTest, NextTerritoryEndsTheOrdersOfEveryLeaderThere) {
    world.campaign.commandPhase = 1;
    const int commanderArmy = armiesIn(1).front();
    EndTerritoryOrders(world);
    EXPECT_EQ(world.campaign.commandPhase, 0);
    for (const int g : leadersOf(commanderArmy)) EXPECT_EQ(world.generals.at(g).ready, 0);
    // With the orders at territory 1 ended, the pass leaves it, goes through 2 to 10 and ends the
    // turn, which makes the leaders ready again.
    EXPECT_EQ(runPass(), TurnStep::kPlayerCommands) << "the pass comes round to territory 1 again";
    EXPECT_EQ(world.campaign.turn, 2);
    for (const int g : leadersOf(commanderArmy)) EXPECT_EQ(world.generals.at(g).ready, 1);
}

TEST_F(TurnFlowTest, EndOfTurnPaysAFifthOfPastIncomeAndHealsByResearch) {
    world.campaign.turn = 4;
    world.campaign.totalTurns = 9999;
    // A fifth of 504 is 100 with the remainder dropped. Research 7 is the amount healed: the
    // commander goes from 10 below his maximum to 3 below, the first soldier from 1 to 8, and mp,
    // only 2 short, stops at its maximum.
    world.campaign.pastDevelopmentIncome = 504;
    territory(1).research = 7;
    const int g = 1;
    General& commander = general(g);
    commander.hp = static_cast<uint8_t>(commander.maxHp - 10);
    // The field is one unsigned byte, so taking 2 from a smaller maximum would wrap round to a
    // large number; 0 is used instead.
    commander.mp = static_cast<uint8_t>(commander.maxMp > 2 ? commander.maxMp - 2 : 0);
    commander.ready = 0;
    world.soldiers.setHp(g, 0, 1);
    world.soldiers.setHp(g, 1, 0);  // fallen
    const int fullSoldier = world.soldiers.hpAt(g, 2);
    const int enemy = world.territories.armyAt(2, 0);
    world.armies.setReady(enemy, 0);
    const int before = world.funds.get();

    EndTurn(world);

    EXPECT_EQ(world.campaign.turn, 5);
    EXPECT_EQ(world.campaign.totalTurns, 9999) << "the counters stop at 9999";
    EXPECT_EQ(world.campaign.currentTerritory, 1);
    EXPECT_EQ(world.funds.get(), before + 100);
    EXPECT_EQ(commander.hp, commander.maxHp - 3);
    EXPECT_EQ(commander.mp, commander.maxMp) << "limited to the maximum";
    EXPECT_EQ(commander.ready, 1);
    EXPECT_EQ(world.soldiers.hpAt(g, 0), 8);
    EXPECT_EQ(world.soldiers.hpAt(g, 1), 0) << "a fallen soldier does not rise";
    EXPECT_EQ(world.soldiers.hpAt(g, 2), fullSoldier);
    EXPECT_EQ(world.armies.at(enemy).ready, 1) << "the enemy recovers too";
}

struct RebellionCase {
    const char* what;
    uint8_t kind;
    int defence;
    int chance;
    bool always;  // true: rebels on every roll; false: never
};

TEST_F(TurnFlowTest, RebellionRollAtItsCertainEnds) {
    const RebellionCase cases[] = {
        {"city at its defence cap", kCity, 50, 0, false},
        {"castle at 100", kCastle, 100, 0, false},
        {"undefended city, full plunder", kCity, 0, 10000, true},
        {"undefended facility, full plunder", kMilitaryFacility, 0, 10000, true},
        {"castle at 0, full plunder", kCastle, 0, 10000, true},
    };
    for (const RebellionCase& c : cases) {
        territory(3).kind = c.kind;
        territory(3).defence = static_cast<int8_t>(c.defence);
        world.campaign.rebellionChance = c.chance;
        for (int roll = 0; roll < 30; ++roll) {
            // Spreads thirty different readings over the millisecond range: rolls 0, 1 and 27 give
            // 0, 37 and 999, and roll 28 wraps to 36. The answer must be the same for all of them.
            clock.millisecond = roll * 37 % 1000;
            EXPECT_EQ(RebellionBreaksOut(world, random, 3), c.always) << c.what << ", roll " << roll;
        }
    }
}

TEST_F(TurnFlowTest, RebellionRaisesRebelsInTheHighestFreeArmyRecord) {
    world.campaign.currentTerritory = 1;
    world.campaign.commandPhase = 1;
    ASSERT_TRUE(RaiseRebellion(world, random));
    EXPECT_EQ(world.campaign.engagementPhase, 1);
    EXPECT_EQ(world.campaign.battleTerritory, 1);
    const int rebels = world.campaign.intruderArmy;
    EXPECT_TRUE(world.armies.exists(rebels));
    // If every record above the rebels' is taken, theirs was the highest free one.
    for (int a = rebels + 1; a < kArmyCount; ++a) EXPECT_TRUE(world.armies.exists(a)) << a;
    EXPECT_EQ(armiesIn(1).size(), 1u) << "the rebels stand in no territory";
}

TEST_F(TurnFlowTest, NoRebellionWhenEveryArmyRecordIsInUse) {
    for (int a = 1; a < kArmyCount; ++a)
        if (!world.armies.exists(a)) world.armies.find(a)->leaders[0] = 292;
    world.campaign.currentTerritory = 1;
    world.campaign.rebellionChance = 10000;
    territory(1).defence = 0;
    // Taken once the spare records are filled. The pass below makes the leaders at territory 10
    // unready, but the end of the turn readies them again, so the generals can still compare
    // equal.
    const std::string armies = test::BlockOf(world.armies);
    const std::string generals = test::BlockOf(world.generals);

    EXPECT_FALSE(RaiseRebellion(world, random));
    standAtLastTerritory();
    EXPECT_EQ(AdvanceTerritory(world, random), TurnStep::kPlayerCommands);

    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.campaign.intruderArmy, 0);
    EXPECT_EQ(test::BlockOf(world.armies), armies);
    EXPECT_EQ(test::BlockOf(world.generals), generals);
}

TEST_F(TurnFlowTest, RebellionInAnEmptyTerritoryStartsTheEngagementWithoutOrders) {
    // Empties only the slots; the commander's army keeps its record.
    territory(1).armies = {};
    standAtLastTerritory();
    world.campaign.rebellionChance = 10000;
    territory(1).defence = 0;
    EXPECT_EQ(AdvanceTerritory(world, random), TurnStep::kRebellion);
    EXPECT_EQ(world.campaign.commandPhase, 0);
    EXPECT_EQ(world.campaign.engagementPhase, 1);
}

TEST_F(TurnFlowTest, LosingTheCommanderEndsTheGame) {
    world.campaign.engagementPhase = 1;
    FinishEngagement(world);
    EXPECT_EQ(world.campaign.engagementPhase, 0);
    EXPECT_EQ(world.campaign.gameOver, 0);

    // The first call set the phase back to 0, so an engagement is opened again before the
    // commander's army is deleted.
    world.campaign.engagementPhase = 1;
    world.armies.deleteArmy(armiesIn(1).front());
    FinishEngagement(world);
    EXPECT_EQ(world.campaign.gameOver, 1);
}

}  // namespace
}  // namespace zk
