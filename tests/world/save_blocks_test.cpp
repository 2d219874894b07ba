/*
 * Checks the binary blocks in which the world's tables are saved: their sizes, field offsets and
 * byte order, and what a read does with short, old or damaged data. Most tests turn a table into
 * bytes with BlockOf, alter or replace the bytes, load them with ReadInto and compare the table or
 * a newly written block. Reads must be all or nothing, and loading must keep odd values as they
 * are, so the operations that use the tables have to cope with indices out of range.
 */
#include <gtest/gtest.h>

#include <string>

#include "world_fixture.h"

namespace zk::test {
namespace {

// A block whose every byte differs from its neighbours, so a field written to the wrong
// place or in the wrong byte order shows up.
std::string Pattern(size_t size, int seed) {
    // Neighbouring bytes differ by 7 or 8 modulo 256. The i / 251 term keeps the sequence from
    // simply repeating every 256 bytes, and the seed shifts it, so seed 1 starts 13, 20, 27.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + static_cast<size_t>(seed) * 13 + i / 251) & 0xFF);
    return bytes;
}

class SaveBlockTest : public WorldTest {};

TEST_F(SaveBlockTest, BlocksHaveTheirFileSizesAndStartAsZeros) {
    struct Row {
        const char* label;
        std::string block;
        size_t size;
    };
    // The sizes are whole rows: 293 generals of 136 bytes, 290 soldier rows of 95, 72 armies of 52
    // and 11 territories of 328. The old army block has the same 72 records at 44 bytes each.
    const Row rows[] = {
        {"generals", BlockOf(world.generals), 39848}, {"soldiers", BlockOf(world.soldiers), 27550},
        {"armies", BlockOf(world.armies), 3744},      {"territories", BlockOf(world.territories), 3608},
        {"funds", BlockOf(world.funds), 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.block.size(), row.size);
        // Funds are checked for size only, so this test says nothing about their starting value.
        if (std::string(row.label) != "funds") {
            EXPECT_EQ(row.block, std::string(row.size, '\0'));
        }
    }
    EXPECT_EQ(ArmyTable::kOldBlockSize, 3168u);
}

// Reading any block and writing it again gives back the same bytes, for every table.
TEST_F(SaveBlockTest, EveryBlockRoundTripsByteForByte) {
    const std::string generals = Pattern(GeneralTable::kBlockSize, 1);
    const std::string soldiers = Pattern(SoldierTable::kBlockSize, 2);
    const std::string armies = Pattern(ArmyTable::kBlockSize, 3);
    const std::string territories = Pattern(TerritoryTable::kBlockSize, 4);
    ASSERT_TRUE(ReadInto(world.generals, generals));
    ASSERT_TRUE(ReadInto(world.soldiers, soldiers));
    // The last argument selects the army layout: 256 goes with the 52 byte records, 251 with the
    // old 44 byte ones.
    ASSERT_TRUE(ReadInto(world.armies, armies, 256));
    ASSERT_TRUE(ReadInto(world.territories, territories));
    EXPECT_EQ(BlockOf(world.generals), generals);
    EXPECT_EQ(BlockOf(world.soldiers), soldiers);
    EXPECT_EQ(BlockOf(world.armies), armies);
    EXPECT_EQ(BlockOf(world.territories), territories);

    // Equal bytes alone would not show that equal rows come out of them, so the generals are also
    // loaded into a second world and compared row by row.
    World copy;
    ASSERT_TRUE(ReadInto(copy.generals, BlockOf(world.generals)));
    for (int g = 1; g < kGeneralCount; ++g) ASSERT_EQ(copy.generals.at(g), world.generals.at(g)) << g;
}

TEST_F(SaveBlockTest, FieldsAreLittleEndianAtTheirOffsets) {
    makeGeneral(5);
    general(5).experience = 0x01020304;
    general(5).progress[7] = -2;
    const std::string generals = BlockOf(world.generals);
    EXPECT_EQ(generals.substr(5 * 136 + 48, 4), std::string("\x04\x03\x02\x01", 4));
    // -2 is stored as a signed 32 bit number, hence FE FF FF FF.
    EXPECT_EQ(generals.substr(5 * 136 + 128, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    // The seven bytes are three two-byte characters and the terminating zero, so the literal's
    // encoding matters to this check.
    EXPECT_EQ(generals.substr(5 * 136, 7), std::string("テスト") + '\0');

    world.territories.find(3)->mapX = 0x0A0B;
    world.territories.find(3)->armies[6] = 71;
    const std::string territories = BlockOf(world.territories);
    EXPECT_EQ(territories.substr(3 * 328 + 276, 4), std::string("\x0B\x0A\x00\x00", 4));
    // Army slots start at 248 and take 4 bytes each, so slot 6 lies at 272, right before mapX at
    // 276. 71 is 0x47.
    EXPECT_EQ(territories.substr(3 * 328 + 248 + 24, 4), std::string("\x47\x00\x00\x00", 4));

    // Row 289 is the last one saved and the mount is the last byte of a row, so this lands on 289
    // * 95 + 94 = 27549, the final byte of the block.
    world.soldiers.setItem(289, kMount, 215);
    world.soldiers.setItem(290, kMount, 215);  // past the saved rows
    const std::string soldiers = BlockOf(world.soldiers);
    EXPECT_EQ(static_cast<uint8_t>(soldiers[289 * 95 + 94]), 215);
}

TEST_F(SaveBlockTest, AShortStreamLeavesEveryTableAsItWas) {
    makeGeneral(2);
    world.soldiers.refill(2, 5);
    const int a = world.armies.create(2);
    world.territories.find(1)->owner = 3;
    const std::string generals = BlockOf(world.generals);
    const std::string soldiers = BlockOf(world.soldiers);
    const std::string armies = BlockOf(world.armies);
    const std::string territories = BlockOf(world.territories);

    // The replacement data differs from what the tables hold, so a read that stored rows before
    // finding the stream too short would show up below. The cuts include a single byte, a whole
    // soldier row and a whole old army record.
    const std::string otherGenerals = Pattern(GeneralTable::kBlockSize, 9);
    EXPECT_FALSE(ReadInto(world.generals, otherGenerals.substr(0, otherGenerals.size() - 1)));
    EXPECT_FALSE(ReadInto(world.soldiers, Pattern(SoldierTable::kBlockSize - 95, 9)));
    EXPECT_FALSE(ReadInto(world.armies, Pattern(ArmyTable::kBlockSize - 1, 9), 256));
    EXPECT_FALSE(ReadInto(world.armies, Pattern(ArmyTable::kOldBlockSize - 44, 9), 251));
    EXPECT_FALSE(ReadInto(world.territories, std::string()));

    EXPECT_EQ(BlockOf(world.generals), generals);
    EXPECT_EQ(BlockOf(world.soldiers), soldiers);
    EXPECT_EQ(BlockOf(world.armies), armies);
    EXPECT_EQ(BlockOf(world.territories), territories);
    EXPECT_EQ(world.armies.leaderAt(a, 0), 2);
}

TEST_F(SaveBlockTest, TheOldArmyFormatIsConvertedWithTheStartingFormation) {
    // Record 0 holds something the conversion must not touch.
    world.armies.reset();
    std::string current = BlockOf(world.armies);
    current[3] = 'Z';
    ASSERT_TRUE(ReadInto(world.armies, current, 256));

    std::string old(ArmyTable::kOldBlockSize, '\0');
    auto put32 = [&](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) old[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Old records are 44 bytes: name at 0, three leaders from 16, three original leaders from 28
    // and the ready flag at 40.
    const size_t r5 = 5 * 44;
    old.replace(r5, 4, "ABC", 4);
    put32(r5 + 16, 12);
    put32(r5 + 20, 13);
    put32(r5 + 28, 12);
    put32(r5 + 32, 14);
    put32(r5 + 40, 0);  // has acted this turn
    put32(6 * 44 + 16, 150);
    put32(6 * 44 + 40, 1);

    ASSERT_TRUE(ReadInto(world.armies, old, 251));
    const Army& five = world.armies.at(5);
    EXPECT_EQ(std::string(world.armies.name(5)), "ABC");
    EXPECT_EQ(five.leaders, (std::array<int32_t, 3>{12, 13, 0}));
    EXPECT_EQ(five.originalLeaders, (std::array<int32_t, 3>{12, 14, 0}));
    // The old record has no room for these fields, so the conversion fills them with fixed values
    // instead of keeping what the table held.
    EXPECT_EQ((std::array<int, 5>{five.shape, five.armyPosition, five.generalPosition, five.soldiersTakePart,
                                  five.reserved44}),
              (std::array<int, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(five.ready, 0);
    EXPECT_EQ(world.armies.at(6).ready, 1);
    EXPECT_EQ(world.armies.leaderAt(6, 0), 150);
    // Written back in the current form, record 0 as it was.
    const std::string written = BlockOf(world.armies);
    EXPECT_EQ(written.size(), 3744u);
    // Record 0 of the old block is all zeros, so the Z can only have survived if the conversion
    // skipped that record.
    EXPECT_EQ(written[3], 'Z');
}

TEST_F(SaveBlockTest, RowsPastTheSavedBlockAreClearedByARead) {
    makeGeneral(291);
    world.soldiers.refill(291, 5);
    // The block ends with row 289. If the read left later rows alone, general 291 would keep
    // soldiers from the state before loading.
    ASSERT_TRUE(ReadInto(world.soldiers, BlockOf(world.soldiers)));
    EXPECT_EQ(world.soldiers.count(291), 0);
}

// A damaged block holds indices that select nothing: every operation must stay inside its
// tables and treat them as empty.
TEST_F(SaveBlockTest, DamagedIndicesSelectNothing) {
    std::string armies = BlockOf(world.armies);
    auto put32 = [&](std::string& block, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) block[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // 293 is the first index past the general rows, which run from 0 to 292; the other two are far
    // above and below the range.
    put32(armies, 3 * 52 + 16, 5000);
    put32(armies, 3 * 52 + 20, -7);
    put32(armies, 3 * 52 + 24, 293);
    ASSERT_TRUE(ReadInto(world.armies, armies, 256));

    std::string territories = BlockOf(world.territories);
    put32(territories, 2 * 328 + 248, 3);
    put32(territories, 2 * 328 + 252, 999);
    put32(territories, 2 * 328 + 256, -1);
    territories[2 * 328 + 20] = 1;  // an enemy territory
    ASSERT_TRUE(ReadInto(world.territories, territories));

    std::string generals = BlockOf(world.generals);
    generals[4 * 136 + 52] = static_cast<char>(250);  // race
    generals[4 * 136 + 80] = 50;                      // maxHp: in use
    generals[4 * 136 + 60] = static_cast<char>(255);  // an item id that is no item
    generals[4 * 136 + 65] = static_cast<char>(250);  // a skill id that is no skill
    ASSERT_TRUE(ReadInto(world.generals, generals));

    // All three slots count as platoons because they are not zero, yet the totals that look up the
    // leaders find nobody and stay 0.
    EXPECT_EQ(world.armies.platoonCount(3), 3);
    EXPECT_EQ(world.armies.soldierTotal(3), 0);
    EXPECT_EQ(world.armies.highestLevel(3), 0);
    EXPECT_EQ(world.armies.sumMightPlus(3), 0);
    // 45 is also the hp the race catalogue gives for a race it does not know.
    EXPECT_EQ(world.soldierFigures(4).maxHp, 45);
    EXPECT_EQ(PhysAttackOf(world.generals.at(4)), 0);
    world.soldiers.refill(4, 5);
    EXPECT_EQ(world.soldiers.count(4), 0);

    world.campaign.currentTerritory = 1;
    world.campaign.battleTerritory = 2;
    // The conquered territory is the one in campaign.battleTerritory, so territory 2 changes owner
    // although its army slots hold 999 and -1.
    world.territories.conquer(0);
    world.armies.deleteArmy(3);
    world.armies.removePlatoon(999, 0);
    EXPECT_EQ(world.territories.at(2).owner, 0);
    EXPECT_FALSE(world.armies.exists(3));
}

}  // namespace
}  // namespace zk::test
