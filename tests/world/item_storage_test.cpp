/*
 * Checks that item storage sorts items into five lists by kind, keeps each list packed with counts
 * up to 99, and saves itself as a fixed 300 byte block. The tests change the store through adjust,
 * then look at it by item id with countOf or by position with entry. Loading and judging a block
 * are separate steps: ReadInto takes a full-length block even when its contents break the packing
 * rules, and isWellFormed is what reports that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world_fixture.h"

namespace zk::test {
namespace {

constexpr int kHanger = 21;  // sword
constexpr int kLeatherShield = 121;
constexpr int kClothArmour = 141;
constexpr int kLaurelWreath = 183;  // accessory
constexpr int kPotion = 1;

// Every item id that belongs in the list, lowest first.
std::vector<int> ItemsOfList(int list) {
    std::vector<int> ids;
    for (int id = 1; id < 256; ++id) {
        if (StorageListOf(id) == list) ids.push_back(id);
    }
    return ids;
}

class ItemStorageTest : public WorldTest {
protected:
    ItemStorage& items = world.items;
};

TEST_F(ItemStorageTest, ItemsGoToTheListOfWhereTheyAreWorn) {
    EXPECT_EQ(StorageListOf(kHanger), 0);
    EXPECT_EQ(StorageListOf(kLeatherShield), 0);
    EXPECT_EQ(StorageListOf(kClothArmour), 1);
    EXPECT_EQ(StorageListOf(kLaurelWreath), 2);
    EXPECT_EQ(StorageListOf(kPotion), 4);
    EXPECT_FALSE(ItemsOfList(3).empty());  // mounts
    EXPECT_EQ(StorageListOf(0), -1);
    EXPECT_EQ(StorageListOf(255), -1);
}

TEST_F(ItemStorageTest, CountsRiseToNinetyNineAndTheLastPieceLeavesThePackedList) {
    items.adjust(kHanger, 1);
    items.adjust(kLeatherShield, 2);
    // 1 + 200 is cut to 99 rather than refused, and one more on top leaves it there.
    items.adjust(kHanger, 200);
    EXPECT_EQ(items.countOf(kHanger), 99);
    items.adjust(kHanger, 1);
    EXPECT_EQ(items.countOf(kHanger), 99);

    items.adjust(kHanger, -99);
    EXPECT_EQ(items.countOf(kHanger), 0);
    // With the sword gone, the shield moves from entry 1 to entry 0 and its old place is zeroed. A
    // gap left behind would fail isWellFormed.
    EXPECT_EQ(items.entry(0, 0), (StoredItem{kLeatherShield, 2}));
    EXPECT_EQ(items.entry(0, 1), (StoredItem{0, 0}));
    EXPECT_TRUE(items.isWellFormed());
}

TEST_F(ItemStorageTest, TakingAwayWhatIsNotHeldOrIsNoItemChangesNothing) {
    items.adjust(kPotion, -3);
    items.adjust(0, 5);
    items.adjust(255, 5);
    // Lists are packed from the front, so an empty entry 0 is enough to show that the whole list
    // is empty.
    for (int list = 0; list < kStorageLists; ++list) EXPECT_EQ(items.entry(list, 0), (StoredItem{0, 0}));
    EXPECT_FALSE(world.discoveries.isItemKnown(0));
}

TEST_F(ItemStorageTest, AFullListTakesNoNewKindOfItem) {
    const std::vector<int> weapons = ItemsOfList(0);
    ASSERT_GT(weapons.size(), static_cast<size_t>(kStorageEntries));
    for (int i = 0; i < kStorageEntries; ++i) items.adjust(weapons[static_cast<size_t>(i)], 1);
    // The loop has filled every entry with a different weapon, so this next kind is dropped
    // without an error.
    items.adjust(weapons[kStorageEntries], 1);
    EXPECT_EQ(items.countOf(weapons[kStorageEntries]), 0);
    items.adjust(weapons[0], 4);  // a held one still counts up
    EXPECT_EQ(items.countOf(weapons[0]), 5);
}

TEST_F(ItemStorageTest, EveryAdjustmentMarksTheItemAsMet) {
    world.discoveries.reset();
    items.adjust(kClothArmour, 1);
    items.adjust(kPotion, -1);  // not held, and still met
    EXPECT_TRUE(world.discoveries.isItemKnown(kClothArmour));
    EXPECT_TRUE(world.discoveries.isItemKnown(kPotion));
    EXPECT_FALSE(world.discoveries.isItemKnown(kHanger));
}

TEST_F(ItemStorageTest, TheBlockIsFiveListsOfItemAndCountBytes) {
    items.adjust(kHanger, 3);
    items.adjust(kLeatherShield, 7);
    items.adjust(kPotion, 9);
    const std::string block = BlockOf(items);
    ASSERT_EQ(block.size(), 300u);
    // Sword 21 is 0x15 and shield 121 is 0x79, each followed by its count. A list takes 300 / 5 =
    // 60 bytes, which puts list 4, the potion's, at 4 * 60 = 240.
    EXPECT_EQ(block.substr(0, 4), std::string("\x15\x03\x79\x07", 4));
    EXPECT_EQ(block.substr(240, 2), std::string("\x01\x09", 2));

    items.reset();
    EXPECT_EQ(BlockOf(items), std::string(300, '\0'));
    ASSERT_TRUE(ReadInto(items, block));
    EXPECT_EQ(items.countOf(kLeatherShield), 7);
    // One missing byte fails the read, and the 7 shields loaded just before must survive it.
    EXPECT_FALSE(ReadInto(items, block.substr(0, 299)));
    EXPECT_EQ(items.countOf(kLeatherShield), 7);
}

TEST_F(ItemStorageTest, ListsNotAsTheStoreKeepsThemAreNotWellFormed) {
    struct Case {
        const char* label;
        std::string list0;  // the first bytes of list 0
    };
    // Each case breaks one rule. 0x15 is the sword, 0x64 is a count of 100, one over the limit,
    // and 0x8D is cloth armour 141, which belongs in list 1.
    const Case cases[] = {
        {"count 0", std::string("\x15\x00", 2)},
        {"count 100", std::string("\x15\x64", 2)},
        {"armour in the hand list", std::string("\x8D\x01", 2)},
        {"gap before an entry", std::string("\x00\x00\x15\x01", 4)},
        {"count on an empty entry", std::string("\x00\x01", 2)},
        {"the same item twice", std::string("\x15\x01\x15\x01", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string block(ItemStorage::kBlockSize, '\0');
        block.replace(0, c.list0.size(), c.list0);
        ASSERT_TRUE(ReadInto(items, block));
        EXPECT_FALSE(items.isWellFormed());
    }
}

}  // namespace
}  // namespace zk::test
