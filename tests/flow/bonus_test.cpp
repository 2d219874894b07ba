/*
 * Checks which bonus items a finished cycle offers and what taking one does to the items and to
 * the stock. The tests set the campaign's counters by hand, ask for the candidates, and in the
 * later tests give one and ask again. Stock is kept per row, index 0 being the potion set and the
 * others the rows that BonusRowItem turns into items. The stock in the campaign carries over from
 * one taking to the next, which is what limits repeats.
 */
#include "flow/bonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/world.h"

namespace zk {
namespace {

// A cycle that earned nothing but the bonus every cycle earns: played slowly at the first
// strength, with saves, hires and fielded generals to spare.
void PlainCycle(World& world) {
    // The new game comes first, so that the counters set below are the ones the tests see. Each
    // value stays clear of a limit tested further down: 120 turns against 50, 40 saves against 15,
    // a territory tally of 38 against 50, and tallies for hires and generals that are not 0.
    world.startNewGame(1);
    CampaignState& c = world.campaign;
    c.totalTurns = 120;
    c.saveCount = 40;
    c.hireLevelTally = 3;
    c.fieldedGeneralTally = 2;
    c.heldTerritoryTally = 38;
}

// The candidates come in a list that ends at the first 0; only what stands before it is copied, in
// its order.
std::vector<int> Candidates(const CampaignState& c) {
    std::vector<int> out;
    for (int id : BonusCandidates(c)) {
        if (id == 0) break;
        out.push_back(id);
    }
    return out;
}

// Blocks are 20 items apart and give five rows each: the item is 36 + 20 * ((row - 1) / 5) + (row
// - 1) % 5. Row 26 gives 36 + 100 + 0 = 136 and row 50 gives 36 + 180 + 4 = 220. Rows outside 1 to
// 50 give 0.
TEST(BonusRowsTest, RowsStandForTheLastFiveItemsOfEachBlock) {
    EXPECT_EQ(BonusRowItem(0), 0);
    EXPECT_EQ(BonusRowItem(1), 36);
    EXPECT_EQ(BonusRowItem(5), 40);
    EXPECT_EQ(BonusRowItem(6), 56);
    EXPECT_EQ(BonusRowItem(26), 136);
    EXPECT_EQ(BonusRowItem(50), 220);
    EXPECT_EQ(BonusRowItem(51), 0);
}

TEST(BonusCandidatesTest, EachWayOfPlayingEarnsItsRowOfItems) {
    struct Case {
        const char* what;
        void (*play)(CampaignState&);
        std::vector<int> expected;
    };
    // One way of playing earns the same offset in seven blocks, here rows 1, 6, 11, 26, 31, 36 and
    // 41. The blocks starting at items 96, 116 and 216 are never offered, which explains the jump
    // from 76 to 136. Item 12, which has no condition, closes the list.
    const std::vector<int> offset0 = {36, 56, 76, 136, 156, 176, 196, 12};
    const Case cases[] = {
        {"nothing earned", [](CampaignState&) {}, {12}},
        {"diligent in every command", [](CampaignState& c) { c.developCount = c.defendCount = c.researchCount = 500; },
         offset0},
        {"one command short of diligent",
         [](CampaignState& c) {
             c.developCount = c.defendCount = 500;
             c.researchCount = 499;
         },
         {12}},
        {"every territory held at every clear",
         [](CampaignState& c) { c.heldTerritoryTally = 50; },
         {37, 57, 77, 137, 157, 177, 197, 12}},
        {"quick cycle", [](CampaignState& c) { c.totalTurns = 50; }, {38, 58, 78, 138, 158, 178, 198, 12}},
        {"51 turns is not quick", [](CampaignState& c) { c.totalTurns = 51; }, {12}},
        {"few saves", [](CampaignState& c) { c.saveCount = 15; }, {39, 59, 79, 139, 159, 179, 199, 12}},
        {"no hires and no generals fielded",
         [](CampaignState& c) { c.hireLevelTally = c.fieldedGeneralTally = 0; },
         {40, 60, 80, 140, 160, 180, 200, 12}},
        {"alone, but against the weak enemy",
         [](CampaignState& c) {
             c.hireLevelTally = c.fieldedGeneralTally = 0;
             c.enemyLevel = 2;
         },
         {12}},
        {"quick first cycle earns the potion set too",
         [](CampaignState& c) { c.totalTurns = 25; },
         {1, 38, 58, 78, 138, 158, 178, 198, 12}},
        {"the strongest enemy earns the potion set", [](CampaignState& c) { c.enemyLevel = 5; }, {1, 12}},
        {"a quick cycle at a middle strength earns no potions",
         [](CampaignState& c) {
             c.enemyLevel = 3;
             c.totalTurns = 20;
         },
         {38, 58, 78, 138, 158, 178, 198, 12}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the counters of one from earning something in the
        // next.
        World world;
        PlainCycle(world);
        c.play(world.campaign);
        EXPECT_EQ(Candidates(world.campaign), c.expected) << c.what;
    }
}

TEST(BonusCandidatesTest, EmptyStockAndNeverOfferedRowsAreLeftOut) {
    World world;
    PlainCycle(world);
    CampaignState& c = world.campaign;
    c.totalTurns = 10;  // the potion set and offset 2
    c.bonusStock[0] = 0;
    c.bonusStock[3] = 0;  // item 38
    // Rows of the never-offered blocks hold stock but stay out, whatever is earned.
    c.bonusStock[18] = 5;
    c.bonusStock[48] = 5;
    // Rows 18 and 48 stand for items 98 and 218, both at offset 2, which the 10 turns do earn; so
    // it is their block alone that keeps them out.
    EXPECT_EQ(Candidates(c), (std::vector<int>{58, 78, 138, 158, 178, 198, 12}));
}

TEST(GiveBonusTest, ThePotionSetDependsOnTheStrength) {
    struct Case {
        int enemyLevel;
        int hpAndMp;
        int eachAttribute;
        int stockAfter;
    };
    // The stock starts at 5. Against the strongest enemy one small set takes 1 of it; at the first
    // strength the set is five times as large, 15 and 5 instead of 3 and 1, and uses up all 5 at
    // once.
    for (const Case k : {Case{5, 3, 1, 4}, Case{1, 15, 5, 0}}) {
        World world;
        world.startNewGame(1);
        world.campaign.enemyLevel = k.enemyLevel;
        GiveBonus(world, kPotionSet);
        EXPECT_EQ(world.items.countOf(13), k.hpAndMp) << k.enemyLevel;
        EXPECT_EQ(world.items.countOf(14), k.hpAndMp) << k.enemyLevel;
        for (int item = 15; item <= 20; ++item) EXPECT_EQ(world.items.countOf(item), k.eachAttribute) << item;
        EXPECT_TRUE(world.discoveries.isItemKnown(20));
        EXPECT_EQ(world.campaign.bonusStock[0], k.stockAfter);
    }
}

TEST(GiveBonusTest, StockLimitsHowOftenABonusCanBeTaken) {
    World world;
    world.startNewGame(1);
    CampaignState& c = world.campaign;
    // 200 turns and 200 saves keep offsets 2 and 3 out, so just the two columns named below are
    // earned.
    c.totalTurns = 200;
    c.saveCount = 200;
    c.hireLevelTally = c.fieldedGeneralTally = 0;  // offset 4: item 40 and the rest of its column
    c.heldTerritoryTally = 50;                     // offset 1: item 37 and its column

    // Taking the bonus of a cycle, as many cycles as it takes for the stock to run out.
    auto takenCycles = [&](int item) {
        int taken = 0;
        // Nothing resets the counters between rounds, so the item stays earned and only its stock
        // can end the loop early. The limit of 10 is for item 12, which would otherwise go on for
        // ever; a result of 10 means it did not run out.
        for (int cycle = 0; cycle < 10; ++cycle) {
            const std::vector<int> list = Candidates(c);
            if (std::find(list.begin(), list.end(), item) == list.end()) break;
            GiveBonus(world, item);
            ++taken;
        }
        return taken;
    };
    EXPECT_EQ(takenCycles(40), 1);
    EXPECT_EQ(world.items.countOf(40), 1);
    EXPECT_EQ(takenCycles(37), 5);
    EXPECT_EQ(world.items.countOf(37), 5);
    EXPECT_EQ(c.bonusStock[2], 0);

    // With 200 turns the potion set has to be earned by the enemy's strength. These are small
    // sets, so five of them make 5 * 3 = 15 of item 13.
    c.enemyLevel = 5;
    EXPECT_EQ(takenCycles(kPotionSet), 5);
    EXPECT_EQ(world.items.countOf(13), 15);

    // The bonus every cycle earns has no stock and never runs out.
    const auto before = c.bonusStock;
    EXPECT_EQ(takenCycles(12), 10);
    EXPECT_EQ(world.items.countOf(12), 10);
    EXPECT_EQ(c.bonusStock, before);
}

TEST(GiveBonusTest, TheLargePotionSetComesOnceAGame) {
    World world;
    PlainCycle(world);
    world.campaign.totalTurns = 25;
    ASSERT_EQ(Candidates(world.campaign).front(), kPotionSet);
    GiveBonus(world, kPotionSet);
    // Both strengths are tried because each can earn the set by itself, the first through the 25
    // turns and the fifth without them; the empty stock must win over either.
    for (int level : {1, 5}) {  // not even the strongest enemy brings it back
        world.campaign.enemyLevel = level;
        const std::vector<int> list = Candidates(world.campaign);
        EXPECT_EQ(std::count(list.begin(), list.end(), kPotionSet), 0) << level;
    }
}

}  // namespace
}  // namespace zk
