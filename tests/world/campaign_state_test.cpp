/*
 * Checks what a new game resets, the tallies that are held within a range, and the money together
 * with its saved form. Each test builds its own values and needs no world, so no test depends on
 * another. Within a test, later steps do build on earlier ones where they reuse a variable.
 */
#include "world/campaign_state.h"

#include <gtest/gtest.h>

#include "world/funds.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

TEST(CampaignState, NewGameValues) {
    CampaignState c;
    c.stage = 4;
    c.cycle = 3;
    c.turn = 17;
    c.developmentIncomeTally = 900;
    c.conquestPlatoonTally = 40;
    c.dismissalCount = 2;
    c.intruderArmy = 5;
    c.engagementPhase = 1;
    c.rebellionChance = 700;  // not a new-game value: it stays until stage 1 is set up
    c.startNewGame(3);

    EXPECT_EQ(c.saveSlot, 3);
    EXPECT_EQ(c.enemyLevel, 1);
    EXPECT_EQ(c.stage, 1);
    EXPECT_EQ(c.cycle, 0);
    EXPECT_EQ(c.turn, 0);
    EXPECT_EQ(c.totalTurns, 0);
    EXPECT_EQ(c.intruderArmy, 0);
    EXPECT_EQ(c.conquestPlatoonTally, 0);
    EXPECT_EQ(c.dismissalCount, 0);
    EXPECT_EQ(c.developmentIncomeTally, 0);
    EXPECT_EQ(c.autosave, 1);
    EXPECT_EQ(c.commandPhase, 1);
    EXPECT_EQ(c.engagementPhase, 0);
    EXPECT_EQ(c.rebellionChance, 700);
}

TEST(CampaignState, NewGameBonusStockIsFiveButOneForTheLastOfEachBlock) {
    const auto stock = NewGameBonusStock();
    for (int i = 0; i < CampaignState::kBonusRows; ++i) {
        // The guard i > 0 is needed because 0 % 5 is 0 as well: row 0 gets 5, row 5 gets 1.
        EXPECT_EQ(stock[static_cast<size_t>(i)], (i > 0 && i % 5 == 0) ? 1 : 5) << i;
    }
}

TEST(CampaignState, TalliesStayWithinTheirRange) {
    int32_t tally = 9998;
    AddTally(tally, 5);
    EXPECT_EQ(tally, 10000);
    AddTally(tally, -20000);
    EXPECT_EQ(tally, 0);
    AddTally(tally, 500);
    EXPECT_EQ(tally, 500);
}

TEST(Funds, AddKeepsTheMoneyWithinItsRange) {
    struct Case {
        int start;
        int delta;
        int result;
    };
    const Case cases[] = {{300, -500, 0},         {99800, 500, 99999}, {1000, -1000, 0}, {1000, 250, 1250},
                          {0, 2147483647, 99999}, {5, -2147483647, 0}, {99999, 0, 99999}};
    for (const Case& c : cases) {
        Funds funds;
        funds.set(c.start);
        funds.add(c.delta);
        EXPECT_EQ(funds.get(), c.result) << c.start << " + " << c.delta;
    }
}

TEST(Funds, SetIsUnclampedAndTheValueIsSavedLittleEndian) {
    Funds funds;
    EXPECT_EQ(funds.get(), 0);
    funds.set(123456);
    EXPECT_EQ(funds.get(), 123456);

    // 123456 is 0x0001E240, stored low byte first. The explicit length of 4 keeps the last zero
    // byte, at which a plain C string would end.
    EXPECT_EQ(BlockOf(funds), std::string("\x40\xE2\x01\x00", 4));

    Funds loaded;
    ASSERT_TRUE(ReadInto(loaded, BlockOf(funds)));
    EXPECT_EQ(loaded.get(), 123456);

    // Two bytes are too few for the four-byte value: the read fails and the old amount stays.
    EXPECT_FALSE(ReadInto(loaded, std::string("\x01\x02", 2)));
    EXPECT_EQ(loaded.get(), 123456);
}

}  // namespace
}  // namespace zk::test
