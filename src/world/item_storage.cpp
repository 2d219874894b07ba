/*
 * Keeps the player's item counts in lists packed from the front, where id 0 marks the unused tail.
 * StorageListOf picks the list from the item's catalogue kind; adjust, countOf and isWellFormed
 * all rely on it. read and write pass the raw entries in one order, and judging loaded entries is
 * the separate job of isWellFormed.
 */
#include "world/item_storage.h"

#include <algorithm>

#include "world/item_catalogue.h"
#include "world/save_block.h"
#include "world/world.h"

namespace zk {
namespace {

// One template serves both directions, with const entries for writing and mutable ones for
// reading, so the order of item and count cannot differ between them.
template <typename Io, typename E>
requires std::same_as<std::remove_const_t<E>, StoredItem>
void Transfer(Io& io, E& e) { io(e.item), io(e.count); }

}  // namespace

int StorageListOf(int item) {
    if (item <= 0) return -1;
    switch (ItemCatalogue::lookup(item).kind) {
    case ItemKind::kSword:
    case ItemKind::kSpear:
    case ItemKind::kStaff:
    case ItemKind::kBow:
    case ItemKind::kArrow:
    case ItemKind::kShield: return 0;
    case ItemKind::kArmour:
    case ItemKind::kClothes: return 1;
    case ItemKind::kAccessory: return 2;
    case ItemKind::kMount: return 3;
    case ItemKind::kGoods: return 4;
    case ItemKind::kNone: break;
    }
    return -1;
}

void ItemStorage::adjust(int item, int delta) {
    const int list = StorageListOf(item);
    if (list < 0) return;
    // Stands before the later returns, so an item counts as met even when the list is full or
    // nothing was held.
    world_.discoveries.markItem(item);
    List& entries = lists_[static_cast<size_t>(list)];
    const auto held = std::find_if(entries.begin(), entries.end(), [&](const StoredItem& e) { return e.item == item; });
    if (held != entries.end()) {
        // The sum is made in 64 bits because a huge delta could overflow an int. Holding 95 and
        // adding 10 gives 105, stored as 99.
        const int64_t count = std::min<int64_t>(int64_t{held->count} + delta, kStoredCountLimit);
        if (count > 0) {
            held->count = static_cast<uint8_t>(count);
        } else {
            // Closes the gap in order. The shift leaves the last entry behind in its old place, so
            // that one is cleared.
            std::move(held + 1, entries.end(), held);
            entries.back() = StoredItem{};
        }
        return;
    }
    // Taking away what is not held must not leave an entry with a count of 0 or less.
    if (delta <= 0) return;
    const auto free = std::find_if(entries.begin(), entries.end(), [](const StoredItem& e) { return e.item == 0; });
    if (free == entries.end()) return;
    *free = StoredItem{static_cast<uint8_t>(item), static_cast<uint8_t>(std::min(delta, kStoredCountLimit))};
}

int ItemStorage::countOf(int item) const {
    const int list = StorageListOf(item);
    if (list < 0) return 0;
    for (const StoredItem& e : lists_[static_cast<size_t>(list)]) {
        if (e.item == item) return e.count;
    }
    return 0;
}

StoredItem ItemStorage::entry(int list, int i) const {
    if (list < 0 || list >= kStorageLists || i < 0 || i >= kStorageEntries) return {};
    return lists_[static_cast<size_t>(list)][static_cast<size_t>(i)];
}

void ItemStorage::reset() { lists_ = {}; }

bool ItemStorage::isWellFormed() const {
    for (int list = 0; list < kStorageLists; ++list) {
        const List& entries = lists_[static_cast<size_t>(list)];
        bool ended = false;
        for (auto e = entries.begin(); e != entries.end(); ++e) {
            if (e->item == 0) {
                ended = true;
                if (e->count != 0) return false;
                continue;
            }
            // An item after an empty entry means a gap. Unknown ids fail too, as their list is -1.
            if (ended || StorageListOf(e->item) != list) return false;
            if (e->count < 1 || e->count > kStoredCountLimit) return false;
            // Compares with earlier entries only, which finds each pair once.
            if (std::any_of(entries.begin(), e, [&](const StoredItem& before) { return before.item == e->item; }))
                return false;
        }
    }
    return true;
}

void ItemStorage::write(BlockWriter& writer) const {
    for (const List& entries : lists_) {
        for (const StoredItem& e : entries) Transfer(writer, e);
    }
}

bool ItemStorage::read(BlockReader& in) {
    return ReadBlock(in, kBlockSize, [&](BlockReader& reader) {
        for (List& entries : lists_) {
            for (StoredItem& e : entries) Transfer(reader, e);
        }
    });
}

}  // namespace zk
