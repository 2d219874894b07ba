/*
 * Tests the territory table: levels and their caps, stock lists, the seven army slots and what
 * happens when a territory is conquered. A conquest is driven by shared campaign state, so those
 * tests first set currentTerritory, where the winner stands, and battleTerritory, the one fought
 * over, and then call conquer with the winner's slot. It reaches beyond the territories: losing
 * armies and their generals disappear, and the campaign's tally and phase may change. Owner 0 is
 * the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/record_text.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

class TerritoryTableTest : public WorldTest {
protected:
    // Only for t from 1 to 10; find returns null for other indices, which must not be
    // dereferenced.
    Territory& territory(int t) { return *world.territories.find(t); }
    std::array<int32_t, 7> slots(int t) const { return world.territories.at(t).armies; }

    // An army of `platoons` fresh generals of the race, standing in territory t.
    int armyIn(int t, int firstGeneral, int platoons, int race = kHuman) {
        // Has to come before create, which puts the new army into the current territory. The value
        // stays set afterwards, so tests that conquer set it again.
        world.campaign.currentTerritory = t;
        for (int p = 0; p < platoons; ++p) makeGeneral(firstGeneral + p, race);
        const int a = world.armies.create(firstGeneral);
        // The first general already leads the army from create, so only the rest are added. An
        // army has three leader places, which limits platoons to 3.
        for (int p = 1; p < platoons; ++p) world.armies.addPlatoon(a, firstGeneral + p);
        return a;
    }
};

TEST_F(TerritoryTableTest, LevelsRiseToTheirCapAndFallToZero) {
    struct Case {
        const char* label;
        uint8_t kind;
        TerritoryLevel level;
        int start;
        int delta;
        int result;
    };
    // A level's cap is 100 where it matches the kind of territory and 50 elsewhere. City defence
    // going 40 + 30 ends at 50, not 70. Two cases also reach sums of 199 and 149, more than the
    // signed byte of the field can hold, so the limit must be applied before the result is stored.
    const Case cases[] = {
        {"castle defence", kCastle, TerritoryLevel::kDefence, 90, 30, 100},
        {"city defence", kCity, TerritoryLevel::kDefence, 40, 30, 50},
        {"falling below zero", kCastle, TerritoryLevel::kDefence, 20, -30, 0},
        {"a zero delta", kCity, TerritoryLevel::kResearch, 20, 0, 20},
        {"city development", kCity, TerritoryLevel::kDevelopment, 95, 10, 100},
        {"castle development", kCastle, TerritoryLevel::kDevelopment, 45, 3, 48},
        {"facility research", kMilitaryFacility, TerritoryLevel::kResearch, 99, 100, 100},
        {"facility development", kMilitaryFacility, TerritoryLevel::kDevelopment, 49, 100, 50},
        {"a rise never lifts past the cap", kCity, TerritoryLevel::kDefence, 50, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        territory(4).kind = c.kind;
        // All three levels get the same start, so what the fields held from the previous case
        // cannot influence the result.
        territory(4).development = territory(4).defence = territory(4).research = static_cast<int8_t>(c.start);
        world.territories.addLevel(4, c.level, c.delta);
        EXPECT_EQ(world.territories.level(4, c.level), c.result);
    }
}

TEST_F(TerritoryTableTest, LevelCapsByKind) {
    // Expected caps in the order development, defence, research. Kind 0 favours none of them.
    const std::pair<uint8_t, std::array<int, 3>> caps[] = {
        {kCity, {100, 50, 50}}, {kCastle, {50, 100, 50}}, {kMilitaryFacility, {50, 50, 100}}, {0, {50, 50, 50}}};
    for (const auto& [kind, expected] : caps) {
        territory(2).kind = kind;
        EXPECT_EQ(world.territories.levelCap(2, TerritoryLevel::kDevelopment), expected[0]);
        EXPECT_EQ(world.territories.levelCap(2, TerritoryLevel::kDefence), expected[1]);
        EXPECT_EQ(world.territories.levelCap(2, TerritoryLevel::kResearch), expected[2]);
    }
}

TEST_F(TerritoryTableTest, CompactArmiesClosesGapsInOrder) {
    // Only the slot numbers count here; no such armies need to exist.
    territory(3).armies = {0, 5, 0, 7, 0, 0, 9};
    world.territories.compactArmies(3);
    EXPECT_EQ(slots(3), (std::array<int32_t, 7>{5, 7, 9, 0, 0, 0, 0}));
}

TEST_F(TerritoryTableTest, StockListsAppendAtTheFirstEmptyEntry) {
    world.territories.appendStock(6, StockList::kWeapon, 21);
    world.territories.appendStock(6, StockList::kWeapon, 22);
    world.territories.appendStock(6, StockList::kMount, 201);
    EXPECT_EQ(world.territories.stockAt(6, StockList::kWeapon, 0), 21);
    EXPECT_EQ(world.territories.stockAt(6, StockList::kWeapon, 1), 22);
    EXPECT_EQ(world.territories.stockAt(6, StockList::kMount, 0), 201);
    EXPECT_EQ(world.territories.stockAt(6, StockList::kArmour, 0), 0);

    // With no 0 left the list is full, and the new item is dropped. The whole territory is
    // compared, so an entry written past the end into another field would show.
    territory(6).itemStock.fill(1);
    const Territory before = territory(6);
    world.territories.appendStock(6, StockList::kItem, 7);
    EXPECT_EQ(territory(6), before);
    // Index 45 is just past the list: inside it every entry is 1.
    EXPECT_EQ(world.territories.stockAt(6, StockList::kItem, 45), 0);
}

TEST_F(TerritoryTableTest, PlayerConquestTalliesThePlatoonsItSweepsAway) {
    territory(1).owner = 0;
    territory(2).owner = 3;
    const int defenderA = armyIn(2, 150, 3);
    const int defenderB = armyIn(2, 160, 2);
    // Created before the winner, so it takes slot 0 and the winner slot 1. It has to stay behind
    // when the winner marches off.
    const int other = armyIn(1, 2, 1);
    const int winner = armyIn(1, 5, 2);
    world.campaign.currentTerritory = 1;
    world.campaign.battleTerritory = 2;
    // A start other than 0 shows that the tally is added to. The defenders have 3 + 2 platoons, so
    // 7 becomes 12.
    world.campaign.conquestPlatoonTally = 7;

    world.territories.conquer(1);

    EXPECT_EQ(territory(2).owner, 0);
    EXPECT_EQ(world.campaign.conquestPlatoonTally, 12);
    // The defenders' slots are emptied before the winner moves in, so it ends up in slot 0.
    EXPECT_EQ(slots(2), (std::array<int32_t, 7>{winner, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slots(1), (std::array<int32_t, 7>{other, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(world.armies.exists(defenderA));
    EXPECT_FALSE(world.armies.exists(defenderB));
    // The generals of the beaten armies are removed along with them, leaders and added platoons
    // alike.
    EXPECT_FALSE(world.generals.exists(150));
    EXPECT_FALSE(world.generals.exists(161));
    EXPECT_TRUE(world.generals.exists(5));
}

TEST_F(TerritoryTableTest, EnemyConquestTalliesNothing) {
    territory(4).owner = 2;
    territory(5).owner = 0;
    armyIn(5, 10, 3);
    const int winner = armyIn(4, 150, 1, kElf);
    world.campaign.currentTerritory = 4;
    world.campaign.battleTerritory = 5;
    world.territories.conquer(0);
    // The new owner is taken from the territory the winner marched from.
    EXPECT_EQ(territory(5).owner, 2);
    // Three platoons were swept away here too, but the tally counts only conquests by the player.
    EXPECT_EQ(world.campaign.conquestPlatoonTally, 0);
    EXPECT_EQ(slots(5)[0], winner);
    EXPECT_EQ(slots(4)[0], 0);
}

TEST_F(TerritoryTableTest, RebelsWhoWinTakeTheTerritoryForTheirRace) {
    // The rebels stand in no slot: the enemy turn hands over the slot it was looking at,
    // which is -1 when the rebellion broke out in a territory without a ready army.
    for (const int slot : {0, -1}) {
        SCOPED_TRACE(slot);
        // The body runs twice, so armies, slots and owner from the first round must be cleared.
        world.armies.reset();
        territory(3) = Territory{};
        territory(3).owner = 0;
        const int garrison = armyIn(3, 10, 2);
        // While the engagement phase is set, a new army becomes the campaign's intruder and gets
        // no slot. The garrison is therefore created before and the phase put back after.
        world.campaign.engagementPhase = 1;
        const int rebels = armyIn(3, 200, 1, kDwarf);
        world.campaign.engagementPhase = 0;
        ASSERT_EQ(world.campaign.intruderArmy, rebels);
        world.campaign.currentTerritory = 3;
        // Battle territory and current territory are the same, as the rebels fight where they rose
        // up.
        world.campaign.battleTerritory = 3;
        world.campaign.commandPhase = 1;

        world.territories.conquer(slot);

        // Owners are race numbers plus one, since 0 is taken by the player. The owner cannot be
        // copied from the current territory here, because that one belongs to the loser.
        EXPECT_EQ(territory(3).owner, kDwarf + 1);
        EXPECT_EQ(slots(3), (std::array<int32_t, 7>{rebels, 0, 0, 0, 0, 0, 0}));
        EXPECT_FALSE(world.armies.exists(garrison));
        EXPECT_FALSE(world.generals.exists(10));
        EXPECT_EQ(world.campaign.intruderArmy, 0);
        EXPECT_EQ(world.campaign.commandPhase, 0);
    }
}

TEST_F(TerritoryTableTest, ConquerWithoutAnEngagementChangesNothing) {
    territory(1).owner = 0;
    armyIn(1, 2, 1);
    const Territory before = territory(1);
    world.campaign.currentTerritory = 1;
    // Battle territory 0 means that no battle is set, so the valid army in slot 0 must stay where
    // it is.
    world.campaign.battleTerritory = 0;
    world.territories.conquer(0);
    territory(2).owner = 3;
    const Territory target = territory(2);
    world.campaign.battleTerritory = 2;
    // Slots run from 0 to 6. Owner 3 of the target would change if the slot were not checked
    // first.
    world.territories.conquer(7);  // no such slot to march from
    EXPECT_EQ(territory(1), before);
    EXPECT_EQ(territory(2), target);
}

TEST_F(TerritoryTableTest, IndexZeroAndIndicesOutsideReadEmpty) {
    // Index 0 is kept empty and 11 is one past the last territory. Writes are tried first, so the
    // reads also prove that they left no trace.
    for (int t : {0, 11, -1}) {
        world.territories.setArmyAt(t, 0, 5);
        world.territories.addLevel(t, TerritoryLevel::kDefence, 10);
        world.territories.appendStock(t, StockList::kItem, 3);
        EXPECT_EQ(world.territories.at(t), Territory{});
        EXPECT_EQ(world.territories.find(t), nullptr);
    }
    EXPECT_EQ(world.territories.armyAt(1, 7), 0);
    EXPECT_EQ(world.territories.stockAt(1, StockList::kItem, -1), 0);
    EXPECT_FALSE(world.territories.borders(1, 11));
}

}  // namespace
}  // namespace zk::test
