#pragma once
// The player's items: five lists of up to 30 kinds of item, each with its count, sorted by
// where an item goes (hands, body, accessory, mount) or that it is used up (goods).
#include <array>
#include <cstddef>
#include <cstdint>

namespace zk {

class BlockReader;
class BlockWriter;

class World;

inline constexpr int kStorageLists = 5;
inline constexpr int kStorageEntries = 30;
inline constexpr int kStoredCountLimit = 99;

// One entry: item id (0 = empty) and how many are held (1..99).
struct StoredItem {
    uint8_t item;
    uint8_t count;
    bool operator==(const StoredItem&) const = default;
};
static_assert(sizeof(StoredItem) == 2);
static_assert(sizeof(std::array<StoredItem, kStorageEntries>) == 60);

// The list an item is kept in: 0 両手 (weapons and shields), 1 身体, 2 装飾, 3 乗り物,
// 4 道具; -1 for an id that is no item.
int StorageListOf(int item);

class ItemStorage {
public:
    static constexpr size_t kBlockSize = size_t{kStorageLists} * kStorageEntries * sizeof(StoredItem);  // 300

    explicit ItemStorage(World& world) : world_(world) {}
    ItemStorage(const ItemStorage&) = delete;
    ItemStorage& operator=(const ItemStorage&) = delete;

    // Adds delta pieces (or takes them away, when negative). A held item's count stays within
    // 99 and its entry goes when the count reaches 0, the later entries moving up; a new item
    // takes the first free entry, and a full list takes nothing. Taking away an item that is
    // not held changes nothing. Every call marks the item as met.
    void adjust(int item, int delta);
    int countOf(int item) const;
    // Entry i (0..29) of list 0..4; an empty entry outside them.
    StoredItem entry(int list, int i) const;

    void reset();  // new game: every list empty

    // The lists are as adjust keeps them: each entry an item of its own list held 1 to 99
    // times, no item twice, the entries packed at the front.
    bool isWellFormed() const;
    // The lists of a loaded game replace these.
    void takeListsOf(const ItemStorage& loaded) { lists_ = loaded.lists_; }

    // The five lists, 60 bytes each, list 0 first.
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

private:
    using List = std::array<StoredItem, kStorageEntries>;

    World& world_;
    std::array<List, kStorageLists> lists_{};
};

}  // namespace zk
