/*
 * Keeps each platoon's soldier HP and shared equipment in rows indexed by general. Reads go
 * through row, which falls back to an empty row, and edits go through find, whose null result
 * turns a bad index into a no-op. Capacity and maximum HP are asked of the world when needed, so
 * stored HP can exceed a maximum that has since dropped until an edit clamps it.
 */
#include "world/soldier_table.h"

#include <algorithm>

#include "core/random.h"
#include "world/item_catalogue.h"
#include "world/save_block.h"
#include "world/world.h"

namespace zk {
namespace {

const SoldierRow kEmptyRow{};

bool IsPlace(int i) { return i >= 0 && i < kSoldierPlaces; }

}  // namespace

const SoldierRow& SoldierTable::row(int g) const {
    return (g > 0 && g < kGeneralCount) ? rows_[static_cast<size_t>(g)] : kEmptyRow;
}

SoldierRow* SoldierTable::find(int g) {
    return (g > 0 && g < kGeneralCount) ? &rows_[static_cast<size_t>(g)] : nullptr;
}

int SoldierTable::maxHp(int g) const { return world_.soldierFigures(g).maxHp; }

int SoldierTable::count(int g) const {
    const auto& hp = row(g).soldierHp;
    return static_cast<int>(std::count_if(hp.begin(), hp.end(), [](uint8_t h) { return h != 0; }));
}

int SoldierTable::hpAt(int g, int i) const { return IsPlace(i) ? row(g).soldierHp[static_cast<size_t>(i)] : 0; }

void SoldierTable::setItem(int g, EquipSlot slot, int item) {
    if (SoldierRow* r = find(g)) r->soldierEquipment[slot] = static_cast<uint8_t>(item);
}

// With capacity 5, places 0 and 2 occupied and n = 4, places 1, 3 and 4 are filled and 3 is
// returned. A negative n adds nobody.
int SoldierTable::refill(int g, int n) {
    SoldierRow* r = find(g);
    if (r == nullptr) return 0;
    const int capacity = world_.capacity(g);
    if (n == 0) {
        for (int i = std::max(capacity, 0); i < kSoldierPlaces; ++i) r->soldierHp[static_cast<size_t>(i)] = 0;
        return 0;
    }
    const auto full = static_cast<uint8_t>(maxHp(g));
    int added = 0;
    for (auto& hp : r->soldierHp) {
        if (added >= n || count(g) >= capacity) break;
        if (hp == 0) {
            hp = full;
            ++added;
        }
    }
    return added;
}

void SoldierTable::addHp(int g, int i, int delta) {
    SoldierRow* r = find(g);
    if (r == nullptr || !IsPlace(i) || r->soldierHp[static_cast<size_t>(i)] == 0) return;
    auto& hp = r->soldierHp[static_cast<size_t>(i)];
    // The sum is made in int, so 20 HP with a delta of -30 reaches the clamp as -10 and ends at 0
    // instead of wrapping.
    hp = static_cast<uint8_t>(Clamp(hp + delta, maxHp(g), 0));
}

void SoldierTable::setHp(int g, int i, int value) {
    SoldierRow* r = find(g);
    if (r == nullptr || !IsPlace(i)) return;
    r->soldierHp[static_cast<size_t>(i)] = static_cast<uint8_t>(Clamp(value, maxHp(g), 0));
}

void SoldierTable::compact(int g) {
    SoldierRow* r = find(g);
    if (r == nullptr) return;
    std::stable_partition(r->soldierHp.begin(), r->soldierHp.end(), [](uint8_t h) { return h != 0; });
}

void SoldierTable::clearRow(int g) {
    if (SoldierRow* r = find(g)) *r = SoldierRow{};
}

int SoldierTable::unitCost(int g) const {
    int cost = 0;
    // The division rounds down per item: two items priced 15 cost 1 + 1 = 2, not 3.
    for (uint8_t item : row(g).soldierEquipment) cost += ItemCatalogue::lookup(item).price / 10;
    return cost;
}

void SoldierTable::reset() { rows_.fill(SoldierRow{}); }

void SoldierTable::write(BlockWriter& writer) const {
    // Row 0 is written although row and find refuse it, because the block layout starts there: 290
    // rows of 95 bytes, 27550 in all.
    for (int g = 0; g < kSavedSoldierRows; ++g) Transfer(writer, rows_[static_cast<size_t>(g)]);
}

bool SoldierTable::read(BlockReader& in) {
    return ReadBlock(in, kBlockSize, [&](BlockReader& reader) {
        // The file holds the first rows; the rest start empty.
        rows_.fill(SoldierRow{});
        for (int g = 0; g < kSavedSoldierRows; ++g) Transfer(reader, rows_[static_cast<size_t>(g)]);
    });
}

}  // namespace zk
