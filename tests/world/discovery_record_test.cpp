/*
 * Checks the record of items and skills the player has met: what marks them, what a new game
 * leaves known, and how the flags are saved.
 */
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace zk::test {
namespace {

class DiscoveryRecordTest : public WorldTest {};

TEST_F(DiscoveryRecordTest, ANewGameForgetsAllButTheThreeStartingItems) {
    world.discoveries.markItem(5);
    world.discoveries.markSkill(7);
    world.startNewGame(2);
    for (int item = 0; item < kDiscoverableItems; ++item) {
        EXPECT_EQ(world.discoveries.isItemKnown(item), item == 21 || item == 141 || item == 183) << item;
    }
    EXPECT_FALSE(world.discoveries.isSkillKnown(7));
}

TEST_F(DiscoveryRecordTest, IdsOutsideTheRecordAreIgnored) {
    DiscoveryRecord record;
    // The count itself is the first id past the end, so it is tried along with a negative and a
    // far larger one.
    for (int id : {-1, kDiscoverableItems, 255}) record.markItem(id);
    for (int id : {-1, kDiscoverableSkills, 200}) record.markSkill(id);
    EXPECT_EQ(record, DiscoveryRecord{});
    EXPECT_FALSE(record.isItemKnown(-1));
    EXPECT_FALSE(record.isSkillKnown(kDiscoverableSkills));
}

// Learning goes through the general table, which has to pass the skill on to the record by itself.
TEST_F(DiscoveryRecordTest, GivingAGeneralASkillMarksIt) {
    makeGeneral(2);
    world.generals.setSkill(2, 1, 42);
    EXPECT_TRUE(world.discoveries.isSkillKnown(42));
}

TEST_F(DiscoveryRecordTest, TheBlockHoldsItemFlagsThenSkillFlags) {
    DiscoveryRecord record;
    record.markItem(5);
    record.markSkill(3);
    const std::string block = BlockOf(record);
    // Every flag takes four bytes: 250 items fill the first 1000 bytes and 120 skills the other
    // 480. Item 5 thus begins at byte 20 and skill 3 at 1000 + 12.
    ASSERT_EQ(block.size(), 1480u);
    EXPECT_EQ(block.substr(20, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(block.substr(1000 + 12, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(std::count(block.begin(), block.end(), '\x01'), 2);

    DiscoveryRecord copy;
    ASSERT_TRUE(ReadInto(copy, block));
    EXPECT_EQ(copy, record);
    EXPECT_TRUE(copy.isWellFormed());

    std::string damaged = block;
    // Reading accepts a flag of 2; only isWellFormed tells that the value is not a valid flag.
    damaged[20] = 2;
    ASSERT_TRUE(ReadInto(copy, damaged));
    EXPECT_FALSE(copy.isWellFormed());
}

}  // namespace
}  // namespace zk::test
